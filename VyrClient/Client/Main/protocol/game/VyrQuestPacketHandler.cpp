// The game server's side of the avatar's quests: confirmed steps, the
// quest's server-to-client event, sharing, server events, quests the server
// starts, the give-up reply, state updates, resets of time-machine quests,
// forced completion and container skips. Replies that come before the client
// trigger system exists are dropped; the player triggers' agency takes none
// of them yet.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"
#include "core/RwsDebugStream.h"

namespace vyrquest_detail {

constexpr std::uint8_t kQuestSystem = 0, kPCTriggerSystem = 1;

// The quest agency for a reply of this trigger system kind; the others are
// logged, or asserted when the reply names only the two systems.
CVyrTSCQAgency* QuestsOfKind(std::uint8_t kind, int id, bool assertOthers = false)
{
    if (kind == kPCTriggerSystem || (kind != kQuestSystem && !assertOthers))
        CQelTSLog::Log("Not supported trigger system type. Info[%d, %d]. [%s]", id, kind, QelTSLocation().c_str());
    else if (kind != kQuestSystem)
        RWS_ASSERT(false, "The trigger system type miss match");
    return kind == kQuestSystem ? API_GetQuestAgency() : nullptr;
}

} // namespace vyrquest_detail

void PacketHandler_GUQuestGiveUpRes(void* data, int)
{
    if (CVyrTSCQAgency* quests = API_GetQuestAgency())
        quests->GU_Avatar_TS_GiveUp_Quest(Vyr_Read<std::uint16_t>(data, 4), Vyr_Read<std::uint16_t>(data, 2));
}

// The player triggers' agency takes no server state yet: only the quests' kind is carried.
void PacketHandler_GUTSUpdateState(void* data, int)
{
    const auto kind = Vyr_Read<std::uint8_t>(data, 2);
    const auto id = Vyr_Read<std::uint16_t>(data, 3);
    if (kind != vyrquest_detail::kQuestSystem) {
        CQelTSLog::Log("Not supported trigger system type. Info[%d, %d]. [%s]", id, kind, QelTSLocation().c_str());
        return;
    }
    if (CVyrTSCQAgency* quests = API_GetQuestAgency())
        quests->GU_TS_Update_State(id, Vyr_Read<std::uint8_t>(data, 5), Vyr_Read<std::uint16_t>(data, 6),
                                   Vyr_Read<std::uint32_t>(data, 8));
}

void PacketHandler_GUQuestResetNfy(void* data, int)
{
    if (CVyrTSCQAgency* quests = API_GetQuestAgency())
        quests->GU_TS_RemoveVURQuest(Vyr_Read<std::uint16_t>(data, 2), Vyr_Read<std::uint16_t>(data, 4));
}

void PacketHandler_GUQuestForceCompletion(void* data, int)
{
    if (CVyrTSCQAgency* quests = API_GetQuestAgency())
        quests->GU_Qeust_Force_Completion(Vyr_Read<std::uint16_t>(data, 2));
}

void PacketHandler_GUSkipContainer(void* data, int)
{
    CQelSLEventGenerator::TSSkipContainer(Vyr_Read<std::uint16_t>(data, 2), Vyr_Read<std::uint8_t>(data, 4));
}

void PacketHandler_GUTSConfirmStepRes(void* data, int)
{
    const auto id = Vyr_Read<std::uint16_t>(data, 5);
    if (CVyrTSCQAgency* quests = vyrquest_detail::QuestsOfKind(Vyr_Read<std::uint8_t>(data, 2), id, true))
        quests->GU_Avatar_TS_Confirm_Step(Vyr_Read<std::uint16_t>(data, 3), id, Vyr_Read<std::uint8_t>(data, 7),
                                          Vyr_Read<std::uint8_t>(data, 8));
}

void PacketHandler_GUTSSToCEvtStartNfy(void* data, int)
{
    if (CVyrTSCQAgency* quests = API_GetQuestAgency())
        quests->GU_Avatar_TS_SToC_Event_Start_NFY(Vyr_Read<std::uint16_t>(data, 2), Vyr_Read<std::uint8_t>(data, 4),
                                                  Vyr_Read<std::uint8_t>(data, 5));
}

void PacketHandler_GUTSSToCEvtEndNfy(void* data, int)
{
    if (CVyrTSCQAgency* quests = API_GetQuestAgency())
        quests->GU_Avatar_TS_SToC_Event_End_NFY(Vyr_Read<std::uint16_t>(data, 2), Vyr_Read<std::uint8_t>(data, 4),
                                                Vyr_Read<std::uint8_t>(data, 5));
}

// A count fills four bytes, a visit's flag one.
void PacketHandler_GUTSSToCEvtUpdateNfy(void* data, int size)
{
    uSTOC_EVT_UPDATE_DATA update{};
    if (size >= 12)
        update.nCurCount = Vyr_Read<std::uint32_t>(data, 8);
    else
        update.bCompleted = Vyr_Read<std::uint8_t>(data, 8);
    if (CVyrTSCQAgency* quests = API_GetQuestAgency())
        quests->GU_Avatar_TS_SToC_Event_Update_NFY(Vyr_Read<std::uint16_t>(data, 2), Vyr_Read<std::uint8_t>(data, 4),
                                                   Vyr_Read<std::uint8_t>(data, 5), Vyr_Read<std::uint8_t>(data, 6),
                                                   Vyr_Read<std::uint8_t>(data, 7), update);
}

void PacketHandler_GUQuestShareNfy(void* data, int)
{
    if (CVyrTSCQAgency* quests = API_GetQuestAgency())
        quests->GU_Quest_Share_Nfy(Vyr_Read<std::uint16_t>(data, 2), Vyr_Read<std::uint32_t>(data, 6),
                                   Vyr_Read<std::uint16_t>(data, 4));
}

void PacketHandler_GUTSUpdateEventNfy(void* data, int)
{
    const auto event = Vyr_Read<std::uint32_t>(data, 3);
    if (CVyrTSCQAgency* quests = vyrquest_detail::QuestsOfKind(Vyr_Read<std::uint8_t>(data, 2), -1))
        quests->GU_TS_Update_Event_Nfy(event);
}

void PacketHandler_GUTSExcuteTrigger(void* data, int)
{
    const auto id = Vyr_Read<std::uint16_t>(data, 3);
    if (CVyrTSCQAgency* quests = vyrquest_detail::QuestsOfKind(Vyr_Read<std::uint8_t>(data, 2), id))
        quests->GU_TS_Excute_Trigger(id);
}
