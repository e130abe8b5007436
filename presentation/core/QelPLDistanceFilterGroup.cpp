// CQelPLDistanceFilterGroup: sets filled in list order, the current set
// moving on as sets empty and go.
#include "presentation/core/QelPLDistanceFilterGroup.h"

void CQelPLDistanceFilterGroup::Destroy()
{
    m_listFilterSet.clear();
    m_itCurrent = m_listFilterSet.end();
    m_bFirst = 1;
}

void CQelPLDistanceFilterGroup::AddEntity(CQelPLEntity* pEntity)
{
    // Departure [distance-filter-entity-once]: an entity already in any set is
    // not filed again; filed twice, it would fade twice a round and outlive its
    // removal in the other set.
    for (const auto& pSet : m_listFilterSet)
        if (pSet->count(pEntity) != 0)
            return;
    for (auto& pSet : m_listFilterSet)
        if (pSet->size() < kSetSize) {
            pSet->emplace(pEntity, pEntity);
            return;
        }
    m_listFilterSet.push_back(std::make_unique<FilterSet>());
    if (m_bFirst != 0) {
        m_bFirst = 0;
        m_itCurrent = m_listFilterSet.begin();
    }
    m_listFilterSet.back()->emplace(pEntity, pEntity);
}

void CQelPLDistanceFilterGroup::RemoveEntity(CQelPLEntity* pEntity)
{
    for (auto it = m_listFilterSet.begin(); it != m_listFilterSet.end(); ++it) {
        if ((*it)->erase(pEntity) == 0)
            continue;
        if (!(*it)->empty())
            return;
        const bool bWasCurrent = m_bFirst == 0 && it == m_itCurrent;
        const auto next = m_listFilterSet.erase(it);
        if (bWasCurrent)
            m_itCurrent = next != m_listFilterSet.end() ? next : m_listFilterSet.begin();
        if (m_listFilterSet.empty()) {
            m_bFirst = 1;
            m_itCurrent = m_listFilterSet.end();
        }
        return;
    }
}

CQelPLDistanceFilterGroup::FilterSet* CQelPLDistanceFilterGroup::GetNextUpdateSet()
{
    if (m_listFilterSet.empty())
        return nullptr;
    if (m_bFirst != 0 || m_itCurrent == m_listFilterSet.end()) {
        m_bFirst = 0;
        m_itCurrent = m_listFilterSet.begin();
    } else if (++m_itCurrent == m_listFilterSet.end()) {
        m_itCurrent = m_listFilterSet.begin();
    }
    return m_itCurrent->get();
}
