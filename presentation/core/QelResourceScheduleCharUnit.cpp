// Character and item scheduling: requests in arrival order, a batch of the
// small character budget every interval.
#include "presentation/core/QelResourceScheduleCharUnit.h"

#include <iterator>

#include "presentation/core/QelResourceScheduleManager.h"

CQelResourceScheduleCharUnit::~CQelResourceScheduleCharUnit()
{
    for (const auto& [pEntity, pNode] : m_listNode)
        CQelResourceScheduleManager::FreeNode(pNode);
}

float CQelResourceScheduleCharUnit::RunBatch(float fBudget)
{
    float fTotal = 0.0f;
    while (!m_listNode.empty() && fTotal <= fBudget) {
        auto [pEntity, pNode] = m_listNode.front();
        // The queue's front is its entity's oldest request.
        auto found = m_mapEntityNodes.find(pEntity);
        found->second.erase(found->second.begin());
        if (found->second.empty())
            m_mapEntityNodes.erase(found);
        m_listNode.pop_front();
        fTotal += ServeRequest(pEntity, pNode);
    }
    return fTotal;
}

void CQelResourceScheduleCharUnit::Update(float fElapsed)
{
    m_fAccumulator += fElapsed;
    if (m_fAccumulator > m_fInterval) {
        m_fAccumulator = 0.0f;
        if (!m_listNode.empty())
            m_fInterval = NextInterval(RunBatch(g_fLoadCharacterSeamlessTime), 0.07f, g_fCharScheduleTime);
    }
    UpdateDeleteScheduling(fElapsed);
}

void CQelResourceScheduleCharUnit::AddSchedulingNode(CQelPLEntity* pEntity, SResourceScheduleNode* pNode)
{
    m_listNode.emplace_back(pEntity, pNode);
    m_mapEntityNodes[pEntity].push_back(std::prev(m_listNode.end()));
}

void CQelResourceScheduleCharUnit::UnLoadScheduling(CQelPLEntity* pEntity, CQelPLResource* pResource)
{
    if (pResource != nullptr) {
        m_listDelete.push_back(pResource);
        return;
    }
    // Departure [char-cancel-every-request]: a cancel drops every request of
    // the entity, where the design drops only its first; an entity destroyed
    // with two models queued cancels once, and the second would call it back
    // after it is gone.
    const auto found = m_mapEntityNodes.find(pEntity);
    if (found == m_mapEntityNodes.end())
        return;
    for (const NodeList::iterator& it : found->second) {
        CQelResourceScheduleManager::FreeNode(it->second);
        m_listNode.erase(it);
    }
    m_mapEntityNodes.erase(found);
}

bool CQelResourceScheduleCharUnit::IsEmptyLoadScheduling()
{
    return m_listNode.empty();
}
