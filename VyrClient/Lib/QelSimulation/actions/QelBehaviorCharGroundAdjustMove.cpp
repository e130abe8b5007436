/*
 * Brings an actor to the destination in its move data, by running there when it is near and by
 * placing it there when it is far. Enter makes that choice once and keeps it in m_bRunThere;
 * Update then either walks the straight line on the ground, step by step, or calls
 * Behavior_AdjustPositionJumping and finishes at once. Enter finishes immediately, without moving
 * the actor, if the key isn't a travelling one or a jump state is set.
 */
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharGroundAdjustMove.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobVehicle.h"
#include "presentation/character/QelCharacterAnimId.h"

#include <cmath>

QEL_DEFINE_FREELIST(CQelBehaviorCharGroundAdjustMove)

namespace qelbehaviorchargroundadjustmove_detail {

constexpr std::uint32_t kVehicleClass = 25;
constexpr unsigned int kSwimFront = 23, kSwimBack = 24, kStaffRunFront = 55, kStaffRunBack = 57;

float FlatGap(const RwV3d& a, const RwV3d& b)
{
    const float dx = b.x - a.x, dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}

float GroundAt(const RwV3d& at)
{
    float height = at.y;
    // Where no ground is found, the given height is kept.
    return Logic_GetWorldHeight(&at, height, nullptr) ? height : at.y;
}

} // namespace qelbehaviorchargroundadjustmove_detail

namespace adj = qelbehaviorchargroundadjustmove_detail;

void Behavior_AdjustPositionJumping(CQelSobActor* actor, const RwV3d& position)
{
    if (!actor)
        return;
    // A vehicle is put there fitted to the slope, at its hover.
    if (auto* vehicle = dynamic_cast<CQelSobVehicle*>(actor); vehicle && actor->GetClassID() == adj::kVehicleClass) {
        CQelSobProxy* proxy = vehicle->GetSobProxy();
        const float halfDepth = proxy ? proxy->GetPLEntityDepth() * 0.5f : 0.0f;
        RwV3d at = position;
        RwV3d dir = vehicle->GetDirection();
        // Position and direction are passed in as starting values and adjusted to the slope, using
        // half the vehicle's depth, or 0 without a proxy.
        Logic_GetWorldSlopForVehicle(vehicle, position, vehicle->GetDirection(), halfDepth, at, dir, 10.0f, 10.0f);
        // The ride height is stored in hundredths: 150 lifts the vehicle by 1.5.
        at.y += vehicle->GetRideOnHeight() / 100.0f;
        vehicle->SetPosition(&at);
        vehicle->SetDirection(&dir);
        return;
    }
    RwV3d at = position;
    // An actor in air mode keeps the given height; grounding it would pull it out of the air.
    if (!actor->IsAirMode())
        at.y = adj::GroundAt(position);
    actor->SetPosition(&at);
}

CQelBehaviorCharGroundAdjustMove::CQelBehaviorCharGroundAdjustMove()
{
    SetBehaviorIdentity(1002, "Behavior_GroundAdjustMove");
}

void CQelBehaviorCharGroundAdjustMove::Enter()
{
    CQelBeCharData* data = m_pActor->GetBehaviorData();
    const std::uint8_t key = data->sMoveStuff.byMoveFlags;
    const bool noKey = key == 0 || key == 11 || key == 12 || (key >= 21 && key <= 28);
    // The jump state is cleared on this path too, so that it doesn't stop the next adjustment as
    // well.
    if (noKey || data->sJumpStuff.eJumpState != 0) {
        data->sJumpStuff.eJumpState = 0;
        m_bFinish = 1;
        return;
    }
    m_sMoveStuff = data->sMoveStuff;
    const RwV3d pos = m_pActor->GetPosition();
    const float gap = adj::FlatGap(pos, m_sMoveStuff.vDest);
    // Near means less than two time units of running: at a speed of 7, a gap under 14 is run and
    // one of 14 or more is jumped.
    if (gap < 2.0f * Logic_GetFrontRunSpeed(m_pActor)) {
        // A gap of zero would divide by zero, so the direction stays zero and the first Update
        // arrives.
        m_vDir = gap > 0.0f ? RwV3d{(m_sMoveStuff.vDest.x - pos.x) / gap, 0.0f, (m_sMoveStuff.vDest.z - pos.z) / gap}
                            : RwV3d{};
        // The body faces the requested direction while it travels along m_vDir; the two differ
        // when it backs up or sidesteps.
        m_pActor->SetDirection(&m_sMoveStuff.vDir);
        m_bRunThere = 1;
    }
    SetAnim();
    CQelBehaviorBase::Enter();
}

void CQelBehaviorCharGroundAdjustMove::Update(float elapsed)
{
    if (m_bFinish)
        return;
    if (!m_bRunThere) {
        Behavior_AdjustPositionJumping(m_pActor, m_sMoveStuff.vDest);
        m_pActor->SetDirection(&m_sMoveStuff.vDir);
        m_bFinish = 1;
        return;
    }
    const float speed = m_sMoveStuff.byMoveFlags == 2 ? Logic_GetBackSpeed(m_pActor) : Logic_GetFrontRunSpeed(m_pActor);
    const float step = elapsed * speed;
    const RwV3d pos = m_pActor->GetPosition();
    // Once the step covers the remaining gap, the actor is set on the destination itself: with 0.5
    // left, a step of 0.7 would overshoot.
    if (step < adj::FlatGap(pos, m_sMoveStuff.vDest)) {
        RwV3d next{pos.x + m_vDir.x * step, pos.y, pos.z + m_vDir.z * step};
        next.y = adj::GroundAt(next);
        m_pActor->SetPosition(&next);
        return;
    }
    RwV3d there = m_sMoveStuff.vDest;
    there.y = adj::GroundAt(there);
    m_pActor->SetPosition(&there);
    m_bFinish = 1;
}

void CQelBehaviorCharGroundAdjustMove::SetAnim()
{
    const std::uint8_t key = m_sMoveStuff.byMoveFlags;
    if (key == 0)
        return;
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    if (!proxy)
        return;
    const RwV3d pos = m_pActor->GetPosition();
    _SWorldHeightStuff water;
    const bool swimming = Logic_IsSwimmingActor(m_pActor, &pos, water);
    const bool giant = Logic_IsTransformGreatVurevo(m_pActor);
    const bool spinning = Logic_IsTransformSpinAttack(m_pActor) || Logic_IsTransformRollingAttack(m_pActor);
    const bool staff = Logic_IsEquipedStaffWeapon(Logic_GetEquipedWeaponItemTableData(m_pActor));
    unsigned int anim = 0;
    // The first match wins: swimming, then giant, spinning, staff and plain. The side steps pass 0
    // for the staff, so a staff bearer falls through to the plain animation.
    auto pick = [&](unsigned int swim, unsigned int big, unsigned int withStaff, unsigned int plain) {
        anim = swimming ? swim : giant ? big : spinning ? TRANS_IDLE : staff && withStaff ? withStaff : plain;
    };
    switch (key) {
    case 1:
    case 13:
    case 14: pick(adj::kSwimFront, TRANS_RUN_FRONT, adj::kStaffRunFront, RUN_FRONT); break;
    case 2:
    case 15:
    case 16: pick(adj::kSwimBack, TRANS_RUN_BACK, adj::kStaffRunBack, RUN_BACK); break;
    case 3:
    case 17:
    case 18: pick(adj::kSwimFront, TRANS_RUN_FRONT, 0, SIDE_STEP_LEFT); break;
    case 4:
    case 19:
    case 20: pick(adj::kSwimFront, TRANS_RUN_FRONT, 0, SIDE_STEP_RIGHT); break;
    default: return;
    }
    // Setting the same animation again would restart it, so a matching key is left running.
    if (anim != proxy->GetBaseAnimationKey())
        proxy->SetBaseAnimation(anim, 1, 0.0f);
}
