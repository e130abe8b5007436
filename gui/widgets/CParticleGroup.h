// One named effect of the 2-D particle script: its particle recipes by name.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "gui/widgets/CParticleItem.h"

namespace gui {
class CParticleGroup
{
public:
    explicit CParticleGroup(std::string name) : m_strName(std::move(name)) {}

    // Null when the group already has a particle of that name.
    CParticleItem* AddParticle(const char* name);
    CParticleItem* GetFirstParticle();
    CParticleItem* GetNextParticle();
    const std::string& GetName() const { return m_strName; }
    size_t GetCount() const { return m_Particles.size(); }

private:
    std::string m_strName;
    std::map<std::string, std::unique_ptr<CParticleItem>> m_Particles;
    std::map<std::string, std::unique_ptr<CParticleItem>>::iterator m_Cursor = m_Particles.end();
};
} // namespace gui
