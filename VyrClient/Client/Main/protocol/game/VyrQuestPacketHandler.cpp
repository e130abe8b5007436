// The game server's side of the avatar's quests: the give-up reply, state
// updates, resets of time-machine quests, forced completion and container
// skips. Replies that come before the client trigger system exists are dropped.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"

namespace vyrquest_detail {

constexpr std::uint8_t kQuestSystem = 0;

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
