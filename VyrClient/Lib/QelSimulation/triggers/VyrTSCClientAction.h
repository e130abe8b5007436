// The actions with a client side that quests and player triggers carry out
// alike, each handed with its key to the controller's hook of the same name.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntity.h"
#include "VyrShared/VyrTrigger/VyrTSDefine.h"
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

// False for an action that is not one of these.
template <class CTRL>
bool RunClientAction(CTRL& ctrl, CQelTSEntity& entity, sTS_KEY& key)
{
    // The type value alone decides the cast. static_cast checks nothing at run time, so an entity
    // must report the ENTITY_TYPE of its real class. CTRL needs no common base, but it must have
    // every hook named below, or the template does not compile for it. For example, a
    // CVyrTSActHint goes to TU_Hint and the result is true.
    switch (entity.GetEntityType()) {
    // True means only that the action was handed over: whatever a hook returns is dropped, here
    // and in the cases below.
    case CVyrTSActNPCConv::ENTITY_TYPE: ctrl.TU_ShowNPCConv(key, static_cast<CVyrTSActNPCConv*>(&entity)); return true;
    case CVyrTSActOPCam::ENTITY_TYPE: ctrl.TU_CameraDirection(key, static_cast<CVyrTSActOPCam*>(&entity)); return true;
    case CVyrTSActTWaitTS::ENTITY_TYPE: ctrl.TG_WaitTSNfy(key, static_cast<CVyrTSActTWaitTS*>(&entity)); return true;
    case CVyrTSActInQJV::ENTITY_TYPE: ctrl.TG_InQJVNfy(key, static_cast<CVyrTSActInQJV*>(&entity)); return true;
    case CVyrTSActTSState::ENTITY_TYPE: ctrl.TG_TSStateNfy(key, static_cast<CVyrTSActTSState*>(&entity)); return true;
    // Start and end of this timer are separate actions with separate hooks; nothing here pairs
    // them or checks their order.
    case CVyrTSActETimerS::ENTITY_TYPE:
        ctrl.TG_Avatar_TS_ExceptTimerStartNfy(key, static_cast<CVyrTSActETimerS*>(&entity));
        return true;
    case CVyrTSActETimerE::ENTITY_TYPE:
        ctrl.TG_Avatar_TS_ExceptTimerEndNfy(key, static_cast<CVyrTSActETimerE*>(&entity));
        return true;
    case CVyrTSActObjConv::ENTITY_TYPE: ctrl.TU_ShowObjConv(key, static_cast<CVyrTSActObjConv*>(&entity)); return true;
    case CVyrTSActHint::ENTITY_TYPE: ctrl.TU_Hint(key, static_cast<CVyrTSActHint*>(&entity)); return true;
    case CVyrTSActOpenWindow::ENTITY_TYPE:
        ctrl.TU_Open_Window(key, static_cast<CVyrTSActOpenWindow*>(&entity));
        return true;
    case CVyrTSActPCConv::ENTITY_TYPE: ctrl.TU_PC_ConvNfy(key, static_cast<CVyrTSActPCConv*>(&entity)); return true;
    case CVyrTSActTelTrevik::ENTITY_TYPE:
        ctrl.TU_TelTrevik(key, static_cast<CVyrTSActTelTrevik*>(&entity));
        return true;
    // No hook has been called at this point, so the caller can still handle the action itself.
    default: return false;
    }
}
