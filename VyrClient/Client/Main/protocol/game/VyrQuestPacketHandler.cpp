// The game server's side of the avatar's quests: confirmed steps, the
// quest's server-to-client event, sharing, server events, quests the server
// starts, the give-up reply, state updates, resets of time-machine quests,
// forced completion and container skips. Replies that come before the client
// trigger system exists are dropped. Confirmed steps, state updates and
// server events of the player triggers go to their own agency.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLAvatarPartsLink.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTAgency.h"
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

void PacketHandler_GUQuestGiveUpRes(void* data, int)
{
    if (CVyrTSCQAgency* quests = API_GetQuestAgency())
        quests->GU_Avatar_TS_GiveUp_Quest(Vyr_Read<std::uint16_t>(data, 4), Vyr_Read<std::uint16_t>(data, 2));
}

void PacketHandler_GUTSUpdateState(void* data, int)
{
    const auto id = Vyr_Read<std::uint16_t>(data, 3);
    const auto type = Vyr_Read<std::uint8_t>(data, 5);
    const auto bits = Vyr_Read<std::uint16_t>(data, 6);
    const auto param = Vyr_Read<std::uint32_t>(data, 8);
    vyrquest_detail::ToAgency(
        Vyr_Read<std::uint8_t>(data, 2), id, false,
        [&](CVyrTSCQAgency& quests) { quests.GU_TS_Update_State(id, type, bits, param); },
        [&](CVyrTSCTAgency& triggers) { triggers.GU_TS_Update_State(id, type, bits, param); });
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
    const auto result = Vyr_Read<std::uint16_t>(data, 3);
    const auto id = Vyr_Read<std::uint16_t>(data, 5);
    const auto current = Vyr_Read<std::uint8_t>(data, 7);
    const auto next = Vyr_Read<std::uint8_t>(data, 8);
    vyrquest_detail::ToAgency(
        Vyr_Read<std::uint8_t>(data, 2), id, true,
        [&](CVyrTSCQAgency& quests) { quests.GU_Avatar_TS_Confirm_Step(result, id, current, next); },
        [&](CVyrTSCTAgency& triggers) { triggers.GU_Avatar_TS_Confirm_Step(result, id, current, next); });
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
    vyrquest_detail::ToAgency(
        Vyr_Read<std::uint8_t>(data, 2), -1, false,
        [&](CVyrTSCQAgency& quests) { quests.GU_TS_Update_Event_Nfy(event); },
        [&](CVyrTSCTAgency& triggers) { triggers.GU_TS_Update_Event_Nfy(event); });
}

void PacketHandler_GUTSExcuteTrigger(void* data, int)
{
    const auto kind = Vyr_Read<std::uint8_t>(data, 2);
    const auto id = Vyr_Read<std::uint16_t>(data, 3);
    if (kind != vyrquest_detail::kQuestSystem)
        vyrquest_detail::NotSupported(kind, id, false);
    else if (CVyrTSCQAgency* quests = API_GetQuestAgency())
        quests->GU_TS_Excute_Trigger(id);
}
