#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTRecv.h"

#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLAvatarPartsLink.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelTTolvar.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCEntityCheck.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTCtrl.h"
#include "VyrShared/VyrTrigger/VyrTSTRunParam.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActETimerE.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActETimerS.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActHint.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActInQJV.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActNPCConv.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActObjConv.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActOPCam.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActOpenWindow.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActPCConv.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActTSState.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActTWaitTS.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActTelTrevik.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckTolvarState.h"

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

// The tournament state the avatar keeps; 0 without an avatar or a tournament.
std::uint8_t TolvarState()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    const CQelTTolvar* tolvar = avatar ? avatar->GetTolvar() : nullptr;
    return tolvar ? tolvar->GetStateInfo().byState : 0;
}

} // namespace vyrtsctrecv_detail

unsigned int CVyrTSCTRecv::Run(CQelTSEntity* entity, void* param)
{
    auto* run = static_cast<sTRUN_PARAM*>(param);
    if (!entity || !run || !run->pTCtrl)
        return CVyrTSCEntityCheck::kPass;
    if (entity->IsDerivedClass("CQelTSEvent"))
        return CVyrTSCEntityCheck::RunEvent(*entity, *run->pTCtrl);
    if (entity->IsDerivedClass("CQelTSCond"))
        return RunCondition(*entity, *run->pTCtrl);
    if (entity->IsDerivedClass("CQelTSAction") && run->pTCtrl->IsDerivedClass("CVyrTSCTCtrl"))
        return RunAction(*entity, static_cast<CVyrTSCTCtrl&>(*run->pTCtrl));
    return CVyrTSCEntityCheck::kPass;
}

unsigned int CVyrTSCTRecv::RunCondition(CQelTSEntity& entity, const CVyrTSTCtrl& ctrl)
{
    using namespace vyrtsctrecv_detail;
    switch (entity.GetEntityType()) {
    case kServerEventCondition:
        LogQuestOnly(entity, ctrl, static_cast<int>(entity.GetEntityType()));
        return CVyrTSCEntityCheck::kNever;
    case CVyrTSCheckTolvarState::ENTITY_TYPE:
        return static_cast<CVyrTSCheckTolvarState&>(entity).IsConditionYes(TolvarState()) ? CVyrTSCEntityCheck::kPass
                                                                                          : CVyrTSCEntityCheck::kNever;
    default: return CVyrTSCEntityCheck::RunCondition(entity, ctrl, API_GetQuestAgency(), false);
    }
}

unsigned int CVyrTSCTRecv::RunAction(CQelTSEntity& entity, CVyrTSCTCtrl& ctrl)
{
    using namespace vyrtsctrecv_detail;
    sTS_KEY key = CVyrTSCEntityCheck::ActionKey(entity, ctrl);
    switch (entity.GetEntityType()) {
    case CVyrTSActNPCConv::ENTITY_TYPE: ctrl.TU_ShowNPCConv(key, static_cast<CVyrTSActNPCConv*>(&entity)); break;
    case CVyrTSActOPCam::ENTITY_TYPE: ctrl.TU_CameraDirection(key, static_cast<CVyrTSActOPCam*>(&entity)); break;
    case CVyrTSActTWaitTS::ENTITY_TYPE: ctrl.TG_WaitTSNfy(key, static_cast<CVyrTSActTWaitTS*>(&entity)); break;
    case CVyrTSActInQJV::ENTITY_TYPE: ctrl.TG_InQJVNfy(key, static_cast<CVyrTSActInQJV*>(&entity)); break;
    case CVyrTSActTSState::ENTITY_TYPE: ctrl.TG_TSStateNfy(key, static_cast<CVyrTSActTSState*>(&entity)); break;
    case CVyrTSActETimerS::ENTITY_TYPE:
        ctrl.TG_Avatar_TS_ExceptTimerStartNfy(key, static_cast<CVyrTSActETimerS*>(&entity));
        break;
    case CVyrTSActETimerE::ENTITY_TYPE:
        ctrl.TG_Avatar_TS_ExceptTimerEndNfy(key, static_cast<CVyrTSActETimerE*>(&entity));
        break;
    case CVyrTSActObjConv::ENTITY_TYPE: ctrl.TU_ShowObjConv(key, static_cast<CVyrTSActObjConv*>(&entity)); break;
    case CVyrTSActHint::ENTITY_TYPE: ctrl.TU_Hint(key, static_cast<CVyrTSActHint*>(&entity)); break;
    case CVyrTSActOpenWindow::ENTITY_TYPE: ctrl.TU_Open_Window(key, static_cast<CVyrTSActOpenWindow*>(&entity)); break;
    case CVyrTSActPCConv::ENTITY_TYPE: ctrl.TU_PC_ConvNfy(key, static_cast<CVyrTSActPCConv*>(&entity)); break;
    case CVyrTSActTelTrevik::ENTITY_TYPE: ctrl.TU_TelTrevik(key, static_cast<CVyrTSActTelTrevik*>(&entity)); break;
    default:
        if (IsQuestOnlyAction(entity.GetEntityType()))
            LogQuestOnly(entity, ctrl, key.taID);
        break;
    }
    return CVyrTSCEntityCheck::kPass;
}
