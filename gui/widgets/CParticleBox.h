// The particle box: shows one named group of the 2-D particle script as particle
// systems placed at the box's screen position.
#pragma once

#include <memory>

#include "gui/core/CComponent.h"

namespace gui {
class CParticleBox_Generic;

class CParticleBox : public CComponent
{
public:
    CParticleBox(CComponent* parent, CSurfaceManager* surfaceMgr);
    ~CParticleBox() override;

    void Load(const char* group);
    void Play(int loop);
    void Update(float elapsed);

    CParticleBox_Generic* GetImpl() const { return m_pImpl.get(); }

private:
    std::unique_ptr<CParticleBox_Generic> m_pImpl;
};
} // namespace gui
