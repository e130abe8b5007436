// The game server's side of the avatar's quests: confirmed steps, the
// quest's server-to-client event, sharing, server events, quests the server
// starts, the give-up reply, state updates, resets of time-machine quests,
// forced completion and container skips. Replies that come before the client
// trigger system exists are dropped. Confirmed steps, state updates and
// server events of the player triggers go to their own agency.
// Raises simulation messages only.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLAvatarPartsLink.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTAgency.h"
#include "VyrShared/VyrWire/packets/VyrQuestPackets.h"
#include "core/RwsDebugStream.h"

namespace vyrquest_detail {

constexpr std::uint8_t kQuestSystem = 0, kPCTriggerSystem = 1;

// A reply of a system kind that has no agency here: logged, or asserted when
// the reply names only the two systems.
void NotSupported(std::uint8_t kind, int id, bool assertOthers)
{
    if (assertOthers)
        RWS_ASSERT(false, "The trigger system type miss match");
    else
        CQelTSLog::Log("Not supported trigger system type. Info[%d, %d]. [%s]", id, kind, QelTSLocation().c_str());
}

// The agency of the kind gets the reply.
template <class QUEST, class TRIGGER>
void ToAgency(std::uint8_t kind, int id, bool assertOthers, QUEST toQuests, TRIGGER toTriggers)
{
    if (kind == kQuestSystem) {
        if (CVyrTSCQAgency* quests = API_GetQuestAgency())
            toQuests(*quests);
    } else if (kind == kPCTriggerSystem) {
        if (CVyrTSCTAgency* triggers = API_GetTriggerAgency())
            toTriggers(*triggers);
    } else {
        NotSupported(kind, id, assertOthers);
    }
}

} // namespace vyrquest_detail

void PacketHandler_GUQuestGiveUpRes(const sGU_QUEST_GIVEUP_RES& p)
{
    if (CVyrTSCQAgency* quests = API_GetQuestAgency())
        quests->GU_Avatar_TS_GiveUp_Quest(p.wResultCode, p.tId);
}

void PacketHandler_GUTSUpdateState(const sGU_TS_UPDATE_STATE& p)
{
    vyrquest_detail::ToAgency(
        p.byTsType, p.tId, false,
        [&](CVyrTSCQAgency& quests) { quests.GU_TS_Update_State(p.tId, p.byType, p.wTSState, p.dwParam); },
        [&](CVyrTSCTAgency& triggers) { triggers.GU_TS_Update_State(p.tId, p.byType, p.wTSState, p.dwParam); });
}

void PacketHandler_GUQuestResetNfy(const sGU_QUEST_RESET_NFY& p)
{
    if (CVyrTSCQAgency* quests = API_GetQuestAgency())
        quests->GU_TS_RemoveVURQuest(p.startResetQID, p.endResetQID);
}

void PacketHandler_GUQuestForceCompletion(const sGU_QUEST_FORCED_COMPLETION_NFY& p)
{
    if (CVyrTSCQAgency* quests = API_GetQuestAgency())
        quests->GU_Qeust_Force_Completion(p.questId);
}

void PacketHandler_GUSkipContainer(const sGU_TS_SKIP_CONTAINER& p)
{
    CQelSLEventGenerator::TSSkipContainer(p.tId, p.tcId);
}

void PacketHandler_GUTSConfirmStepRes(const sGU_TS_CONFIRM_STEP_RES& p)
{
    vyrquest_detail::ToAgency(
        p.byTsType, p.tId, true,
        [&](CVyrTSCQAgency& quests) { quests.GU_Avatar_TS_Confirm_Step(p.wResultCode, p.tId, p.tcCurId, p.tcNextId); },
        [&](CVyrTSCTAgency& triggers) {
            triggers.GU_Avatar_TS_Confirm_Step(p.wResultCode, p.tId, p.tcCurId, p.tcNextId);
        });
}

void PacketHandler_GUTSSToCEvtStartNfy(const sGU_QUEST_SVREVT_START_NFY& p)
{
    if (CVyrTSCQAgency* quests = API_GetQuestAgency())
        quests->GU_Avatar_TS_SToC_Event_Start_NFY(p.tId, p.tcId, p.taId);
}

void PacketHandler_GUTSSToCEvtEndNfy(const sGU_QUEST_SVREVT_END_NFY& p)
{
    if (CVyrTSCQAgency* quests = API_GetQuestAgency())
        quests->GU_Avatar_TS_SToC_Event_End_NFY(p.tId, p.tcId, p.taId);
}

static_assert(kSvrEvtVisitType == eSTOC_EVT_DATA_TYPE_VISIT);

void PacketHandler_GUTSSToCEvtUpdateNfy(void* data, int length)
{
    sGU_QUEST_SVREVT_UPDATE_NFY p;
    if (!Vyr_ReadPacket(p, data, length))
        return;
    uSTOC_EVT_UPDATE_DATA update{};
    if (p.uEvtData.bCount)
        update.nCurCount = p.uEvtData.nCurCount;
    else
        update.bCompleted = p.uEvtData.bCompleted;
    if (CVyrTSCQAgency* quests = API_GetQuestAgency())
        quests->GU_Avatar_TS_SToC_Event_Update_NFY(p.tId, p.tcId, p.taId, p.bySvrEvtType, p.bySlot, update);
}

void PacketHandler_GUQuestShareNfy(const sGU_QUEST_SHARE_NFY& p)
{
    if (CVyrTSCQAgency* quests = API_GetQuestAgency())
        quests->GU_Quest_Share_Nfy(p.wResultCode, p.hActor, p.tId);
}

void PacketHandler_GUTSUpdateEventNfy(const sGU_TS_UPDATE_EVENT_NFY& p)
{
    vyrquest_detail::ToAgency(
        p.byTsType, -1, false, [&](CVyrTSCQAgency& quests) { quests.GU_TS_Update_Event_Nfy(p.teid); },
        [&](CVyrTSCTAgency& triggers) { triggers.GU_TS_Update_Event_Nfy(p.teid); });
}

void PacketHandler_GUTSExcuteTrigger(const sGU_TS_EXCUTE_TRIGGER& p)
{
    if (p.byTsType != vyrquest_detail::kQuestSystem)
        vyrquest_detail::NotSupported(p.byTsType, p.tId, false);
    else if (CVyrTSCQAgency* quests = API_GetQuestAgency())
        quests->GU_TS_Excute_Trigger(p.tId);
}
