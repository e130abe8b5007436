// The game server's time-machine quest replies and notices: entry, the
// start's direction script, the start, leaving members, rewards, the
// counters and the quest's game state.
// Raises simulation messages only.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrReplyResult.h"

#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Lib/QelSimulation/camera/QelSLLua.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptVUR.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLTMQ.h"
#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelWorldConceptTutorial.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCMain.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTAgency.h"
#include "core/RwsDebugStream.h"
#include "shared/lua/QelLuaState.h"
#include "shared/tables/DirectionLinkTable.h"
#include "shared/tables/TimeQuestTable.h"
#include "VyrShared/VyrWire/packets/VyrDungeonEntryPackets.h"
#include "VyrShared/VyrWire/packets/VyrTimeQuestPackets.h"
#include "VyrShared/VyrWire/records/VyrPacketHeadRecords.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrOpcode.h"

#include <string>

namespace vyrtimequest_detail {

constexpr unsigned int kFirstGrade = 0x10000;

} // namespace vyrtimequest_detail

namespace tq = vyrtimequest_detail;

void PacketHandler_GUTimeQuest_Enter_Res(const sGU_TIMEQUEST_ENTER_RES&)
{
    CQelSLEventGenerator::SLTMQEnterRes();
}

// The start's direction: the link's script function.
// Departure [direction-link-name-checked]: the function runs only when its name from the table is a plain
// Lua name, so a table entry never becomes code of its own; any other name is logged and runs nothing.
void PacketHandler_GUTimeQuest_EnterDirection_Nfy(const sGU_TIMEQUEST_ENTER_DIRECTION_NFY& p)
{
    const auto* quest = SLFindTableRecord<sTIMEQUEST_TBLDAT>(CTableContainer::TABLE_TIMEQUEST, p.tmqTblidx);
    if (!quest) {
        RWS_WARNING(false, "PacketHandler_GUTimeQuest_EnterDirection_Nfy, no time quest record : " << p.tmqTblidx);
        return;
    }
    const auto* link = SLFindTableRecord<sDIRECTION_LINK_TBLDAT>(CTableContainer::TABLE_DIRECTION_LINK,
                                                                 quest->startCharacterDirection);
    if (!link) {
        RWS_WARNING(false, "PacketHandler_GUTimeQuest_EnterDirection_Nfy, no direction link record : "
                               << quest->startCharacterDirection);
        return;
    }
    RWS_WARNING(false, "pLinkTblData->szNote: " << link->szNote);
    CQelLuaState* lua = GetLuaState();
    if (!lua || !CQelLuaState::IsIdentifier(link->szFunction_Name)) {
        RWS_WARNING(false, "the direction link's function is not a Lua name: " << link->szFunction_Name);
        return;
    }
    lua->RunString((std::string(link->szFunction_Name) + "()").c_str());
}

// A notice: no request of the client's waits for it, so no lock is freed.
void PacketHandler_GUTimeQuest_Start_Nfy(const CVyrResultReply<GU_TIMEQUEST_START_NFY>& p)
{
    if (p.wResultCode != kVyrResultOk)
        Vyr_ShowResult(p.wResultCode, Vyr_OpcodeName(GU_TIMEQUEST_START_NFY));
}

void PacketHandler_GUTimeQuest_Start_Exception_Nfy(const sGU_TIMEQUEST_START_EXCEPTION_NFY& p)
{
    Vyr_ShowResult(p.wResultCode, Vyr_OpcodeName(GU_TIMEQUEST_START_EXCEPTION_NFY));
}

// Who left: without a handle the avatar itself, told by the result; otherwise
// a member of the party the avatar plays the quest with, told by name.
void PacketHandler_GUTimeQuest_Leave_Nfy(const sGU_TIMEQUEST_LEAVE_NFY& p)
{
    if (p.wResultCode == kVyrResultOk)
        return;
    const std::uint32_t member = p.handle;
    if (member == 0xFFFFFFFF) {
        Vyr_ShowResult(p.wResultCode, Vyr_OpcodeName(GU_TIMEQUEST_LEAVE_NFY));
        return;
    }
    const CQelParty* party = Avatar_Party();
    const sPartyMember* leaving = party ? party->GetMember(member) : nullptr;
    if (!leaving) {
        RWS_WARNING(false, "PacketHandler_GUTimeQuest_Leave_Nfy: no member " << member << " in the party");
        return;
    }
    CQelSLEventGenerator::FormatSysMsg(0xFFFFFFFF, "DST_VUR_BALLOON_LEAVE_MEMVER", 0, leaving->wszMemberName);
}

void PacketHandler_GUTimeQuest_Countdown_Nfy(const sGU_TIMEQUEST_COUNTDOWN_NFY& p)
{
    CQelSLEventGenerator::SLTMQEvent(0, 0xFFFFFFFF, p.bCountDown, nullptr);
}

// The reward's two flags and its value; its trigger event goes to the
// avatar's quest (kind 0) or player-trigger (kind 1) agency.
void PacketHandler_GUTimeQuest_Reward_Nfy(const sGU_TIMEQUEST_REWARD_NFY& p)
{
    const std::uint8_t flags = p.byFlags;
    CQelSLEventGenerator::SLTMQEvent(8, 0xFFFFFFFF, flags & 1u, nullptr);
    CQelSLEventGenerator::SLTMQEvent(9, 0xFFFFFFFF, (flags >> 1) & 1u, nullptr);
    CQelSLEventGenerator::SLTMQNotify(10, p.dwValue);
    const std::uint8_t kind = p.byTriggerType;
    const std::uint32_t event = p.teid;
    if (kind == 0) {
        if (CVyrTSCQAgency* quests = API_GetQuestAgency())
            quests->GU_TS_Update_Event_Nfy(event);
    } else if (kind == 1) {
        if (CVyrTSCTAgency* triggers = API_GetTriggerAgency())
            triggers->GU_TS_Update_Event_Nfy(event);
    } else {
        RWS_WARNING(false, "Not supported trigger type " << int{kind});
    }
}

void PacketHandler_GUTimeQuest_Infomation_Nfy(const sGU_TIMEQUEST_INFORMATION_NFY& p)
{
    CQelSLEventGenerator::SLTMQNotify(2, p.byInfoType);
}

void PacketHandler_GUTimeQuest_GameState(const sGU_TIMEQUEST_UPDATE_GAME_STATE& p)
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    CQelWorldConceptController* controller = concepts ? concepts->FindGradeExtController(tq::kFirstGrade) : nullptr;
    if (!controller) {
        RWS_WARNING(false, "PacketHandler_GUTimeQuest_GameState, Wrong first grade world concept");
        return;
    }
    const std::uint8_t state = p.byGameState;
    if (auto* vur = dynamic_cast<CQelWorldConceptVUR*>(controller)) {
        if (CQelVUR* run = Avatar_VUR())
            run->SetStage(p.byStage);
        vur->SetVURState(state);
    } else if (auto* tutorial = dynamic_cast<CQelWorldConceptTutorial*>(controller))
        tutorial->SetVURState(state);
    else
        RWS_WARNING(false, "PacketHandler_GUTimeQuest_GameState, wrong world concept : "
                               << static_cast<unsigned int>(controller->GetConceptType()));
}

void PacketHandler_GUTimeQuest_CouponCount(const sGU_TIMEQUEST_UPDATE_COUPON_COUNT& p)
{
    CQelSLEventGenerator::SLTMQEvent(3, 0xFFFFFFFF, p.byCouponCount, nullptr);
}

void PacketHandler_GUTimeQuest_VURPoint(const sGU_TIMEQUEST_UPDATE_VUR_POINT& p)
{
    CQelSLEventGenerator::SLTMQEvent(4, 0xFFFFFFFF, p.wVURPoint, nullptr);
}

void PacketHandler_GUTimeQuest_GameTime(const sGU_TIMEQUEST_UPDATE_GAME_TIME& p)
{
    CQelSLEventGenerator::SLTMQEvent(5, 0xFFFFFFFF, p.dwGameTime, nullptr);
}
