// The world scheduler's field work items: a field created block by block
// from its sector file (outdoor and indoor layouts), its property step, and
// a field deleted in one step, each keyed by the field index.
#pragma once

#include <cstdio>
#include <vector>

#include "presentation/world/QelWorldSchedulerFreeList.h"
#include "presentation/world/ScheduleElement.h"
#include "presentation/world/Scheduler.h"

class CQelWorldFieldControl;
class CQelWorldSector;

// What both field-create layouts share: the file, the sub-queue and the walk over the field's sectors.
class CQelWSEFieldCreateBase : public CScheduleElement
{
public:
    CQelWSEFieldCreateBase(CQelWorldFieldControl* pFields, int iFieldIdx)
        : CScheduleElement(iFieldIdx, 0.15f), m_pFields(pFields), m_iFieldIdx(iFieldIdx)
    {}
    ~CQelWSEFieldCreateBase() override;
    int Begin() override;
    int Scheduling() override;
    int End() override;
    float GetUsedTime() const override;

    FILE* GetFile() const { return m_pFile; }
    std::size_t GetSubScheduleCount() const { return m_SubScheduler.GetCount(); }
    CScheduleElement* GetFirstSubSchedule() { return m_SubScheduler.GetFirstScedule(); }

protected:
    using SectorSteps = std::vector<CScheduleElement*>;
    // The sub-elements of one sector, the file at its record; false when the record does not fit.
    virtual bool MakeSectorSteps(CQelWorldSector* pSector, SectorSteps& steps) = 0;
    // Queues the sectors' steps in the layout's order.
    virtual void QueueSteps(std::vector<SectorSteps>& lists) = 0;

    CQelWorldFieldControl* m_pFields;
    int m_iFieldIdx;
    FILE* m_pFile = nullptr;
    CScheduler m_SubScheduler;
};

class CQelWSEFieldCreate : public CQelWSEFieldCreateBase, public CQelWSEPool<1>
{
public:
    using CQelWSEFieldCreateBase::CQelWSEFieldCreateBase;

protected:
    bool MakeSectorSteps(CQelWorldSector* pSector, SectorSteps& steps) override;
    void QueueSteps(std::vector<SectorSteps>& lists) override;
};

class CQelWSEFieldCreateIndoor : public CQelWSEFieldCreateBase, public CQelWSEPool<2>
{
public:
    using CQelWSEFieldCreateBase::CQelWSEFieldCreateBase;

protected:
    bool MakeSectorSteps(CQelWorldSector* pSector, SectorSteps& steps) override;
    void QueueSteps(std::vector<SectorSteps>& lists) override;
};

// The field's property record: read from its file, else made with the defaults.
class CQelWSEField : public CScheduleElement, public CQelWSEPool<3>
{
public:
    CQelWSEField(CQelWorldFieldControl* pFields, int iFieldIdx)
        : CScheduleElement(99, 0.01f), m_pFields(pFields), m_iFieldIdx(iFieldIdx)
    {}
    int Begin() override { return 1; }
    int Scheduling() override;
    int End() override { return 1; }

private:
    CQelWorldFieldControl* m_pFields;
    int m_iFieldIdx;
};

class CQelWSEFieldDelete : public CScheduleElement, public CQelWSEPool<0>
{
public:
    CQelWSEFieldDelete(CQelWorldFieldControl* pFields, int iFieldIdx)
        : CScheduleElement(iFieldIdx, 0.15f), m_pFields(pFields), m_iFieldIdx(iFieldIdx)
    {}
    int Begin() override { return m_pFields != nullptr; }
    int Scheduling() override;
    int End() override { return 1; }

private:
    CQelWorldFieldControl* m_pFields;
    int m_iFieldIdx;
};
