// The avatar's own values the game server sends outside a fight's flow:
// titles, the away state, key bindings, after-effect time, RP charging,
// maximum values and AP, LP status, monster transformations, the end of a
// transformation and the membership notice. Each reads its layout and hands
// the value to whoever keeps it.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrReplyResult.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Lib/QelSimulation/core/QelResultCode.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelShortcutData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/packets/VyrStatusPackets.h"
#include "shared/rules/VyrCharState.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace vyrstatuspackethandler_detail {} // namespace vyrstatuspackethandler_detail

using namespace vyrstatuspackethandler_detail;

void PacketHandler_GSAvatarCharTitleInfo(const sGU_AVATAR_CHAR_TITLE_INFO& p)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    _SAvatarInfo* info = global ? global->GetAvatarInfo() : nullptr;
    if (info)
        std::copy(p.abyTitleFlag.bytes.begin(), p.abyTitleFlag.bytes.end(), info->abyTitleFlag);
}

void PacketHandler_GSAvatarCharTitleSelectRes(const sGU_AVATAR_CHAR_TITLE_SELECT_RES& p)
{
    Vyr_UnlockReply(GU_AVATAR_CHAR_TITLE_SELECT_RES);
    if (p.wResultCode != kVyrResultOk) {
        // The refusal is told with the client's own texts.
        const std::string key = Logic_GetResultCodeString(p.wResultCode, "GU_CHARTITLE_SELECT_RES");
        if (!key.empty())
            CQelSLEventGenerator::SysMsg(0xFFFFFFFF, key.c_str(), 0);
        return;
    }
    CVyrEventGenerator::CharTitleSelectRes(p.tblidxTitle);
}

void PacketHandler_GSAvatarCharTitleAdd(const sGU_AVATAR_CHAR_TITLE_ADD& p)
{
    CVyrEventGenerator::CharTitleUpdate(p.tblidxTitle, false);
}

void PacketHandler_GSAvatarCharTitleDel(const sGU_AVATAR_CHAR_TITLE_DEL& p)
{
    CVyrEventGenerator::CharTitleUpdate(p.tblidxTitle, true);
}

void PacketHandler_GUCharAwayRes(const sGU_CHAR_AWAY_RES& p)
{
    Vyr_UnlockReply(GU_CHAR_AWAY_RES);
    if (p.wResultCode != kVyrResultOk) {
        Vyr_ShowResult(p.wResultCode, "");
        return;
    }
    CQelSLEventGenerator::CharAway(p.bIsAway != 0);
}

void PacketHandler_GUCharKeyInfo(const sGU_CHAR_KEY_INFO& p)
{
    std::array<sSHORTCUT_DATA, QEL_MAX_SHORTCUT_RECORDS> bindings{};
    for (std::size_t i = 0; i < p.asData.size(); ++i)
        bindings[i] = {p.asData[i].wActionID, p.asData[i].wKey};
    CQelSLEventGenerator::ActionMapLoadInfo(static_cast<std::uint8_t>(p.asData.size()), bindings.data());
}

void PacketHandler_GUCharKeyUpdateRes(const sGU_CHAR_KEY_UPDATE_RES& p)
{
    if (p.wResultCode != kVyrResultOk) {
        Vyr_ShowResult(p.wResultCode, "");
        // Back to the default bindings, sent again, then taken as the saved ones.
        CQelSLEventGenerator::ActionMapUpdateRes(false);
    }
    CQelSLEventGenerator::ActionMapUpdateRes(true);
}

void PacketHandler_GUAfterEffectRemainTimeNfy(const sGU_SKILL_AFTEREFFECT_REMAINING_TIME_NFY& p)
{
    CQelSLEventGenerator::SobAfterEffectRemainTimeNfy(p.dwTimeRemaining);
}

void PacketHandler_GURPIncreaseStartNfy(const sGU_AVATAR_RP_INCREASE_START_NFY&)
{
    CVyrEventGenerator::RPCharge(1, 0);
}

void PacketHandler_GURPDecreaseStartNfy(const sGU_AVATAR_RP_DECREASE_START_NFY&)
{
    CVyrEventGenerator::RPCharge(0, 0);
}

void PacketHandler_GURPIncreaseStopNfy(const sGU_AVATAR_RP_INCREASE_STOP_NFY&)
{
    CVyrEventGenerator::RPCharge(1, 1);
}

void PacketHandler_GUMonsterTransformedNfy(const sGU_MONSTER_TRANSFORMED_NFY& p)
{
    CQelSLEventGenerator::SobMobTransform(p.hSubject, p.newTblidx);
}

void PacketHandler_GUTransformCancelRes(const sGU_TRANSFORM_CANCEL_RES& p)
{
    if (p.wResultCode != kVyrResultOk) {
        Vyr_ShowResult(p.wResultCode, "");
        return;
    }
    sASPECTSTATE none{};
    none.byAspectStateId = ASPECTSTATE_INVALID;
    // The avatar's state keeps the form: what asks whether it is transformed reads it there.
    if (CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar()) {
        sCHARSTATE_BASE state = *avatar->GetServerFullState();
        state.sAspectState = none;
        avatar->SetServerFullState(state);
    }
    CQelSLEventGenerator::SobTransform(CQelSLGlobal::FindAvatarSerial(), none);
}

void PacketHandler_GUCharUpdateLPStatusNfy(const sGU_UPDATE_CHAR_LP_STATUS_NFY& p)
{
    CQelSLEventGenerator::SobUpdateLPStatusNfy(p.hSubject, p.bEmergency != 0);
}

void PacketHandler_GUCharUpdateAP(const sGU_UPDATE_CHAR_AP& p)
{
    if (CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar())
        Logic_SetAp(avatar, p.curAP, p.maxAP);
}

// The combo's last step as the server resolved it: the steps the client still shows end there.
void PacketHandler_GUQZBLastStepChangedNfy(const sGU_QZB_LAST_STEP_CHANGED_NFY& p)
{
    auto* actor = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(p.hSubject));
    if (CQelBeCharData* behaviour = actor ? actor->GetBehaviorData() : nullptr)
        behaviour->sQZBStuff.byStepCount = p.byLastStep;
}

void PacketHandler_GUOstreviaMemberShipNfy(const sCU_OSTREVIAMEMBERIP_NFY&)
{
    CVyrEventGenerator::OstreviaMemberShipNfy();
}

// The power reading: its values go out as the display reads them (offences
// and defences, then the two rates); a refusal closes the display.
void PacketHandler_GSGaugelIndicatorRes(const sGU_GAUGEL_INDICATOR_RES& p)
{
    const auto power = static_cast<std::int32_t>(p.dwPower);
    if (p.wResultCode != kVyrResultOk) {
        CQelSLEventGenerator::GaugelEvent(3, p.hTarget, power, 0, 0, 0, 0, 0, 0);
        Vyr_ShowResult(p.wResultCode, "GU_GAUGEL_INDICATOR_RES");
        return;
    }
    const auto& v = p.awValue;
    CQelSLEventGenerator::GaugelEvent(2, p.hTarget, power, v[0], v[2], v[1], v[3], v[5], v[4]);
}

void PacketHandler_GSQZBRPBallResultDecidedNfy(const sGU_QZB_RP_BALL_RESULT_DECIDED_NFY& p)
{
    const std::uint32_t avatar = CQelSLGlobal::FindAvatarSerial();
    SQelEventQZBRPResult result{p.bAttackerDecided ? p.byAttackerRpBall : -1, p.bTargetDecided ? p.byTargetRpBall : -1,
                                avatar == p.hTarget ? 1 : 0, avatar == p.hAttacker ? 1 : 0};
    RWS::CMsg msg(g_EventQZBRPResult, &result);
    RWS::_SendMsg(msg);
}
