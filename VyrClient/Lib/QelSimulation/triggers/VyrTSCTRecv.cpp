/*
 * Sorts each entity of a player trigger's container by its class and gives back one of the
 * CVyrTSCEntityCheck verdicts. Run is the entry: it judges events at once and hands conditions to
 * RunCondition and actions to RunAction, which single out the types meant for quests and leave the
 * rest to helpers used by name. Nothing is kept between calls, so a verdict rests on the entity,
 * the controller and whatever those helpers read.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTRecv.h"

#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLAvatarPartsLink.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCClientAction.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCEntityCheck.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTCtrl.h"
#include "VyrShared/VyrTrigger/VyrTSTRunParam.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckSToCDelivery.h"

constinit const CQelTSRTTI CVyrTSCTRecv::s_RTTI("CVyrTSCTRecv", &CVyrTSTRecv::s_RTTI);

namespace vyrtsctrecv_detail {

constexpr unsigned int kServerEventCondition = 0x10000006;

// Quest-only actions: logged and passed.
bool IsQuestOnlyAction(unsigned int type)
{
    switch (type) {
    case 0x20000002:
    case 0x20000005:
    case 0x2000001B:
    case 0x2000001D:
    case 0x20000029:
    case 0x2000002A:
    case 0x2000002B:
    case 0x2000002C: return true;
    default: return false;
    }
}

void LogQuestOnly(const CQelTSEntity& entity, const CVyrTSTCtrl& ctrl, int entityId)
{
    int trigger = 0, group = 0, cont = 0;
    CVyrTSCEntityCheck::Where(entity, ctrl, trigger, group, cont);
    CQelTSLog::Log("It must be only used in the quest trigger. Info[%d,%d,%d,%d]. [%s]", trigger, group, cont, entityId,
                   QelTSLocation().c_str());
}

} // namespace vyrtsctrecv_detail

// The param must point to an sTRUN_PARAM: the cast has no check behind it, unlike the entity,
// whose class is asked by name.
unsigned int CVyrTSCTRecv::Run(CQelTSEntity* entity, void* param)
{
    auto* run = static_cast<sTRUN_PARAM*>(param);
    if (!entity || !run || !run->pTCtrl)
        return CVyrTSCEntityCheck::kPass;
    if (entity->IsDerivedClass("CQelTSEvent"))
        return CVyrTSCEntityCheck::RunEvent(*entity, *run->pTCtrl);
    if (entity->IsDerivedClass("CQelTSCond"))
        return RunCondition(*entity, *run->pTCtrl);
    // The controller's class is tested before the static_cast that RunAction's argument needs; an
    // action under another kind of controller falls through to the pass below.
    if (entity->IsDerivedClass("CQelTSAction") && run->pTCtrl->IsDerivedClass("CVyrTSCTCtrl"))
        return RunAction(*entity, static_cast<CVyrTSCTCtrl&>(*run->pTCtrl));
    return CVyrTSCEntityCheck::kPass;
}

unsigned int CVyrTSCTRecv::RunCondition(CQelTSEntity& entity, const CVyrTSTCtrl& ctrl)
{
    using namespace vyrtsctrecv_detail;
    switch (entity.GetEntityType()) {
    case kServerEventCondition:
        // A condition has no action key, so its type stands in as the fourth number of the log:
        // 0x10000006 prints as 268435462.
        LogQuestOnly(entity, ctrl, static_cast<int>(entity.GetEntityType()));
        return CVyrTSCEntityCheck::kNever;
    // A delivery reads the quest's own server event, which a player trigger has not.
    case CVyrTSCheckSToCDelivery::ENTITY_TYPE: return CVyrTSCEntityCheck::NotSupported(entity, ctrl);
    default: return CVyrTSCEntityCheck::RunCondition(entity, ctrl, API_GetQuestAgency(), false);
    }
}

unsigned int CVyrTSCTRecv::RunAction(CQelTSEntity& entity, CVyrTSCTCtrl& ctrl)
{
    using namespace vyrtsctrecv_detail;
    sTS_KEY key = CVyrTSCEntityCheck::ActionKey(entity, ctrl);
    // The client action is tried first, and the log is reached only when it returns false. A type
    // 0x20000002 left untaken is logged, 0x20000003 is not; both pass.
    if (!RunClientAction(ctrl, entity, key) && IsQuestOnlyAction(entity.GetEntityType()))
        LogQuestOnly(entity, ctrl, key.taID);
    return CVyrTSCEntityCheck::kPass;
}
