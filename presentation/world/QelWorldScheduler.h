// The world's two loading queues: field deletions paced by elapsed time and
// run first, field creations paced by how far the avatar moved.
#pragma once

#include "engine/types/RwV3d.h"
#include "presentation/world/Scheduler.h"

class CQelWorldFieldControl;

class CQelWorldScheduler
{
public:
    CQelWorldScheduler();
    virtual ~CQelWorldScheduler();
    CQelWorldScheduler(const CQelWorldScheduler&) = delete;
    CQelWorldScheduler& operator=(const CQelWorldScheduler&) = delete;
    virtual void RemoveSchedule(int iFieldIndex);
    virtual void ClearSchedule();
    int Scheduling(float fElapsed, const RwV3d& vPos);
    // Queues the field's creation for the world its field manager streams; nothing without one.
    void CreateField(int iFieldIndex);
    // Cancels every queued creation of the field, then queues its deletion.
    void DeleteField(int iFieldIndex);
    // The field manager that owns this scheduler and whose fields the work items load.
    void SetFieldManager(CQelWorldFieldControl* pFields) { m_pFields = pFields; }

    float GetMoveBudget() const { return m_fMoveBudget; }

    CQelWorldCreateScheduler m_CreateScheduler;
    CQelWorldDeleteScheduler m_DeleteScheduler;

private:
    CQelWorldFieldControl* m_pFields = nullptr;
    RwV3d m_vLastPos{0.0f, 0.0f, 0.0f};
    float m_fMoveBudget = 0.0f;
};
