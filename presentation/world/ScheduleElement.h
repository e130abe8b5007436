// One unit of queued world-loading work: begun once, stepped until done,
// then ended; keyed for removal and charged its used time per step.
#pragma once

enum EScheduleStep : int {
    SCHEDULE_STEP_NONE = 0,
    SCHEDULE_STEP_BEGIN = 1,
    SCHEDULE_STEP_SCHEDULING = 2,
    SCHEDULE_STEP_END = 3,
};

class CScheduleElement
{
public:
    CScheduleElement(int iPrimaryKey, float fUsedTime) : m_iPrimaryKey(iPrimaryKey), m_fUsedTime(fUsedTime) {}
    virtual ~CScheduleElement() = default;
    virtual int GetPrimaryKey() const { return m_iPrimaryKey; }
    virtual float GetUsedTime() const { return m_fUsedTime; }
    virtual EScheduleStep GetScheduleStep() const { return m_eScheduleStep; }
    virtual int Begin() = 0;
    virtual int Scheduling() = 0;
    virtual int End() = 0;

    void SetScheduleStep(EScheduleStep eStep) { m_eScheduleStep = eStep; }

private:
    int m_iPrimaryKey;
    float m_fUsedTime;
    EScheduleStep m_eScheduleStep = SCHEDULE_STEP_NONE;
};
