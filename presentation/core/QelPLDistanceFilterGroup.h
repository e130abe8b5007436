// The placed objects that fade with distance, in sets of at most 200, one
// set handed out per filter step so the fading work spreads over frames.
#pragma once

#include <list>
#include <map>
#include <memory>

class CQelPLEntity;

class CQelPLDistanceFilterGroup
{
public:
    using FilterSet = std::map<CQelPLEntity*, CQelPLEntity*>;
    static constexpr std::size_t kSetSize = 200;

    int Create() { return 1; }
    void Destroy();
    void AddEntity(CQelPLEntity* pEntity);
    void RemoveEntity(CQelPLEntity* pEntity);
    FilterSet* GetNextUpdateSet();
    unsigned int GetFilterSetCount() const { return static_cast<unsigned int>(m_listFilterSet.size()); }

private:
    using SetList = std::list<std::unique_ptr<FilterSet>>;

    int m_bFirst = 1;
    SetList::iterator m_itCurrent;
    SetList m_listFilterSet;
};
