// The ramp, hover, heading, tilt, animation, water and checks every
// vehicle move shares.
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBehaviorVehicleMoveBase.h"

#include "VyrClient/Lib/QelSimulation/objects/rules/QelSLLogicCollision.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobVehicle.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLEvent.h"

#include <algorithm>
#include <cmath>

namespace vehiclemovebase_detail {

// Lengths up to this count as zero.
constexpr float kTiny = 0.0001f;
// Without this actor flag, Collide accepts the wanted position as it is.
constexpr std::uint32_t kCollisionFlag = 0x800;
// Without this actor flag, FallCheck does not start a fall.
constexpr std::uint32_t kFallCheckFlag = 0x400000;
// Set in the move result to record that the vehicle went over an edge.
constexpr std::uint8_t kLeftGround = 0x2;
constexpr std::uint8_t kBackward = 2;
constexpr const char* kSmoke = "GME_Vehicle_RunSmoke";
constexpr const char* kSpray = "GME_Vehicle_RunSpray";

// A vector with no horizontal length gives the z axis, so callers can rely on a unit heading.
RwV3d FlatUnit(RwV3d v)
{
    v.y = 0.0f;
    const float length = std::sqrt(v.x * v.x + v.z * v.z);
    return length <= kTiny ? RwV3d{0.0f, 0.0f, 1.0f} : RwV3d{v.x / length, 0.0f, v.z / length};
}

float Distance(RwV3d a, RwV3d b)
{
    const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The pointer is compared with the proxy's list and not followed, so an effect the proxy has
// already dropped is left alone.
bool HasEffect(CQelSobProxy* proxy, CQelPLEntity* effect)
{
    if (!proxy || !effect)
        return false;
    const auto& kept = proxy->GetChildEffects();
    return std::find(kept.begin(), kept.end(), effect) != kept.end();
}

} // namespace vehiclemovebase_detail

CQelBehaviorVehicleMoveBase::CQelBehaviorVehicleMoveBase()
{
    SetBehaviorIdentity(kBehaviorId, "Behavior_VehicleMove");
}

CQelBehaviorVehicleMoveBase::~CQelBehaviorVehicleMoveBase()
{
    // This can run after Exit has already released everything, so Release has to stand a second
    // call; the effect pointers are null by then.
    Release();
}

void CQelBehaviorVehicleMoveBase::Release()
{
    // State 2 is neither ground nor water, so the next CheckSwimming creates a fresh effect.
    m_byWaterState = 2;
    DestroyRunSmokeEffect();
    DestroyRunSprayEffect();
    DetachPlayer();
}

CQelSobVehicle* CQelBehaviorVehicleMoveBase::Vehicle() const
{
    return dynamic_cast<CQelSobVehicle*>(m_pActor);
}

// Top speed comes from the driver, or from the vehicle itself when no driver is found. Clearing
// the stopped flag lets Update move the vehicle again.
void CQelBehaviorVehicleMoveBase::ResetSpeed()
{
    CQelSobActor* driver = GetDriver();
    const float run = Logic_GetFrontRunSpeed(driver ? driver : m_pActor);
    m_fRampTime = 0.0f;
    m_fRampStart = m_fRampAccel = m_fMaxSpeed = m_fPrevSpeed = m_fCurrSpeed = run;
    m_bStopped = 0;
}

// Keeping the old speed as the previous one makes UpdateAnim see a drop, for example from 8 to 0,
// and choose the stop animation.
void CQelBehaviorVehicleMoveBase::Stop()
{
    m_bStopped = 1;
    m_fPrevSpeed = m_fCurrSpeed;
    m_fCurrSpeed = 0.0f;
}

void CQelBehaviorVehicleMoveBase::Enter()
{
    // The driver is attached first, because ResetSpeed and SetServerSyncPosition both look it up.
    AttachPlayer(m_pActor->GetOwnerID(), m_pActor->GetSerialID());
    if (const CQelBeCharData* data = m_pActor->GetBehaviorData())
        m_sMoveStuff = data->sMoveStuff;
    ResetSpeed();
    m_vStuckCheckPos = m_pActor->GetPosition();
    SetServerSyncPosition(m_sMoveStuff.vCurrLoc);
}

void CQelBehaviorVehicleMoveBase::Exit()
{
    Release();
}

int CQelBehaviorVehicleMoveBase::HandleEvents(RWS::CMsg& msg)
{
    UpdateEvent(msg);
    // Only the end of the stop animation finishes the move; until then a stopped vehicle stays in
    // this behavior and new data can set it going again.
    if (msg.Id == g_EventAnimEnd && msg.pData &&
        static_cast<const SQelEventAnimEnd*>(msg.pData)->uiAnimKey == VEHICLE_STOP)
        SetFinish(1);
    return 1;
}

void CQelBehaviorVehicleMoveBase::UpdateData()
{
    if (const CQelBeCharData* data = m_pActor->GetBehaviorData())
        m_sMoveStuff = data->sMoveStuff;
    // A moving vehicle keeps its ramp and running correction when new data arrives; only a stopped
    // one starts over.
    if (m_bStopped) {
        ResetSpeed();
        SetServerSyncPosition(m_sMoveStuff.vCurrLoc);
    }
}

void CQelBehaviorVehicleMoveBase::UpdateVelocity(float elapsed)
{
    if (m_bStopped)
        return;
    m_fRampTime += elapsed;
    m_fPrevSpeed = m_fCurrSpeed;
    const float t = m_fRampTime;
    // With a run speed of 8, half a second gives 0.5 * (8 + 0.5 * 8 * 0.25) = 4.5, and after 0.8
    // seconds the result is above 8 and is capped.
    float speed = t * (m_fRampStart + 0.5f * m_fRampAccel * t * t);
    // Halved before the cap, so water makes the ramp slower but leaves the top speed as it is.
    if (m_byWaterState == 1)
        speed *= 0.5f;
    m_fCurrSpeed = std::min(speed, m_fMaxSpeed);
}

// Turns by moving along the straight line between the two unit headings and scaling the result
// back to length 1. Height is ignored on both sides.
RwV3d CQelBehaviorVehicleMoveBase::UpdateActorDir(float elapsed, RwV3d current, RwV3d wanted)
{
    namespace d = vehiclemovebase_detail;
    current = d::FlatUnit(current);
    wanted = d::FlatUnit(wanted);
    const RwV3d chord{wanted.x - current.x, 0.0f, wanted.z - current.z};
    const float length = std::sqrt(chord.x * chord.x + chord.z * chord.z);
    const float step = m_fTurnRate * elapsed;
    // When the step covers what is left, the wanted heading is returned exactly, so the turn
    // cannot swing past it.
    if (length <= d::kTiny || length - step < d::kTiny)
        return wanted;
    return d::FlatUnit({current.x + chord.x / length * step, 0.0f, current.z + chord.z / length * step});
}

RwV3d CQelBehaviorVehicleMoveBase::UpdateActorSlop(float elapsed, RwV3d heading, RwV3d position, float previousTilt,
                                                   RwV3d& slopePosition)
{
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    const float reach = proxy ? proxy->GetPLEntityDepth() / 3.0f : 0.0f;
    // Slope and position start as the plain heading and point, which stand wherever the call below
    // leaves them unchanged.
    RwV3d slope = heading;
    slopePosition = position;
    Logic_GetWorldSlopForVehicle(m_pActor, position, heading, reach, slopePosition, slope, 10.0f, 10.0f);
    // Closes a share of the gap each frame: from 0 towards 0.4, with rate times elapsed at 0.25,
    // the tilt becomes 0.1.
    float y = previousTilt + (slope.y - previousTilt) * m_fTiltRate * elapsed;
    // Eased towards the slope, never past it.
    if ((slope.y >= previousTilt && y > slope.y + vehiclemovebase_detail::kTiny) ||
        (slope.y < previousTilt && y < slope.y - vehiclemovebase_detail::kTiny))
        y = slope.y;
    RwV3d tilted{slope.x, y, slope.z};
    const float length = std::sqrt(tilted.x * tilted.x + tilted.y * tilted.y + tilted.z * tilted.z);
    return length > 0.0f ? RwV3d{tilted.x / length, tilted.y / length, tilted.z / length} : heading;
}

// Lets the hover absorb changes in height, by altering the vehicle's ride-on height together with
// the returned y. Heights here are world units, while the ride-on height is in hundredths, hence
// the factors of 100.
RwV3d CQelBehaviorVehicleMoveBase::UpdatePosition(RwV3d oldPosition, RwV3d newPosition)
{
    CQelSobVehicle* vehicle = Vehicle();
    if (!vehicle)
        return newPosition;
    RwV3d result = newPosition;
    const float hover = vehicle->GetRideOnHeight() / 100.0f;
    if (newPosition.y > oldPosition.y) {
        // What is left of the hover after the climb. With a hover of 0.5, a climb of 0.6 uses it
        // up: y drops by 0.5 and the ride-on height becomes 0. A climb of 0.3 leaves 0.2, and if
        // that is under kMinHover, y drops by 0.2 and the height goes from 50 to 30.
        const float rest = hover - (newPosition.y - oldPosition.y);
        if (rest < 0.0f) {
            result.y -= hover;
            vehicle->SetRideOnHeight(0.0f);
        } else if (rest < kMinHover) {
            result.y -= rest;
            vehicle->SetRideOnHeight(vehicle->GetRideOnHeight() - 100.0f * rest);
        }
    } else if (newPosition.y < oldPosition.y) {
        // Going down restores the full hover at once: with a maximum of 80 and a present height of
        // 50, y rises by 0.3.
        const float room = vehicle->GetMaxRideOnHeight() / 100.0f - hover;
        if (room > 0.0f) {
            result.y += room;
            vehicle->SetRideOnHeight(vehicle->GetMaxRideOnHeight());
        }
    }
    return result;
}

void CQelBehaviorVehicleMoveBase::UpdateAnim()
{
    const std::uint8_t key = m_sMoveStuff.byMoveFlags;
    // Keys 11 to 28 are turns, odd ones to the left and even ones to the right.
    const bool turning = key >= 11 && key <= 28;
    if (turning && key % 2 == 1) {
        // The side is 0 for left, 1 for right and 2 for none; comparing it first keeps a held key
        // from restarting the animation every frame.
        if (m_uiTurnSide != 0) {
            m_uiTurnSide = 0;
            Vehicle_Anim_TurnLeft();
        }
        // State 3 matches none of start, run and stop, so the next straight move plays its
        // animation afresh.
        m_uiAnimState = 3;
    } else if (turning) {
        if (m_uiTurnSide != 1) {
            m_uiTurnSide = 1;
            Vehicle_Anim_TurnRight();
        }
        m_uiAnimState = 3;
    } else if ((key >= 1 && key <= 4) || key == 29 || key == 30) {
        if (m_fCurrSpeed < m_fMaxSpeed) {
            // Below top speed, a rising speed means start; a level or falling one means stop,
            // which includes the zero speed set by Stop.
            if (m_fCurrSpeed > m_fPrevSpeed) {
                if (m_uiAnimState != 0)
                    Vehicle_Anim_Start();
                m_uiAnimState = 0;
            } else {
                if (m_uiAnimState != 2)
                    Vehicle_Anim_Stop();
                m_uiAnimState = 2;
            }
        } else {
            if (m_uiAnimState != 1)
                Vehicle_Anim_Run();
            m_uiAnimState = 1;
        }
        // Forgetting the side lets the next turn play its animation, even to the same side as
        // before.
        m_uiTurnSide = 2;
    } else {
        m_uiAnimState = 3;
        m_uiTurnSide = 2;
        Vehicle_Anim_Run();
    }
}

void CQelBehaviorVehicleMoveBase::CheckSwimming()
{
    const RwV3d at = m_pActor->GetPosition();
    _SWorldHeightStuff stuff;
    const std::uint8_t inWater = Logic_IsSwimmingActor(m_pActor, &at, stuff) ? 1 : 0;
    // The effects change only when the vehicle crosses between ground and water. The initial state
    // 2 differs from both, so the first check creates one with nothing to remove.
    if (inWater == m_byWaterState)
        return;
    if (m_byWaterState == 0)
        DestroyRunSmokeEffect();
    else if (m_byWaterState == 1)
        DestroyRunSprayEffect();
    if (inWater)
        CreateRunSprayEffect();
    else
        CreateRunSmokeEffect();
    m_byWaterState = inWater;
}

void CQelBehaviorVehicleMoveBase::UpdateSwimEffect()
{
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    const RwV3d at = m_pActor->GetPosition();
    // The height is the one left by the last HoverHeight call, so that call has to come earlier in
    // the frame; the effects sit 0.1 above it.
    const RwV3d place{at.x, m_sHeightStuff.fFinialHeight + 0.1f, at.z};
    const RwV3d heading = m_pActor->GetDirection();
    for (CQelPLEntity* effect : {m_pSmokeEffect, m_pSprayEffect})
        if (vehiclemovebase_detail::HasEffect(proxy, effect)) {
            effect->SetPosition(&place);
            effect->SetDirection(&heading);
        }
}

void CQelBehaviorVehicleMoveBase::SetServerSyncPosition(RwV3d position)
{
    CQelSobActor* driver = GetDriver();
    // A vehicle whose driver is controlled by this client is not pulled towards the server's
    // position.
    if (driver && (driver->GetFlags() & SLFLAG_CLIENT_CONTROLLED))
        return;
    const RwV3d at = m_pActor->GetPosition();
    const RwV3d offset{position.x - at.x, 0.0f, position.z - at.z};
    // An offset of 3 in x and 4 in z gives a distance of 5 and the direction (0.6, 0, 0.8).
    m_fCorrectionDist = std::sqrt(offset.x * offset.x + offset.z * offset.z);
    m_vCorrectionDir = m_fCorrectionDist > 0.0f
                           ? RwV3d{offset.x / m_fCorrectionDist, 0.0f, offset.z / m_fCorrectionDist}
                           : RwV3d{0.0f, 0.0f, 0.0f};
    m_fCorrectionDone = m_fCorrectionStep = 0.0f;
    m_bCorrection = 1;
}

void CQelBehaviorVehicleMoveBase::UpdateServerSyncPosition(float elapsed)
{
    // Cleared first because MoveAlongPath adds the step without looking at m_bCorrection.
    m_fCorrectionStep = 0.0f;
    if (!m_bCorrection)
        return;
    if (m_fCorrectionDone >= m_fCorrectionDist) {
        m_bCorrection = 0;
        return;
    }
    // Spreads the correction over about a second: a distance of 5 moves 0.5 in a frame of 0.1
    // seconds. The minimum keeps the last step from going too far.
    m_fCorrectionStep = std::min(m_fCorrectionDist * elapsed, m_fCorrectionDist - m_fCorrectionDone);
    m_fCorrectionDone += m_fCorrectionStep;
}

void CQelBehaviorVehicleMoveBase::UpdateSendSyncCheck(float elapsed)
{
    m_fSyncSendTime += elapsed;
    if (m_fSyncSendTime >= 0.5f)
        m_fSyncSendTime -= 0.5f;
}

// Returns true when the vehicle has hardly moved over a whole period; the callers then finish the
// move.
bool CQelBehaviorVehicleMoveBase::LimitPositionChangeCheck(float elapsed, RwV3d position)
{
    m_fStuckTime += elapsed;
    ++m_byStuckCount;
    if (m_fStuckTime < kStuckPeriod)
        return false;
    // With fewer than three calls in the period nothing is judged, so one or two long frames do
    // not count as being stuck.
    if (m_byStuckCount >= 3) {
        if (vehiclemovebase_detail::Distance(position, m_vStuckCheckPos) < kStuckDistance)
            return true;
        m_vStuckCheckPos = position;
    }
    // Subtracting the period keeps the time that ran over, so the checks do not drift.
    m_fStuckTime -= kStuckPeriod;
    m_byStuckCount = 0;
    return false;
}

// Returns false once it has finished the behavior, and the caller must then leave without moving
// the actor. Otherwise wanted may have been shifted in x and z, and refused tells whether the step
// was stopped.
bool CQelBehaviorVehicleMoveBase::Collide(RwV3d& wanted, float elapsed, bool* refused)
{
    if (refused)
        *refused = false;
    if (!(m_pActor->GetFlags() & vehiclemovebase_detail::kCollisionFlag))
        return true;
    RwV3d corrected = wanted;
    int stop = 0;
    const int result = Logic_VehicleCollisionEx(Vehicle(), &wanted, m_fMaxSpeed, corrected, stop, elapsed);
    if (result == 2) {
        SetFinish(1);
        return false;
    }
    if (result == 1) {
        wanted.x = corrected.x;
        wanted.z = corrected.z;
        // Counts stopped steps; a corrected step that was not stopped sets the count back to 0.
        m_byCollisionCount = stop ? static_cast<std::uint8_t>(m_byCollisionCount + 1) : 0;
        if (refused)
            *refused = stop != 0;
    }
    // Two stops are put up with, the third ends the move.
    if (m_byCollisionCount > 2) {
        SetFinish(1);
        return false;
    }
    return true;
}

// Ends the move when one step drops by more than kFallDrop, leaving in the behavior data what the
// falling behavior reads on Enter.
bool CQelBehaviorVehicleMoveBase::FallCheck(RwV3d from, RwV3d to)
{
    if (!(m_pActor->GetFlags() & vehiclemovebase_detail::kFallCheckFlag) || from.y - to.y <= kFallDrop)
        return false;
    CQelBeCharData* data = m_pActor->GetBehaviorData();
    if (!data)
        return false;
    SFallingStuff& fall = data->sFallingStuff;
    fall.byMoveFlags = m_sMoveStuff.byMoveFlags;
    fall.vDir = vehiclemovebase_detail::FlatUnit({to.x - from.x, 0.0f, to.z - from.z});
    // The height of the new point; the falling behavior adds 1 to it for its landing line.
    fall.fLandingHeight = to.y;
    fall.fFallSpeed = m_sMoveStuff.byMoveFlags == vehiclemovebase_detail::kBackward ? m_fMaxSpeed * 0.5f : m_fMaxSpeed;
    data->sMoveStuff.byMoveResult |= vehiclemovebase_detail::kLeftGround;
    SetFinish(1);
    return true;
}

// Besides returning the height, this refreshes m_sHeightStuff, which UpdateSwimEffect reads. An
// actor that is not a vehicle keeps the height it was given.
float CQelBehaviorVehicleMoveBase::HoverHeight(RwV3d at)
{
    CQelSobVehicle* vehicle = Vehicle();
    return vehicle ? vehicle->GetStandHeight(at, m_sHeightStuff) : at.y;
}

void CQelBehaviorVehicleMoveBase::CreateRunSmokeEffect()
{
    // An effect already held is kept, so a second call does not create another that nothing would
    // point to.
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy(); proxy && !m_pSmokeEffect)
        m_pSmokeEffect = proxy->CreatePLChildEffect(vehiclemovebase_detail::kSmoke, 0);
}

void CQelBehaviorVehicleMoveBase::DestroyRunSmokeEffect()
{
    // The destructor also comes through here, possibly with no actor set, hence the null check.
    if (CQelSobProxy* proxy = m_pActor ? m_pActor->GetSobProxy() : nullptr)
        proxy->DeletePLChildEffect(m_pSmokeEffect);
    m_pSmokeEffect = nullptr;
}

void CQelBehaviorVehicleMoveBase::CreateRunSprayEffect()
{
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy(); proxy && !m_pSprayEffect)
        m_pSprayEffect = proxy->CreatePLChildEffect(vehiclemovebase_detail::kSpray, 0);
}

void CQelBehaviorVehicleMoveBase::DestroyRunSprayEffect()
{
    if (CQelSobProxy* proxy = m_pActor ? m_pActor->GetSobProxy() : nullptr)
        proxy->DeletePLChildEffect(m_pSprayEffect);
    // Cleared even when there is no proxy, so a later create is not blocked by an old pointer.
    m_pSprayEffect = nullptr;
}
