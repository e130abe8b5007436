// The game server's ways of getting about: the avatar's registered portals
// and travel through them, boarding and leaving buses and where the buses
// are, teleport proposals from others, and the world's dynamic objects.
// Raises simulation messages for what the simulation keeps and client
// events for what only the windows show.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrReplyResult.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Direction.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "shared/text/VyrText.h"
#include "VyrShared/VyrWire/packets/VyrTravelPackets.h"
#include "VyrShared/VyrWire/records/VyrPacketHeadRecords.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrClient/Client/Main/base/events/VyrTravelEventDef.h"

#include <algorithm>
#include <string>

namespace vyrtravelpackethandler_detail {

constexpr std::uint32_t kNone = 0xFFFFFFFF;
constexpr std::uint8_t kBusLocation = 0, kBusErased = 1, kBusResetAll = 2;
// The NPC table has no fare column: the boarding notice names none.
constexpr std::uint32_t kBusFare = 0;

} // namespace vyrtravelpackethandler_detail

using namespace vyrtravelpackethandler_detail;

void PacketHandler_GUPortalInfoRes(const sGU_PORTAL_INFO& p)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    if (!global)
        return;
    std::uint8_t* list = global->GetAvatarInfo()->abyRegisteredPortal;
    std::fill_n(list, VYR_MAX_REGISTERED_PORTAL, kNoPortal);
    const std::size_t count = std::min(p.aPortalID.size(), std::size_t{VYR_MAX_REGISTERED_PORTAL});
    std::copy_n(p.aPortalID.begin(), count, list);
}

void PacketHandler_GUPortalAddRes(const sGU_PORTAL_ADD_RES& p)
{
    CQelSLEventGenerator::PortalAddRes(p.portalID);
}

void PacketHandler_GUPortalRes(const sGU_PORTAL_RES& p)
{
    CQelSLEventGenerator::PortalRes(p.portalID);
}

void PacketHandler_GURideOnBusRes(const sGU_RIDE_ON_BUS_RES& p)
{
    if (p.wResultCode != kVyrResultOk) {
        Vyr_ShowResult(p.wResultCode, "");
        return;
    }
    if (Logic_GetNPCDataFromSob(p.hTarget))
        CQelSLEventGenerator::FormatSysMsg(kNone, "DST_BUS_SUCCESS_GET_ON", 0, kBusFare);
}

// A failure shows only a result that has a text of its own.
void PacketHandler_GURideOffBusRes(const CVyrResultReply<GU_RIDE_OFF_BUS_RES>& p)
{
    if (p.wResultCode != kVyrResultOk)
        Vyr_ShowResult(p.wResultCode, "");
}

void PacketHandler_GUBusLocationNfy(const sGU_BUS_LOCATION_NFY& p)
{
    const RwV3d first{p.fCurLocX, 0.0f, p.fCurLocZ};
    const RwV3d second{p.fCurDirX, 0.0f, p.fCurDirZ};
    CQelSLEventGenerator::BusMove(kBusLocation, p.hSubject, p.tblidxBus, &first, &second);
}

void PacketHandler_GUBusLocationErasedNfy(const sGU_BUS_LOCATION_ERASED_NFY& p)
{
    CQelSLEventGenerator::BusMove(kBusErased, p.hSubject, kNone, nullptr, nullptr);
}

void PacketHandler_GUBusLocationResetAllNfy(const sGU_BUS_LOCATION_RESET_ALL_NFY&)
{
    CQelSLEventGenerator::BusMove(kBusResetAll, kNone, kNone, nullptr, nullptr);
}

void PacketHandler_GUTeleportProposalNfy(const sGU_TELEPORT_PROPOSAL_NFY& p)
{
    SVyrEventTeleportProposalNfy proposal{};
    proposal.uiValue1 = p.dwValue1;
    proposal.uiValue2 = p.dwValue2;
    proposal.byValue = p.byKind;
    std::copy(p.abyKindTail.bytes.begin(), p.abyKindTail.bytes.end(), proposal.abyValueTail);
    const std::wstring text = vyr_text::a_wstring(p.awchName.units.data(), kTeleportProposalNameUnits);
    // The event's name holds 16 characters and its end.
    const std::size_t kept = std::min(text.size(), kTeleportProposalNameUnits - 1);
    std::copy_n(text.begin(), kept, proposal.awcName);
    CVyrEventGenerator::TeleportProposalNfy(&proposal);
}

void PacketHandler_GUTeleportConfirmRes(const sGU_TELEPORT_CONFIRM_RES& p)
{
    SVyrEventTeleportConfirmRes confirm{};
    confirm.wResultCode = p.wResultCode;
    confirm.byValue = p.byValue;
    std::copy(p.abyReplyTail.bytes.begin(), p.abyReplyTail.bytes.end(), confirm.abyReplyTail);
    CVyrEventGenerator::TeleportConfirmRes(&confirm);
}

// The dynamic object reads the brief and the state's bytes as they came.
void PacketHandler_GUDynamicObjectUpdateState(void* data, int length)
{
    sGU_DYNAMIC_OBJECT_UPDATE_STATE p;
    if (!Vyr_ReadPacket(p, data, length))
        return;
    CQelSLEventGenerator::DynamicObjectUpdateState(
        p.handle, reinterpret_cast<const sDYNAMIC_OBJECT_BRIEF*>(p.dynamicObjBrief.bytes.data()),
        reinterpret_cast<const sDYNAMIC_OBJECT_STATE*>(p.dynamicObjState.bytes.data()));
}
