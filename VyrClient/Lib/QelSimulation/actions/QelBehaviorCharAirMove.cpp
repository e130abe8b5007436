/*
 * Moves a flying actor one step per update and ends the flight by requesting a fall. Enter and
 * UpdateData copy the actor's shared move data, from which SetAnim picks animation and effect;
 * Update reads the live data for the pace and steps through UpdateAir, or straight through
 * UpdatePositionMove for an air jump. A refused move or reaching the standing height goes to
 * StartFall, which leaves the fall's parameters in the actor's behaviour data, and Update then
 * sets the finish flag. The flight effect belongs to this object, which deletes it on replacement,
 * on Exit or in the destructor.
 */
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharAirMove.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/rules/QelSLLogicCollision.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "core/RwsDebugStream.h"
#include "engine/types/RwMatrix.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "shared/rules/QelMoveDestination.h"

#include <algorithm>
#include <cmath>

QEL_DEFINE_FREELIST(CQelBehaviorCharAirMove)

namespace qelbehaviorcharairmove_detail {
constexpr unsigned int kFlyFront = 75, kFlyBack = 76, kFlyRight = 77, kFlyLeft = 78, kFlyDash = 86, kRise = 88,
                       kDescend = 89, kTurn = 90, kAirJumpRise = 91, kFlyAccel = 92;
constexpr std::uint8_t kLeftGroundResult = 2;
} // namespace qelbehaviorcharairmove_detail

namespace air = qelbehaviorcharairmove_detail;

CQelBehaviorCharAirMove::CQelBehaviorCharAirMove()
{
    SetBehaviorIdentity(1021, "Behavior_Air_Move");
}

CQelBehaviorCharAirMove::~CQelBehaviorCharAirMove()
{
    // Exit clears the pointer, so this acts only when the behaviour is destroyed with an effect
    // still attached.
    if (m_pAirEffect)
        if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance())
            scene->DeleteEntity(m_pAirEffect);
}

RwV3d CQelBehaviorCharAirMove::AirEffectOffset(const RwV3d& direction)
{
    return {0.6f * direction.x, 0.5f, 0.5f * direction.z};
}

float CQelBehaviorCharAirMove::StandHeight(const RwV3d& at)
{
    _SWorldHeightStuff sample;
    // A swimming actor takes its height from the water sample. Where no height is found, -9999
    // lies far below the flight, so UpdateAir doesn't take it for a landing.
    if (Logic_IsSwimmingActor(m_pActor, &at, sample))
        return sample.fFinialHeight;
    float height = -9999.0f;
    return Logic_GetWorldHeight(&at, height, nullptr) ? height : -9999.0f;
}

void CQelBehaviorCharAirMove::Enter()
{
    m_sMoveStuff = m_pActor->GetBehaviorData()->sMoveStuff;
    // The copy has to come first because SetAnim reads type and pace from it, not from the live
    // data.
    SetAnim(m_sMoveStuff.byMoveFlags);
    CQelBehaviorBase::Enter();
}

void CQelBehaviorCharAirMove::UpdateData()
{
    m_sMoveStuff = m_pActor->GetBehaviorData()->sMoveStuff;
    SetAnim(m_sMoveStuff.byMoveFlags);
}

// Fills the request that CQelBehaviorCharFalling::Enter reads: it halves the speed, 8 becoming 4,
// and drops straight down if the copied move flags are 0. The result bit is ORed in so that bits
// already set survive.
void CQelBehaviorCharAirMove::StartFall(SMoveStuff& move, float landingHeight)
{
    move.byMoveResult |= air::kLeftGroundResult;
    SFallingStuff& fall = m_pActor->GetBehaviorData()->sFallingStuff;
    fall.vDir = m_pActor->GetDirection();
    fall.byMoveFlags = m_sMoveStuff.byMoveFlags;
    fall.fFallSpeed = kFallSpeed;
    fall.fLandingHeight = landingHeight;
}

int CQelBehaviorCharAirMove::UpdatePositionMove(SMoveStuff& move, RwV3d& position, float elapsed, float speed)
{
    const std::uint8_t key = move.byMoveFlags;
    // With no key the position stays as it is, but UpdateAir still runs its landing test.
    if (key == 0)
        return 0;
    const RwV3d heading = m_pActor->GetDirection();
    CQelVector newHeading, destination;
    QelGetDestination_Keyboard(heading.x, heading.y, heading.z, speed, position.x, position.y, position.z, key,
                               m_MsCarry.Take(elapsed), 1.0f, &newHeading, &destination);
    const RwV3d dir{newHeading.x, newHeading.y, newHeading.z};
    if (dir.x != 0.0f || dir.y != 0.0f || dir.z != 0.0f)
        m_pActor->SetDirection(&dir);
    position = {destination.x, destination.y, destination.z};
    // Without the collision flag the destination is taken untested, so no obstacle can end the
    // flight.
    if (!(m_pActor->GetFlags() & SLFLAG_CHAR_COLLISION))
        return 0;
    RwV3d slid = position;
    int refused = 0;
    const int result = Logic_CharacterCollisionEx(m_pActor, &position, speed, slid, refused, elapsed, 0);
    if (result != 0) {
        // The flight keeps its own height; only the sideways slide is taken.
        position.x = slid.x;
        position.z = slid.z;
    }
    // A collision that merely slides lets the flight go on; one that also refuses the move starts
    // a fall. It uses the standing height already stored, since UpdateAir skips the new lookup in
    // that case.
    if (result != 0 && refused) {
        StartFall(move, m_fStandHeight);
        return 1;
    }
    return 0;
}

// One flight step at the speed: a fall when blocked, a landing when the ground comes up to it.
int CQelBehaviorCharAirMove::UpdateAir(SMoveStuff& move, float elapsed, float speed, bool reportLanding)
{
    RwV3d pos = m_pActor->GetPosition();
    int fell = UpdatePositionMove(move, pos, elapsed, speed);
    if (!fell) {
        m_fStandHeight = StandHeight(pos);
        // A body at 10.2 over a standing height of 10.5 is lifted to 10.5, so the fall doesn't
        // begin below the surface.
        if (pos.y <= m_fStandHeight) {
            if (reportLanding) {
                _SWorldHeightStuff ground;
                Logic_GetWorldHeight(&pos, ground, nullptr);
                RWS_WARNING(false, "Air fly landed: height " << pos.y << ", ground " << ground.fTerrainHeight
                                                             << ", water " << ground.fWaterHeight);
            }
            pos.y = m_fStandHeight;
            StartFall(move, m_fStandHeight);
            fell = 1;
        }
    }
    m_pActor->SetPosition(&pos);
    return fell;
}

int CQelBehaviorCharAirMove::UpdateAirFly(SMoveStuff& move, float elapsed)
{
    return UpdateAir(move, elapsed, Logic_GetFrontFlySpeed(m_pActor), true);
}

int CQelBehaviorCharAirMove::UpdateAirDash(SMoveStuff& move, float elapsed)
{
    return UpdateAir(move, elapsed, Logic_GetFlyDashSpeed(m_pActor), false);
}

int CQelBehaviorCharAirMove::UpdateAirAccel(SMoveStuff& move, float elapsed)
{
    return UpdateAir(move, elapsed, Logic_GetFlyAccelSpeed(m_pActor), false);
}

void CQelBehaviorCharAirMove::Update(float elapsed)
{
    if (m_bFinish)
        return;
    // A stall of 0.5 moves the actor as 0.2 would, limiting how far a single step can carry it
    // past obstacles.
    const float dt = std::min(elapsed, kMaxFrame);
    SMoveStuff& move = m_pActor->GetBehaviorData()->sMoveStuff;
    int fell = 0;
    switch (move.byPace) {
    case QEL_MOVE_PACE_AIR_ACCEL: fell = UpdateAirAccel(move, dt); break;
    case QEL_MOVE_PACE_AIR_DASH:
        // The rise may begin at ground height, where UpdateAir would count it as landed and end
        // it. It therefore skips that test, but still stores the standing height and can still
        // fall on a refused move.
        if (move.byType == QEL_MOVE_TYPE_AIR_JUMP) {
            RwV3d pos = m_pActor->GetPosition();
            fell = UpdatePositionMove(move, pos, dt, Logic_GetFlyDashSpeed(m_pActor));
            if (!fell)
                m_fStandHeight = StandHeight(pos);
            m_pActor->SetPosition(&pos);
        } else {
            fell = UpdateAirDash(move, dt);
        }
        break;
    case QEL_MOVE_PACE_FLY: fell = UpdateAirFly(move, dt); break;
    default: break;
    }
    if (m_pAirEffect)
        UpdateAirEffect(m_pActor->GetDirection());
    if (fell)
        m_bFinish = 1;
}

void CQelBehaviorCharAirMove::ReplaceAirEffect(const char* name)
{
    // The old effect goes first, or its pointer would be lost. Without a proxy the pointer stays
    // null, which UpdateAirEffect accepts; a new effect gets its matrix from the UpdateAirEffect
    // call that follows.
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    if (m_pAirEffect && scene)
        scene->DeleteEntity(m_pAirEffect);
    m_pAirEffect = nullptr;
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    if (proxy)
        m_pAirEffect = proxy->CreatePLEffect(name, nullptr, 0);
}

void CQelBehaviorCharAirMove::UpdateAirEffect(const RwV3d& direction)
{
    // Stored even when there is no effect, since GetAirEffectOffset hands it out.
    m_vAirEffectOffset = AirEffectOffset(direction);
    if (!m_pAirEffect)
        return;
    const RwV3d pos = m_pActor->GetPosition();
    RwMatrix matrix{};
    matrix.at = direction;
    matrix.up = {0.0f, 1.0f, 0.0f};
    // This is up cross at: heading (0, 0, 1) gives right (1, 0, 0) and an offset of (0, 0.5, 0.5).
    // The axes are square and of unit length only for a level unit heading.
    matrix.right = {direction.z, 0.0f, -direction.x};
    matrix.pos = {pos.x + m_vAirEffectOffset.x, pos.y + m_vAirEffectOffset.y, pos.z + m_vAirEffectOffset.z};
    m_pAirEffect->SetMatrix(matrix);
}

// The key matters just for directional flight at the plain fly pace; dash and acceleration ignore
// it. A combination with no match leaves anim at 0, which keeps the current animation.
void CQelBehaviorCharAirMove::SetAnim(std::uint8_t key)
{
    unsigned int anim = 0;
    switch (m_sMoveStuff.byType) {
    case QEL_MOVE_TYPE_DIRECTION:
        if (m_sMoveStuff.byPace == QEL_MOVE_PACE_AIR_ACCEL) {
            ReplaceAirEffect("COM_SKL_AVE_001_02");
            UpdateAirEffect(m_sMoveStuff.vDir);
            anim = air::kFlyAccel;
        } else if (m_sMoveStuff.byPace == QEL_MOVE_PACE_AIR_DASH) {
            ReplaceAirEffect("max_floating_foward_01");
            UpdateAirEffect(m_sMoveStuff.vDir);
            anim = air::kFlyDash;
        } else if (m_sMoveStuff.byPace == QEL_MOVE_PACE_FLY) {
            switch (key) {
            case 1:
            case 13:
            case 14: anim = air::kFlyFront; break;
            case 2:
            case 15:
            case 16: anim = air::kFlyBack; break;
            case 3:
            case 17:
            case 18: anim = air::kFlyLeft; break;
            case 4:
            case 19:
            case 20: anim = air::kFlyRight; break;
            case 5: anim = air::kRise; break;
            case 10: anim = air::kDescend; break;
            case 11:
            case 12: anim = air::kTurn; break;
            default: break;
            }
        }
        break;
    case QEL_MOVE_TYPE_DESTINATION:
        anim = m_sMoveStuff.byPace == QEL_MOVE_PACE_AIR_DASH    ? air::kFlyDash
               : m_sMoveStuff.byPace == QEL_MOVE_PACE_AIR_ACCEL ? air::kFlyAccel
                                                                : air::kFlyFront;
        break;
    case QEL_MOVE_TYPE_AIR_JUMP:
        ReplaceAirEffect("max_fly_Up_effect_01");
        UpdateAirEffect(m_sMoveStuff.vDir);
        anim = air::kAirJumpRise;
        break;
    default: break;
    }
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    // An unchanged choice stops here, so repeated UpdateData calls don't restart the running
    // animation.
    if (anim == 0 || !proxy || anim == proxy->GetBaseAnimationKey())
        return;
    if (auto* character = dynamic_cast<CQelPLCharacter*>(proxy->GetPLMainEntity()))
        character->SetBlend(BLEND_TWEEN, 0.0f, 0.2f);
    proxy->SetBaseAnimation(anim, 1, 0.0f);
}

void CQelBehaviorCharAirMove::Exit()
{
    if (m_pAirEffect)
        if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance())
            scene->DeleteEntity(m_pAirEffect);
    m_pAirEffect = nullptr;
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    if (auto* character = proxy ? dynamic_cast<CQelPLCharacter*>(proxy->GetPLMainEntity()) : nullptr)
        character->SetBlend(BLEND_TWEEN, 0.0f, 0.1f);
    CQelBehaviorBase::Exit();
}
