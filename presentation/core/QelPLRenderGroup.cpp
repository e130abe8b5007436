// CQelPLRenderGroup: membership of one group.
#include "presentation/core/QelPLRenderGroup.h"

#include "core/RwsDebugStream.h"

// Keeps a set of entity pointers it does not own and counts each one that leaves.
CQelPLRenderGroup::~CQelPLRenderGroup()
{
    Destroy();
}

int CQelPLRenderGroup::AddEntity(CQelPLEntity* pEntity)
{
    // Adding a member twice changes nothing and still returns 1.
    m_mapEntity.emplace(pEntity, pEntity);
    return 1;
}

void CQelPLRenderGroup::RemoveEntity(CQelPLEntity* pEntity)
{
    // Erasing a non-member yields 0, so the count stays.
    m_uiRemovals += static_cast<unsigned int>(m_mapEntity.erase(pEntity));
}

void CQelPLRenderGroup::Gets(std::list<CQelPLEntity*>& list) const
{
    for (const auto& entry : m_mapEntity)
        list.push_back(entry.first);
}

void CQelPLRenderGroup::Destroy()
{
    if (!m_mapEntity.empty())
        RWS_ASSERT(false, "Render group is not empty !!!");
    // Leftover members count as removals too.
    m_uiRemovals += static_cast<unsigned int>(m_mapEntity.size());
    m_mapEntity.clear();
}
