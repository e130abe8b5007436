// A queue of schedule elements run within a budget: a step runs only while
// the budget exceeds its cost, and unspent budget carries over.
#pragma once

#include <list>
#include <memory>

#include "presentation/world/ScheduleElement.h"

class CScheduler
{
public:
    virtual ~CScheduler() = default;
    virtual int Scheduling(float fElapsed);
    virtual int SchedulingProcess();
    virtual void RemovePresentSchedule();
    virtual void AddSchedule(CScheduleElement* pElement);
    // Every element of the key goes: a cancelled field must not come back from a second request.
    virtual void RemoveSchedule(int iPrimaryKey);
    virtual void ClearSchedule();
    virtual CScheduleElement* GetFirstScedule();

    float GetBudget() const { return m_fBudget; }
    std::size_t GetCount() const { return m_listSchedule.size(); }

protected:
    std::list<std::unique_ptr<CScheduleElement>> m_listSchedule;
    float m_fBudget = 0.0f;
};

class CQelWorldCreateScheduler : public CScheduler
{
public:
    // Fields being created advance in turn: a running front element moves to the back.
    int SchedulingProcess() override;
};

class CQelWorldDeleteScheduler : public CScheduler
{};
