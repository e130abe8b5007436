// The queue of characters and items: every request kept in arrival order,
// so that one entity's successive models all arrive.
#pragma once

#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "presentation/core/QelResourceScheduleUnit.h"

class CQelResourceScheduleCharUnit : public CQelResourceScheduleUnit
{
public:
    explicit CQelResourceScheduleCharUnit(unsigned char byEntityType) : CQelResourceScheduleUnit(byEntityType) {}
    ~CQelResourceScheduleCharUnit() override;
    void Update(float fElapsed) override;
    void AddSchedulingNode(CQelPLEntity* pEntity, SResourceScheduleNode* pNode) override;
    void UnLoadScheduling(CQelPLEntity* pEntity, CQelPLResource* pResource) override;
    bool IsEmptyLoadScheduling() override;

private:
    using NodeList = std::list<std::pair<CQelPLEntity*, SResourceScheduleNode*>>;

    float RunBatch(float fBudget);

    NodeList m_listNode;
    // Each entity's waiting requests, oldest first: a crowd that goes at once
    // cancels its requests without a walk of the whole queue per entity.
    std::unordered_map<CQelPLEntity*, std::vector<NodeList::iterator>> m_mapEntityNodes;
};
