// The agency of running triggers: one controller per trigger id, updated
// once per frame; finished controllers go back to the control factory.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSAgency.h"
#include "VyrShared/VyrTrigger/VyrTSDefine.h"

class CQelTSTrigger;
class CVyrTSMain;
class CVyrTSTCtrl;
class CVyrTSTRecv;

class CVyrTSTAgency : public CQelTSAgency
{
public:
    using PROGRESS_MAP = std::map<unsigned short, CVyrTSTCtrl*>;
    static const CQelTSRTTI s_RTTI;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    virtual void Update();
    // A controller bound to the trigger, not yet attached.
    virtual CVyrTSTCtrl* MakeTriggerController(CQelTSTrigger* trigger);

    void SetParent(CVyrTSMain* parent) { m_pParent = parent; }
    CVyrTSMain* GetParent() const { return m_pParent; }
    void SetRecv(CVyrTSTRecv* recv) { m_pRecv = recv; }
    CVyrTSTRecv* GetRecv() const { return m_pRecv; }

    CVyrTSTCtrl* FindProgressTrigger(unsigned short tid) const;
    // The class name (a format taking the world's table index for objects) of
    // the event mapper that lists the triggers of the kind; none for a kind without.
    static const char* GetEventMapperName(eEVENT_GEN_TYPE kind);
    // The ids the kind's mapper lists for the target in the archive ("quest", "pctrigger"); object
    // mappers are per world. None without a mapper or a list.
    const std::vector<unsigned short>* FindMappedTriggers(eEVENT_GEN_TYPE kind, std::uint32_t target,
                                                          std::uint32_t worldTableId, const char* archive) const;
    // The start dialog of group 0's start container, -1 without one.
    static int GetStartDialog(CQelTSTrigger& trigger);
    // Replaces any controller of the id, which is then neither updated nor deleted here.
    void AttachProgressTrigger(unsigned short tid, CVyrTSTCtrl* ctrl) { m_mapProgress[tid] = ctrl; }
    PROGRESS_MAP& GetProgressMap() { return m_mapProgress; }

protected:
    // Makes a controller of that type name, or none when the factory's object is not one.
    CVyrTSTCtrl* MakeController(const char* typeName, CQelTSTrigger* trigger);
    // Gives every controller of the map back to the control factory.
    void DeleteAllControllers();
    void DeleteController(CVyrTSTCtrl* ctrl);

private:
    CVyrTSMain* m_pParent = nullptr;
    CVyrTSTRecv* m_pRecv = nullptr;
    PROGRESS_MAP m_mapProgress;
};
