// Particles of a group, visited in name order.
#include "gui/widgets/CParticleGroup.h"

namespace gui {
// Keeps a group's recipes in a map and walks them with a single cursor stored in the group, so
// only one walk can run at a time.
CParticleItem* CParticleGroup::AddParticle(const char* name)
{
    const std::string key = name ? name : "";
    if (m_Particles.count(key))
        return nullptr;
    auto item = std::make_unique<CParticleItem>();
    item->SetName(key);
    CParticleItem* raw = item.get();
    m_Particles.emplace(key, std::move(item));
    return raw;
}

CParticleItem* CParticleGroup::GetFirstParticle()
{
    m_Cursor = m_Particles.begin();
    return m_Cursor == m_Particles.end() ? nullptr : m_Cursor->second.get();
}

CParticleItem* CParticleGroup::GetNextParticle()
{
    // The end test comes first because an end iterator must not be advanced; further calls keep
    // returning null.
    if (m_Cursor == m_Particles.end() || ++m_Cursor == m_Particles.end())
        return nullptr;
    return m_Cursor->second.get();
}
} // namespace gui
