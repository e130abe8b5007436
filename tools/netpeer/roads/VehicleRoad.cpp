// The servers' acts on the demo's vehicle road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

std::vector<Bytes> DemoRoadPeer::VehicleGiven()
{
    return {ItemCreate({.handle = kDemoCapsule, .tblidx = kCapsuleItem, .place = kMainBag, .pos = kCapsulePos}, false),
            ItemCreate({.handle = kDemoFuel,
                        .tblidx = kFuelItem,
                        .place = kMainBag,
                        .pos = kFuelPos,
                        .durationType = kTimeLimited,
                        .useEndTime = static_cast<std::int64_t>(std::time(nullptr)) + kFuelLeft},
                       false),
            VehicleStartNfy(kDemoAvatar, kDemoCapsule, 0), CharUpdateAspect(kDemoAvatar, kVehicleAspect, kDemoVehicle)};
}

DemoRoadPeer::Answers DemoRoadPeer::RideCancelAnswers(std::uint16_t, const Bytes& body)
{
    // The ride ends on the player's second drive, however long the first took.
    if (Exactly<sUG_VEHICLE_DIRECT_PLAY_CANCEL_NFY>(body))
        m_bRiding = true;
    return std::nullopt;
}

DemoRoadPeer::Answers DemoRoadPeer::RideAnswers(std::uint16_t, const Bytes& body)
{
    const auto step = Exactly<sUG_CHAR_MOVE>(body);
    if (step && m_bRiding && m_iRideDrives < 2) {
        if (step->byMoveKey != 0) {
            m_bRideDriving = true;
            // The vehicle's stunt comes as the first drive gets under way.
            if (!m_bStunted.exchange(true))
                return Replies{VehicleStuntNfy(kDemoAvatar)};
        } else if (m_bRideDriving.exchange(false)) {
            ++m_iRideDrives;
        }
    }
    // The fuel offered from the bag is taken; the panel's exit ends the ride, the capsule and fuel going with it.
    if (const auto fuel = Exactly<sUG_VEHICLE_FUEL_INSERT_REQ>(body); fuel && m_bRiding)
        return Replies{VehicleFuelInsertRes(kVyrResultOk, kDemoFuel)};
    if (Exactly<sUG_VEHICLE_END_REQ>(body) && m_bRiding.exchange(false)) {
        // The bags' road keeps its capsule: the ride's end only frees its slot.
        if (m_bBagsRide.exchange(false))
            return Replies{VehicleEndRes(kVyrResultOk), CharUpdateAspect(kDemoAvatar, kAspectsEnd)};
        m_bSceneArmed = Plays(DemoRoad::Scene);
        return Replies{VehicleEndRes(kVyrResultOk), CharUpdateAspect(kDemoAvatar, kAspectsEnd),
                       ItemDelete(kDemoFuel, kMainBag, kFuelPos), ItemDelete(kDemoCapsule, kMainBag, kCapsulePos)};
    }
    return std::nullopt;
}

} // namespace vyr::netpeer
