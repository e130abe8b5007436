// CScheduler: the budgeted loop and the passes of the front element.
#include "presentation/world/Scheduler.h"

int CScheduler::Scheduling(float fElapsed)
{
    if (m_listSchedule.empty()) {
        m_fBudget = 0.0f;
        return 0;
    }
    float b = m_fBudget + fElapsed;
    for (;;) {
        m_fBudget = b;
        if (b <= 0.0f || m_listSchedule.empty())
            return 1;
        const float c = m_listSchedule.front()->GetUsedTime();
        if (b - c <= 0.0f)
            return 1;
        b -= c;
        SchedulingProcess();
    }
}

int CScheduler::SchedulingProcess()
{
    if (m_listSchedule.empty())
        return 0;
    CScheduleElement& e = *m_listSchedule.front();
    if (e.GetScheduleStep() == SCHEDULE_STEP_NONE)
        e.SetScheduleStep(SCHEDULE_STEP_BEGIN);
    if (e.GetScheduleStep() == SCHEDULE_STEP_BEGIN) {
        if (!e.Begin()) {
            RemovePresentSchedule();
            return 1;
        }
        e.SetScheduleStep(SCHEDULE_STEP_SCHEDULING);
    }
    if (e.GetScheduleStep() == SCHEDULE_STEP_SCHEDULING) {
        if (e.Scheduling())
            return 1;
        e.SetScheduleStep(SCHEDULE_STEP_END);
    }
    e.End();
    RemovePresentSchedule();
    return 1;
}

void CScheduler::RemovePresentSchedule()
{
    if (!m_listSchedule.empty())
        m_listSchedule.pop_front();
}

void CScheduler::AddSchedule(CScheduleElement* pElement)
{
    if (pElement != nullptr)
        m_listSchedule.emplace_back(pElement);
}

// Departure [schedule-removal-by-key-all]: every element of the key goes, not
// only the first, so a second creation still queued for a field cannot load
// it again after its deletion, outside the window and never unloaded.
void CScheduler::RemoveSchedule(int iPrimaryKey)
{
    m_listSchedule.remove_if([iPrimaryKey](const auto& e) { return e->GetPrimaryKey() == iPrimaryKey; });
}

void CScheduler::ClearSchedule()
{
    m_listSchedule.clear();
}

CScheduleElement* CScheduler::GetFirstScedule()
{
    return m_listSchedule.empty() ? nullptr : m_listSchedule.front().get();
}

int CQelWorldCreateScheduler::SchedulingProcess()
{
    if (CScheduler::SchedulingProcess() == 0)
        return 0;
    if (!m_listSchedule.empty() && m_listSchedule.front()->GetScheduleStep() == SCHEDULE_STEP_SCHEDULING)
        m_listSchedule.splice(m_listSchedule.end(), m_listSchedule, m_listSchedule.begin());
    return 1;
}
