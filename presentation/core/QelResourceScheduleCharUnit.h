// The queue of characters and items: every request kept in arrival order,
// so that one entity's successive models all arrive.
#pragma once

#include <list>
#include <utility>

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
    float RunBatch(float fBudget);

    std::list<std::pair<CQelPLEntity*, SResourceScheduleNode*>> m_listNode;
};
