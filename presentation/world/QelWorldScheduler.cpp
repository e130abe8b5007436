// CQelWorldScheduler: deletions before creations, creation budget the
// running average of distance moved plus elapsed time.
#include "presentation/world/QelWorldScheduler.h"

#include <cmath>

#include "presentation/world/QelWSEField.h"
#include "presentation/world/QelWorldFieldControl.h"
#include "presentation/world/QelWorldSchedulerFreeList.h"

CQelWorldScheduler::CQelWorldScheduler()
{
    CQelWorldSchedulerFreeList::AllocFreeList();
}

CQelWorldScheduler::~CQelWorldScheduler()
{
    // Elements go back to their pools before the pools may go.
    m_DeleteScheduler.ClearSchedule();
    m_CreateScheduler.ClearSchedule();
    CQelWorldSchedulerFreeList::DeAllocFreeList();
}

void CQelWorldScheduler::RemoveSchedule(int iFieldIndex)
{
    m_CreateScheduler.RemoveSchedule(iFieldIndex);
    m_DeleteScheduler.RemoveSchedule(iFieldIndex);
}

void CQelWorldScheduler::ClearSchedule()
{
    m_DeleteScheduler.ClearSchedule();
    m_CreateScheduler.ClearSchedule();
}

int CQelWorldScheduler::Scheduling(float fElapsed, const RwV3d& vPos)
{
    int result = m_DeleteScheduler.Scheduling(fElapsed);
    if (result == 0) {
        const float dx = m_vLastPos.x - vPos.x;
        const float dz = m_vLastPos.z - vPos.z;
        const float d2 = dx * dx + dz * dz;
        const float step = d2 == 0.0f ? fElapsed : std::sqrt(d2) + fElapsed;
        m_fMoveBudget = (m_fMoveBudget + step) * 0.5f;
        result = m_CreateScheduler.Scheduling(m_fMoveBudget);
    }
    m_vLastPos = vPos;
    return result;
}

void CQelWorldScheduler::CreateField(int iFieldIndex)
{
    if (m_pFields == nullptr)
        return;
    // Departure [scheduler-layout-from-manager]: the field manager that owns this
    // queue tells the layout of the fields, not the scene manager's active
    // world type, so a field is queued for the world being streamed even while
    // no world type is set, and never with another world's layout.
    if (m_pFields->IsIndoorLayout())
        m_CreateScheduler.AddSchedule(new CQelWSEFieldCreateIndoor(m_pFields, iFieldIndex));
    else
        m_CreateScheduler.AddSchedule(new CQelWSEFieldCreate(m_pFields, iFieldIndex));
}

void CQelWorldScheduler::DeleteField(int iFieldIndex)
{
    m_CreateScheduler.RemoveSchedule(iFieldIndex);
    if (m_pFields != nullptr)
        m_DeleteScheduler.AddSchedule(new CQelWSEFieldDelete(m_pFields, iFieldIndex));
}
