/*
 * Run sorts each visited entity by class, condition first, then action, then event, and answers
 * with a result code. Conditions are tested whatever the run's flags say, while a quest-mark check
 * lets events and actions pass without testing or running them. Most of the testing is left to
 * CVyrTSCEntityCheck; what is decided here is what needs the quest's controller or agency.
 * CEventSearch is a separate visitor that runs nothing and only fills the caller's index with
 * container keys.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQRecv.h"

#include "QelLib/Shared/QelTrigger/QelTSCont.h"
#include "QelLib/Shared/QelTrigger/QelTSGroup.h"
#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQCtrl.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCClientAction.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCEntityCheck.h"
#include "VyrShared/VyrTrigger/VyrTSQCtrl.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActExcCGroup.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActRegCTiming.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActRegQInfo.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActSToCEvt.h"
#include "VyrShared/VyrTrigger/VyrTSTRunParam.h"
#include "VyrShared/VyrTrigger/events/VyrTSRcvSvrEvt.h"

// The link to the base's entry is what lets a class be tested by name along its chain of bases.
// constinit has it ready before any dynamic initialisation runs.
constinit const CQelTSRTTI CVyrTSCQRecv::s_RTTI("CVyrTSCQRecv", &CVyrTSQRecv::s_RTTI);

namespace vyrtscqrecv_detail {

// Events that a shared quest's trial run lets pass: the clicks and collisions and
// the kinds without data.
bool SkippedOnShare(unsigned int type)
{
    // Type 0 and types 4 to 11 are still tested in a trial. Type 11 goes on to RunEvent, for
    // example, while 12 passes at once.
    return type == 1 || type == 2 || type == 3 || type == 12 || type >= 13;
}

// The server event's completion by its data type; a quest without one passes.
bool ServerEventDone(const CVyrTSTCtrl& ctrl)
{
    if (!ctrl.IsDerivedClass("CVyrTSQCtrl"))
        return true;
    const auto& quest = static_cast<const CVyrTSQCtrl&>(ctrl);
    if (!quest.IsSToCEvtBound())
        return true;
    // A data type for which CompletionOf has no value counts as done, so the condition holds a
    // quest back only when a bound event is known to be incomplete.
    return CVyrTSCQCtrl::CompletionOf(quest.GetSToCEvtDataType(), quest.GetSToCEvtBlock().uData).value_or(true);
}

} // namespace vyrtscqrecv_detail

unsigned int CVyrTSCQRecv::Run(CQelTSEntity* entity, void* param)
{
    // The pointer arrives untyped, so the caller must pass an sTRUN_PARAM or a struct that begins
    // with one, as sCQRUN_PARAM does.
    auto* run = static_cast<sTRUN_PARAM*>(param);
    if (!entity || !run || !run->pTCtrl)
        return kPass;
    // This stands before the flag tests because a quest-mark check still depends on the
    // conditions. The out-message flag goes along so that a shared quest's trial can tell the
    // player why one fails.
    if (entity->IsDerivedClass("CQelTSCond"))
        return RunCondition(*entity, *run->pTCtrl, run->IsQuestShareOutMsg());
    if (entity->IsDerivedClass("CQelTSAction"))
        return run->IsForCheckQuestMark() ? kPass : RunAction(*entity, *run->pTCtrl);
    if (!entity->IsDerivedClass("CQelTSEvent"))
        return kPass;
    // With events passed here and actions passed above, the outcome of a mark check rests on the
    // conditions alone.
    if (run->IsForCheckQuestMark())
        return kPass;
    if (run->IsQuestShare() && vyrtscqrecv_detail::SkippedOnShare(entity->GetEntityType()))
        return kPass;
    return RunEvent(*entity, *run->pTCtrl);
}

unsigned int CVyrTSCQRecv::RunEvent(CQelTSEntity& entity, const CVyrTSTCtrl& ctrl)
{
    return CVyrTSCEntityCheck::RunEvent(entity, ctrl);
}

unsigned int CVyrTSCQRecv::RunCondition(CQelTSEntity& entity, const CVyrTSTCtrl& ctrl, bool outMessage)
{
    // This type is answered from the quest controller's bound server event and does not reach the
    // common check. An unfinished event gives kNotNow, not kNever.
    if (entity.GetEntityType() == 0x10000006)
        return vyrtscqrecv_detail::ServerEventDone(ctrl) ? kPass : kNotNow;
    CVyrTSTAgency* agency = ctrl.GetParent();
    // The cast is made only after the class test; under any other agency the check receives a null
    // quest agency.
    const auto* quests =
        agency && agency->IsDerivedClass("CVyrTSQAgency") ? static_cast<const CVyrTSQAgency*>(agency) : nullptr;
    return CVyrTSCEntityCheck::RunCondition(entity, ctrl, quests, outMessage);
}

// The action's key: the receiver leaves the kind to the controller.
unsigned int CVyrTSCQRecv::RunAction(CQelTSEntity& entity, CVyrTSTCtrl& base)
{
    // The TU_ calls below exist on the client's quest controller, so under another controller the
    // action passes without being carried out.
    if (!base.IsDerivedClass("CVyrTSCQCtrl"))
        return kPass;
    auto& ctrl = static_cast<CVyrTSCQCtrl&>(base);
    sTS_KEY key = CVyrTSCEntityCheck::ActionKey(entity, ctrl);
    // A true result ends the run here, so an action taken by RunClientAction does not reach the
    // switch as well.
    if (RunClientAction(ctrl, entity, key))
        return kPass;
    switch (entity.GetEntityType()) {
    case CVyrTSActSToCEvt::ENTITY_TYPE: ctrl.TU_ServerEvent(key, static_cast<CVyrTSActSToCEvt*>(&entity)); break;
    case CVyrTSActRegQInfo::ENTITY_TYPE:
        ctrl.TU_RegisterQuestInfo(key, static_cast<CVyrTSActRegQInfo*>(&entity));
        break;
    // Sending a server event and a time-machine stage wait a second for the server.
    case 0x20000012:
    case 0x20000013: ctrl.StartTimeWait(1000); break;
    case CVyrTSActRegCTiming::ENTITY_TYPE: ctrl.TU_RegCTiming(key, static_cast<CVyrTSActRegCTiming*>(&entity)); break;
    case CVyrTSActExcCGroup::ENTITY_TYPE: ctrl.TU_ExcCGroup(key, static_cast<CVyrTSActExcCGroup*>(&entity)); break;
    default: break;
    }
    // Every path returns kPass, even for a type without a case, so an action does not hold its
    // container back.
    return kPass;
}

// The result is 0 on every path and says nothing about a match; what was found is in the index.
// The caller must set search->index, which is used without a test.
unsigned int CEventSearch::Search(CQelTSEntity* entity, void* param)
{
    auto* search = static_cast<sPARAM*>(param);
    if (!entity || !search || entity->GetEntityType() != CVyrTSRcvSvrEvt::ENTITY_TYPE)
        return 0;
    // The walk goes up from the event to its container and on to the group. A parent of another
    // class makes the cast null, and the entity is left out.
    const auto* cont = dynamic_cast<const CQelTSCont*>(entity->GetParent());
    const auto* group = cont ? dynamic_cast<const CQelTSGroup*>(cont->GetParent()) : nullptr;
    if (!group || group->GetID() != 0)
        return 0;
    sTS_KEY key;
    // The kind and action fields get 0xFF because the index names a container, not an action
    // inside it.
    key.byKind = 0xFF;
    key.tID = search->questId;
    key.tgID = 0;
    key.tcID = cont->GetID();
    key.taID = 0xFF;
    // The multimap keeps duplicates: if containers 3 and 7 both wait for event 500, both keys are
    // stored under 500.
    search->index->emplace(static_cast<CVyrTSRcvSvrEvt*>(entity)->id, key);
    return 0;
}
