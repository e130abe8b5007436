// The jump's phases frame by frame.
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharJump.h"

#include "VyrClient/Lib/QelSimulation/objects/rules/QelSLLogicCollision.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "shared/maths/QelVector.h"
#include "shared/rules/QelMoveDestination.h"

#include <algorithm>

QEL_DEFINE_FREELIST(CQelBehaviorCharJump)

namespace qelbehaviorcharjump_detail {

// Compared with GetClassID: this class gets the higher take-off speed and has its turning keys
// remapped.
constexpr std::uint32_t kPlayerClass = 2;
constexpr std::uint32_t kCollisionFlag = 1u << 11;
constexpr unsigned int kAnimJumpStart = 11, kAnimJumpHover = 12, kAnimLandingShort = 13, kAnimLandingLong = 14;
constexpr int kBlendTween = 1;
// Works out at 55 units per second squared. A body sinking at 5.5 units per second is stopped in
// about 0.1 second, then kWaterRise lifts it at a gentle 2.2.
constexpr float kWaterSinkBrake = 5.0f * CQelBehaviorCharJump::kGravity;
constexpr float kWaterRise = 0.2f * CQelBehaviorCharJump::kGravity;
constexpr float kWaterDrift = 0.3f;
constexpr int kCollisionAbove = 3, kCollisionTouched = 1;

// Another player's turning keys in their jump forms.
std::uint8_t PlayerJumpKey(std::uint8_t key)
{
    // Maps 13..16 to 25..28 and the next range, 17..20, to 21..24, so 14 becomes 26 and 18 becomes
    // 22. The results lie outside both ranges. That matters because UpdatePositionMove writes the
    // key back and maps it again next frame.
    if (key >= 13 && key <= 16)
        return static_cast<std::uint8_t>(key + 12);
    if (key >= 17 && key <= 20)
        return static_cast<std::uint8_t>(key + 4);
    return key;
}

} // namespace qelbehaviorcharjump_detail

namespace jd = qelbehaviorcharjump_detail;

CQelBehaviorCharJump::CQelBehaviorCharJump()
{
    SetBehaviorIdentity(kBehaviorId, "Behavior_Jump");
}

CQelBehaviorCharJump::~CQelBehaviorCharJump()
{
    // Exit does not touch the bubble, so a jump cut short under water lets it go here.
    ReleaseBubble();
}

// Finished, the bubble fades out by itself; the jump only lets it go.
void CQelBehaviorCharJump::ReleaseBubble()
{
    if (m_pBubble)
        m_pBubble->Finish();
    m_pBubble = nullptr;
    m_bBubbleShown = 0;
}

void CQelBehaviorCharJump::ShowBubble(const RwV3d& at)
{
    // The flag is raised before the scene is looked up, so a failed creation is not tried again
    // each frame. ReleaseBubble lowers it.
    if (m_bBubbleShown)
        return;
    m_bBubbleShown = 1;
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    if (!scene)
        return;
    RwV3d pos = at;
    _SPLEntityCreateParam param;
    param.pPos = &pos;
    m_pBubble = scene->CreateEntity(PLENTITY_EFFECT, "GME_SWIM_BUBBLE", &param);
    if (CQelSobProxy* proxy = m_pBubble ? m_pActor->GetSobProxy() : nullptr)
        m_pBubble->SetScale(proxy->GetScale());
}

void CQelBehaviorCharJump::Animate(unsigned int key, float blendTime)
{
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy()) {
        proxy->SetAnimBlend(jd::kBlendTween, 0.0f, blendTime);
        // Only the hover passes 1 here. The take-off and landing animations pass 0, and their end
        // events are what HandleEvents waits for.
        proxy->SetBaseAnimation(key, key == jd::kAnimJumpHover ? 1 : 0, 0.0f);
    }
}

void CQelBehaviorCharJump::Enter()
{
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->SetBaseAnimation(jd::kAnimJumpStart, 0, 0.0f);
    // Against a gravity of 11, a speed of 6.6 peaks near 6.6 * 6.6 / 22 = 1.98 units, and a speed
    // of 6 near 1.64.
    m_fVerticalSpeed = m_pActor->GetClassID() == jd::kPlayerClass ? kPlayerTakeOffSpeed : kTakeOffSpeed;
    Logic_PlayEffectSound("GENERAL_JUMP_KICK.wav", m_pActor->GetPosition());
    SetPhase(m_pActor->GetBehaviorData()->sJumpStuff, PHASE_TAKE_OFF);
    CQelBehaviorCharMove::Enter();
}

void CQelBehaviorCharJump::Exit()
{
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->SetAnimBlend(jd::kBlendTween, 0.0f, 0.1f);
    CQelBehaviorCharMove::Exit();
    // Zero is no EPhase value, so readers of the jump record can tell that no jump is running.
    m_pActor->GetBehaviorData()->sJumpStuff.eJumpState = 0;
}

void CQelBehaviorCharJump::SetPhase(SJumpStuff& jump, std::uint8_t phase)
{
    // The private phase drives Update and the actor's record informs others. Change the phase only
    // through here, or the two drift apart.
    m_byPhase = phase;
    jump.eJumpState = phase;
}

// Where the actor stands: the ground, or afloat where it swims.
float CQelBehaviorCharJump::StandHeight(const RwV3d& position)
{
    // Callers read the terrain height, water height and water attribute from m_sHeight after this
    // call, so it has to follow the frame's horizontal move and precede any landing test or
    // effect.
    m_sHeight = _SWorldHeightStuff{};
    Logic_GetWorldHeight(m_pActor, &position, m_sHeight, nullptr);
    return m_sHeight.fFinialHeight;
}

void CQelBehaviorCharJump::Update(float elapsed)
{
    // A long hitch moves the jump on by at most 0.2 second, so a one-second frame cannot carry the
    // actor far past the ground or a wall in one step.
    const float dt = std::min(elapsed, kMaxFrameTime);
    CQelBeCharData* data = m_pActor->GetBehaviorData();
    SMoveStuff& move = data->sMoveStuff;
    SJumpStuff& jump = data->sJumpStuff;
    switch (m_byPhase) {
    case PHASE_TAKE_OFF: UpdateJumpStart(move, jump, dt); break;
    case PHASE_IN_AIR: UpdateJumpLoop(move, jump, dt); break;
    case PHASE_STAND_LANDING: UpdateJumpStandLanding(move, jump, dt); break;
    case PHASE_MOVE_LANDING: UpdateJumpMoveLanding(move, jump, dt); break;
    case PHASE_WATER_LANDING: UpdateJumpWaterLanding(move, jump, dt); break;
    // PHASE_LANDED_AT_TAKE_OFF ends up here: the actor stays where it came down until the landing
    // animation's end finishes the jump.
    default: break;
    }
}

// Changes only the caller's copy of the position. The caller then tests it against the ground and
// stores it in the actor.
void CQelBehaviorCharJump::UpdatePositionMove(SMoveStuff& move, SJumpStuff& jump, RwV3d& position, int vertical,
                                              float dt, float speedFactor)
{
    const float before = position.y;
    // Sampled before gravity is taken off, so the frame that reaches the top still counts as
    // rising for the ceiling tests below.
    const bool rising = m_fVerticalSpeed > 0.0f;
    if (vertical) {
        // The step uses the speed from before this frame's gravity: at 6.6 and 0.1 second the
        // actor rises 0.66, then the speed drops to 5.5. The cap limits the rise, not the fall.
        position.y += std::min(m_fVerticalSpeed * dt, kMaxRisePerFrame);
        m_fVerticalSpeed -= kGravity * dt;
    }
    const bool collides = (m_pActor->GetFlags() & jd::kCollisionFlag) != 0;
    if (move.byMoveFlags != 0) {
        if (m_pActor->GetClassID() == jd::kPlayerClass)
            move.byMoveFlags = jd::PlayerJumpKey(move.byMoveFlags);
        const float speed = Logic_GetFrontRunSpeed(m_pActor) * speedFactor;
        const RwV3d heading = m_pActor->GetDirection();
        const std::uint32_t whole = m_MsCarry.Take(dt);
        CQelVector newHeading, destination;
        QelGetDestination_Jump(heading.x, heading.y, heading.z, speed, position.x, position.y, position.z,
                               jump.vJumpDir.x, jump.vJumpDir.z, move.byMoveFlags, whole, 1.0f, &newHeading,
                               &destination);
        RwV3d flat{newHeading.x, 0.0f, newHeading.z};
        // A heading with no horizontal part gives no direction to face, so the old one is kept.
        if (flat.x != 0.0f || flat.z != 0.0f)
            m_pActor->SetDirection(&flat);
        // With steering off, the key still turns the actor, but x and z stay as they were and the
        // collision test is skipped. The vertical step above has already been applied.
        if (m_bNoSteering)
            return;
        position.x = destination.x;
        position.z = destination.z;
        if (collides) {
            RwV3d corrected = position;
            int refused = 0;
            const int result = Logic_CharacterCollisionEx(m_pActor, &position, speed, corrected, refused, dt, 1);
            // Only x and z are taken from the corrected point; the height stays under the jump's
            // own control.
            position.x = corrected.x;
            position.z = corrected.z;
            // Hitting a ceiling undoes this frame's rise and clears the speed, so gravity starts
            // the fall on the next frame.
            if (result == jd::kCollisionAbove && rising) {
                position.y = before;
                m_fVerticalSpeed = 0.0f;
                m_byStuckCount = 0;
            } else if (result == jd::kCollisionTouched) {
                // Counts refused moves in a row; one accepted move resets it. UpdateJumpLoop
                // starts a landing once the count passes 2, so an actor wedged against something
                // does not hover for ever.
                m_byStuckCount = refused ? static_cast<std::uint8_t>(m_byStuckCount + 1) : 0;
            }
        }
        return;
    }
    // Without a direction key, only the way up is tested, with the vertical speed as the test's
    // speed.
    if (rising && collides) {
        RwV3d corrected = position;
        int refused = 0;
        const int result = Logic_CharacterCollisionEx(m_pActor, &position, m_fVerticalSpeed, corrected, refused, dt, 1);
        if (result == jd::kCollisionAbove) {
            m_fVerticalSpeed = 0.0f;
            position.y = before;
        } else {
            // Nothing in this class clears this flag again, so a key pressed later in the same
            // jump turns the actor without carrying it sideways.
            m_bNoSteering = 1;
        }
    }
}

void CQelBehaviorCharJump::UpdateJumpStart(SMoveStuff& move, SJumpStuff& jump, float dt)
{
    RwV3d pos = m_pActor->GetPosition();
    UpdatePositionMove(move, jump, pos, 1, dt, 1.0f);
    const float stand = StandHeight(pos);
    // The ground can rise to meet the actor before the take-off animation ends, as on a slope. The
    // jump then goes straight to the short landing without hovering.
    if (pos.y <= stand) {
        Animate(jd::kAnimLandingShort, 0.1f);
        SetPhase(jump, PHASE_LANDED_AT_TAKE_OFF);
        pos.y = stand;
    }
    m_pActor->SetPosition(&pos);
}

void CQelBehaviorCharJump::StartFlight()
{
    Animate(jd::kAnimJumpHover, 0.0f);
    SetPhase(m_pActor->GetBehaviorData()->sJumpStuff, PHASE_IN_AIR);
}

void CQelBehaviorCharJump::UpdateJumpLoop(SMoveStuff& move, SJumpStuff& jump, float dt)
{
    RwV3d pos = m_pActor->GetPosition();
    UpdatePositionMove(move, jump, pos, 1, dt, 1.0f);
    const float stand = StandHeight(pos);
    // The landing begins up to half a unit early, so its animation is under way when the feet
    // touch: with the stand height at 10, it starts at 10.5.
    const bool nearGround = pos.y <= stand + kLandingMargin;
    if (nearGround || m_byStuckCount > 2) {
        // Water is tested before the direction key, so a swimmer gets the water landing whether it
        // is moving or not. The heights come from the StandHeight call just above.
        if (Logic_IsSwimming(m_pActor, &pos, m_sHeight.fTerrainHeight, m_sHeight.fWaterHeight)) {
            const RwV3d splash{pos.x, m_sHeight.fWaterHeight, pos.z};
            if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
                proxy->CreatePLEffect("GME_SWIM_JUMP", &splash, 0);
            m_bLandingEffect = 1;
            SetPhase(jump, PHASE_WATER_LANDING);
        } else if (move.byMoveFlags != 0) {
            Animate(jd::kAnimLandingShort, 0.0f);
            SetPhase(jump, PHASE_MOVE_LANDING);
        } else {
            Animate(jd::kAnimLandingLong, 0.1f);
            SetPhase(jump, PHASE_STAND_LANDING);
        }
    }
    // The phase may change while the actor is still above the ground, so the height is only kept
    // from going below it, not snapped to it.
    pos.y = std::max(pos.y, stand);
    m_pActor->SetPosition(&pos);
}

void CQelBehaviorCharJump::LandingEffects(bool noSplash)
{
    const RwV3d pos = m_pActor->GetPosition();
    // One flag covers both effects, so a landing shows a splash or smoke, and only once. The
    // splash does not wait for the feet to touch; on dry ground the smoke and thud need the
    // caller's noSplash to be true.
    if (!m_bLandingEffect && m_sHeight.bWaterAttr) {
        const RwV3d splash{pos.x, m_sHeight.fWaterHeight, pos.z};
        if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
            proxy->CreatePLEffect("GME_SWIM_JUMP", &splash, 0);
        m_bLandingEffect = 1;
    }
    if (!m_bLandingEffect && noSplash && !m_sHeight.bWaterAttr) {
        Logic_PlayEffectSound("GENERAL_JUMP_LANDING.wav", pos);
        if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
            proxy->CreatePLEffect("GME_Smoke_JumpLanding", &pos, 0);
        m_bLandingEffect = 1;
    }
}

void CQelBehaviorCharJump::UpdateJumpStandLanding(SMoveStuff& move, SJumpStuff& jump, float dt)
{
    // Once down, the body is held still while the landing animation plays out. Its end event
    // finishes the jump.
    if (m_bLanded)
        return;
    RwV3d pos = m_pActor->GetPosition();
    UpdatePositionMove(move, jump, pos, 1, dt, 1.0f);
    const float stand = StandHeight(pos);
    const bool onGround = pos.y <= stand;
    if (onGround) {
        pos.y = stand;
        m_bLanded = 1;
    }
    // Stored before the effects, because LandingEffects reads the position back from the actor.
    m_pActor->SetPosition(&pos);
    LandingEffects(onGround);
}

void CQelBehaviorCharJump::UpdateJumpMoveLanding(SMoveStuff& move, SJumpStuff& jump, float dt)
{
    // There is no landed flag here: the key goes on carrying the actor over the ground, with the
    // height held up to the stand height each frame, until the animation ends.
    RwV3d pos = m_pActor->GetPosition();
    UpdatePositionMove(move, jump, pos, 1, dt, 1.0f);
    const float stand = StandHeight(pos);
    const bool onGround = pos.y <= stand;
    if (onGround)
        pos.y = stand;
    m_pActor->SetPosition(&pos);
    // Landing on the move, the smoke and the thud come with the landing itself, not with the feet.
    LandingEffects(true);
}

// Sinks against a brake, drifting slowly with the key inside the world's allowed area under a bubble,
// then rises back to the swimming height.
void CQelBehaviorCharJump::UpdateJumpWaterLanding(SMoveStuff& move, SJumpStuff& jump, float dt)
{
    const RwV3d from = m_pActor->GetPosition();
    RwV3d pos = from;
    pos.y += m_fVerticalSpeed * dt;
    // Called for m_sHeight alone. The returned stand height is ignored, because the body has to
    // sink below the swimming level, down to the terrain at most.
    StandHeight(pos);
    const float ground = m_sHeight.fTerrainHeight;
    if (m_fVerticalSpeed < 0.0f) {
        if (ground < pos.y) {
            const RwV3d heading = m_pActor->GetDirection();
            CQelVector newHeading{heading.x, heading.y, heading.z}, destination{pos.x, pos.y, pos.z};
            QelGetDestination_Jump(heading.x, heading.y, heading.z, jd::kWaterDrift * Logic_GetFrontRunSpeed(m_pActor),
                                   pos.x, pos.y, pos.z, jump.vJumpDir.x, jump.vJumpDir.z, move.byMoveFlags,
                                   m_MsCarry.Take(dt), 1.0f, &newHeading, &destination);
            RwV3d flat{newHeading.x, 0.0f, newHeading.z};
            if (flat.x != 0.0f || flat.z != 0.0f)
                m_pActor->SetDirection(&flat);
            const RwV3d to{destination.x, pos.y, destination.z};
            // The turn above stands even when the step is refused; only x and z are held back.
            if (Logic_IsMoveWorldArea(m_pActor, from, to)) {
                pos.x = to.x;
                pos.z = to.z;
            }
            ShowBubble(pos);
        }
        m_fVerticalSpeed += jd::kWaterSinkBrake * dt;
    } else {
        m_fVerticalSpeed += jd::kWaterRise * dt;
    }
    pos.y = std::max(pos.y, ground);
    // Tested from the moment sinking stops. On reaching the swimming height the actor is set
    // exactly on it and the jump finishes, with no animation event involved.
    if (m_fVerticalSpeed >= 0.0f) {
        const float swim = Logic_GetSwimmingHeight(m_pActor, &pos);
        if (swim <= pos.y) {
            pos.y = swim;
            SetFinish(1);
            ReleaseBubble();
        }
    }
    m_pActor->SetPosition(&pos);
}

int CQelBehaviorCharJump::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventAnimEnd) {
        // The air and water phases ignore animation ends, as they leave by height or by the stuck
        // count. The base class receives the message in either case.
        if (m_byPhase == PHASE_STAND_LANDING || m_byPhase == PHASE_MOVE_LANDING ||
            m_byPhase == PHASE_LANDED_AT_TAKE_OFF)
            SetFinish(1);
        else if (m_byPhase == PHASE_TAKE_OFF)
            StartFlight();
    }
    return CQelBehaviorCharMove::HandleEvents(msg);
}
