/*
 * Drops an actor from the request left in its behaviour data until it reaches ground or water.
 * Enter copies the request; each Update then applies gravity, moves sideways, lets collision
 * correct the step and compares the result with the standing height. LandingCheck picks the ground
 * or water landing slightly before contact, and contact itself fixes the height. Water ends the
 * behaviour at contact, while ground waits for HandleEvents to see the landing animation end.
 */
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharFalling.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/rules/QelSLLogicCollision.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/rules/QelMoveDestination.h"

#include <cmath>

QEL_DEFINE_FREELIST(CQelBehaviorCharFalling)

namespace qelbehaviorcharfalling_detail {
constexpr unsigned int kJumpHover = 12, kJumpLandingShort = 13;

float Distance(const RwV3d& a, const RwV3d& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}
} // namespace qelbehaviorcharfalling_detail

namespace fall = qelbehaviorcharfalling_detail;

void CQelBehaviorCharFalling::Enter()
{
    const SFallingStuff& request = m_pActor->GetBehaviorData()->sFallingStuff;
    m_vStart = m_pActor->GetPosition();
    m_byMoveFlags = request.byMoveFlags;
    m_vDir = request.vDir;
    m_fLandingHeight = request.fLandingHeight;
    // Half the requested speed: the 8 that a flight asks for gives 4 sideways.
    m_fSpeed = request.fFallSpeed * 0.5f;
    m_fVertSpeed = 0.0f;
    m_byPhase = MOVING;
    // Without move flags there is no sideways travel, so the hover pose shows at once instead of
    // after kPoseDistance.
    if (m_byMoveFlags == 0) {
        if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
            proxy->SetBaseAnimation(fall::kJumpHover, 1, 0.0f);
        m_byPhase = FALLING;
    }
    CQelBehaviorBase::Enter();
}

void CQelBehaviorCharFalling::SetBlend(float time)
{
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    if (auto* character = proxy ? dynamic_cast<CQelPLCharacter*>(proxy->GetPLMainEntity()) : nullptr)
        character->SetBlend(BLEND_TWEEN, 0.0f, time);
}

bool CQelBehaviorCharFalling::LandingCheck(const RwV3d& position, float stand)
{
    const float limit = m_fLandingHeight + kLandingMargin;
    // With a landing height of 10 the limit is 10.5. Ground at 12, above the limit, is touched
    // from 12.25 down; ground at 10.4 needs the body below 10.5 as well, although its own margin
    // would reach 10.65.
    const bool touched =
        stand > limit ? position.y <= stand + kTouchDown : position.y < limit && position.y <= stand + kTouchDown;
    if (!touched)
        return false;
    _SWorldHeightStuff water;
    RwV3d at = position;
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    if (Logic_IsSwimmingActor(m_pActor, &at, water)) {
        const RwV3d surface{position.x, water.fWaterHeight, position.z};
        if (proxy)
            proxy->CreatePLEffect("GME_SWIM_JUMP", &surface, 0);
        m_byPhase = LANDING_WATER;
    } else {
        SetBlend(0.0f);
        if (proxy)
            proxy->SetBaseAnimation(fall::kJumpLandingShort, 0, 0.0f);
        m_byPhase = LANDING;
    }
    return true;
}

void CQelBehaviorCharFalling::Update(float elapsed)
{
    // No time, no fall: the body still stands at the ledge it left.
    if (m_byPhase == LANDED || m_bFinish || elapsed <= 0.0f)
        return;
    // Speed changes before position: a first step of 0.1 gives a speed of -1.1 and a drop of 0.11.
    m_fVertSpeed -= kGravity * elapsed;
    const RwV3d pos = m_pActor->GetPosition();
    RwV3d next = pos;
    const float step = m_byMoveFlags != 0 ? m_fSpeed * elapsed : 0.0f;
    next.x += m_vDir.x * step;
    next.z += m_vDir.z * step;
    next.y += m_fVertSpeed * elapsed;
    float stand = next.y;
    Logic_GetWorldHeight(&next, stand, nullptr);
    RwV3d corrected = next;
    int refused = 0;
    // Every falling actor meets the world's walls.
    const int result = Logic_CharacterCollisionEx(m_pActor, &next, step, corrected, refused, elapsed, 0);
    // Result 2 cancels the sideways step; other collisions take the corrected one. The height is
    // left alone in both cases, so a wall can't stop the drop.
    if (result == 2) {
        next.x = pos.x;
        next.z = pos.z;
    } else if (result != 0) {
        next.x = corrected.x;
        next.z = corrected.z;
    }
    // The distance includes height, so a drop alone can bring on the hover pose.
    if (m_byPhase == MOVING && fall::Distance(next, m_vStart) > kPoseDistance) {
        if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
            proxy->SetBaseAnimation(fall::kJumpHover, 1, 0.0f);
        m_byPhase = FALLING;
    }
    if (m_byPhase == MOVING || m_byPhase == FALLING)
        LandingCheck(next, stand);
    const float limit = m_fLandingHeight + kLandingMargin;
    // The same two cases as in LandingCheck without the touch-down margin. Whatever lands here has
    // therefore passed that check, in this update or an earlier one, and the phase already tells
    // water from ground before LANDED overwrites it.
    const bool lands = stand > limit ? next.y <= stand : next.y < limit && next.y < stand;
    if (lands) {
        next.y = stand;
        if (m_byPhase == LANDING_WATER)
            m_bFinish = 1;
        m_byPhase = LANDED;
    }
    // The turn keys keep turning the body while it falls.
    const std::uint32_t whole = m_MsCarry.Take(elapsed);
    const RwV3d heading = m_pActor->GetDirection();
    CQelVector newHeading, destination;
    // Just the new heading is used; the position stays the one corrected above.
    QelGetDestination_Jump(heading.x, heading.y, heading.z, m_fVertSpeed, next.x, next.y, next.z, m_vDir.x, m_vDir.z,
                           m_byMoveFlags, whole, 1.0f, &newHeading, &destination);
    m_pActor->SetPosition(&next);
    RwV3d flat{newHeading.x, 0.0f, newHeading.z};
    if (flat.x != 0.0f || flat.z != 0.0f)
        m_pActor->SetDirection(&flat);
}

int CQelBehaviorCharFalling::HandleEvents(RWS::CMsg& msg)
{
    // Other animations may end during the fall, so only the landing animation's key finishes it.
    if (msg.Id == g_EventAnimEnd && msg.pData &&
        static_cast<const SQelEventAnimEnd*>(msg.pData)->uiAnimKey == fall::kJumpLandingShort)
        m_bFinish = 1;
    return 1;
}

void CQelBehaviorCharFalling::Exit()
{
    SetBlend(0.1f);
    CQelBehaviorBase::Exit();
}
