// The game server's ways of getting about: the avatar's registered portals
// and travel through them, boarding and leaving buses and where the buses
// are, teleport proposals from others, and the world's dynamic objects.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/logic/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/logic/events/VyrEventDef.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "shared/text/VyrText.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace vyrtravelpackethandler_detail {

constexpr std::uint32_t kNone = 0xFFFFFFFF;
constexpr std::uint8_t kBusLocation = 0, kBusErased = 1, kBusResetAll = 2;
constexpr std::size_t kNameUnits = 17;
// The NPC table has no fare column: the boarding notice names none.
constexpr std::uint32_t kBusFare = 0;

} // namespace vyrtravelpackethandler_detail

using namespace vyrtravelpackethandler_detail;

void PacketHandler_GUPortalInfoRes(void* data, int length)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    if (!global)
        return;
    std::uint8_t* list = global->GetAvatarInfo()->abyRegisteredPortal;
    std::fill_n(list, VYR_MAX_REGISTERED_PORTAL, kNoPortal);
    const std::size_t present = length > 3 ? static_cast<std::size_t>(length) - 3 : 0;
    const std::size_t count =
        std::min({std::size_t{Vyr_Read<std::uint8_t>(data, 2)}, present, std::size_t{VYR_MAX_REGISTERED_PORTAL}});
    std::memcpy(list, static_cast<const std::uint8_t*>(data) + 3, count);
}

void PacketHandler_GUPortalAddRes(void* data, int)
{
    if (Vyr_ReplyFailed(data, 5497, "GU_PORTAL_ADD_RES"))
        return;
    CQelSLEventGenerator::PortalAddRes(Vyr_Read<std::uint8_t>(data, 8));
}

void PacketHandler_GUPortalRes(void* data, int)
{
    if (Vyr_ReplyFailed(data, 5498, "GU_PORTAL_RES"))
        return;
    CQelSLEventGenerator::PortalRes(Vyr_Read<std::uint8_t>(data, 8));
}

void PacketHandler_GURideOnBusRes(void* data, int)
{
    Vyr_UnlockReply(5522);
    const std::uint16_t result = Vyr_Read<std::uint16_t>(data, 6);
    if (result != 500) {
        Vyr_ShowResult(result, "");
        return;
    }
    if (Logic_GetNPCDataFromSob(Vyr_Read<std::uint32_t>(data, 2)))
        CQelSLEventGenerator::FormatSysMsg(kNone, "DST_BUS_SUCCESS_GET_ON", 0, kBusFare);
}

void PacketHandler_GURideOffBusRes(void* data, int)
{
    Vyr_ReplyFailed(data, 5523, "");
}

void PacketHandler_GUBusLocationNfy(void* data, int)
{
    const RwV3d first{Vyr_Read<float>(data, 10), 0.0f, Vyr_Read<float>(data, 14)};
    const RwV3d second{Vyr_Read<float>(data, 18), 0.0f, Vyr_Read<float>(data, 22)};
    CQelSLEventGenerator::BusMove(kBusLocation, Vyr_Read<std::uint32_t>(data, 2), Vyr_Read<std::uint32_t>(data, 6),
                                  &first, &second);
}

void PacketHandler_GUBusLocationErasedNfy(void* data, int)
{
    CQelSLEventGenerator::BusMove(kBusErased, Vyr_Read<std::uint32_t>(data, 2), kNone, nullptr, nullptr);
}

void PacketHandler_GUBusLocationResetAllNfy(void*, int)
{
    CQelSLEventGenerator::BusMove(kBusResetAll, kNone, kNone, nullptr, nullptr);
}

void PacketHandler_GUTeleportProposalNfy(void* data, int)
{
    SVyrEventTeleportProposalNfy proposal{};
    proposal.uiValue1 = Vyr_Read<std::uint32_t>(data, 2);
    proposal.uiValue2 = Vyr_Read<std::uint32_t>(data, 6);
    proposal.byValue = Vyr_Read<std::uint8_t>(data, 10);
    std::memcpy(proposal.abyValueTail, static_cast<const std::uint8_t*>(data) + 11, sizeof proposal.abyValueTail);
    char16_t name[kNameUnits + 1] = {};
    std::memcpy(name, static_cast<const std::uint8_t*>(data) + 14, kNameUnits * sizeof(char16_t));
    const std::wstring text = vyr_text::a_wstring(name, kNameUnits);
    // The event's name holds 16 characters and its end.
    const std::size_t kept = std::min(text.size(), kNameUnits - 1);
    std::copy_n(text.begin(), kept, proposal.awcName);
    CVyrEventGenerator::TeleportProposalNfy(&proposal);
}

void PacketHandler_GUTeleportConfirmRes(void* data, int)
{
    Vyr_UnlockReply(5377);
    SVyrEventTeleportConfirmRes confirm{};
    confirm.wResultCode = Vyr_Read<std::uint16_t>(data, 2);
    confirm.byValue = Vyr_Read<std::uint8_t>(data, 4);
    std::memcpy(confirm.abyReplyTail, static_cast<const std::uint8_t*>(data) + 5, sizeof confirm.abyReplyTail);
    CVyrEventGenerator::TeleportConfirmRes(&confirm);
}

// The brief and the state stay in the packet: the dynamic object reads them.
void PacketHandler_GUDynamicObjectUpdateState(void* data, int)
{
    auto* bytes = static_cast<std::uint8_t*>(data);
    CQelSLEventGenerator::DynamicObjectUpdateState(Vyr_Read<std::uint32_t>(data, 2),
                                                   reinterpret_cast<const sDYNAMIC_OBJECT_BRIEF*>(bytes + 6),
                                                   reinterpret_cast<const sDYNAMIC_OBJECT_STATE*>(bytes + 15));
}
