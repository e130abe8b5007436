// The servers' acts on the demo's travel road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

std::vector<Bytes> DemoRoadPeer::AnswerTravel(std::uint16_t opcode, const Bytes& body)
{
    constexpr std::uint32_t kFordBus = 0x9A, kFordBusRow = 9;
    constexpr std::uint8_t kPartyRecall = 24, kProposal = 1;
    constexpr std::uint16_t kAnswerSeconds = 60;
    if (opcode == 0) {
        const std::uint32_t first = kPartyRecall | kProposal << 8 | std::uint32_t{kAnswerSeconds} << 16;
        return {TeleportProposalNfy(first, 0, 0, {0, 0, 0}, u"")};
    }
    if (opcode == UG_TELEPORT_CONFIRM_REQ && body.size() >= 4)
        return {TeleportConfirmRes(kVyrResultOk, body[3], {0, 1})};
    // With the world map open the ford's bus runs east along its line, out of the avatar's sight.
    if (const auto map = Exactly<sUG_WORLD_MAP_STATUS>(body); map && map->bOpen)
        return {BusLocationNfy(kFordBus, kFordBusRow, {3.0f, 385.0f}, {-1.0f, 0.0f})};
    // The stone's saved places; the move to one uses the stone up, which leaves the bags as they were.
    if (Exactly<sUG_QUICK_TELEPORT_LOAD_REQ>(body))
        return {QuickTeleportLoadRes(kVyrResultOk, kSavedPlaces)};
    if (const auto use = Exactly<sUG_QUICK_TELEPORT_USE_REQ>(body); use && use->hItem == kTravelStone)
        return {QuickTeleportUseRes(kVyrResultOk, use->bySlotNum), ItemDelete(kTravelStone, 1, 0),
                ObjectDestroy(kPortalKeeper)};
    if (const auto move = Exactly<sUG_PORTAL_REQ>(body);
        move && m_road == DemoRoad::FreePlay && (move->handle == kPortalKeeper || move->handle == kBoardPortalKeeper))
        return FreePlayPortal(move->byPoint);
    // The move through the portal: the avatar has no kolda for the trip, and the server says so.
    if (const auto move = Exactly<sUG_PORTAL_REQ>(body); move && move->handle == kPortalKeeper)
        return {PortalRes(kGameKoldaNotEnough,
                          move->byPoint < kPortalsReached.size() ? kPortalsReached[move->byPoint] : 0)};
    return {};
}

// The keeper stands ahead of where the avatar jumped and to its right, clear of it in the camera's view.
std::vector<Bytes> DemoRoadPeer::PortalKeeperAhead()
{
    ObjectPlacement keeper{.handle = kPortalKeeper};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const float len = std::hypot(m_jumpedFacing[0], m_jumpedFacing[2]);
        const float fx = len > 0.01f ? m_jumpedFacing[0] / len : 0.0f,
                    fz = len > 0.01f ? m_jumpedFacing[2] / len : 1.0f;
        keeper.position[0] = m_jumpedAt[0] + 6 * fx - 3 * fz;
        keeper.position[1] = m_jumpedAt[1];
        keeper.position[2] = m_jumpedAt[2] + 6 * fz + 3 * fx;
        keeper.direction[0] = -fx;
        keeper.direction[2] = -fz;
    }
    return {PortalInfo(kRegisteredPortals), NpcCreate(keeper, kPortalKeeperRow),
            ItemCreate({.handle = kTravelStone, .tblidx = kTravelStoneRow, .place = 1, .pos = 0}, false)};
}

std::vector<Bytes> DemoRoadPeer::TeleportProposal()
{
    return AnswerTravel(0, {});
}

DemoRoadPeer::Answers DemoRoadPeer::TravelAnswers(std::uint16_t opcode, const Bytes& body)
{
    if (std::vector<Bytes> travel = AnswerTravel(static_cast<std::uint16_t>(opcode), body); !travel.empty())
        return travel;
    return std::nullopt;
}

} // namespace vyr::netpeer
