// One frame of a move on the ground, by the kind of request.
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharGroundMove.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/rules/QelSLLogicCollision.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLEventGenerator_Camera.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/objects/QelGameCameraControl.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "engine/RwMatrixOps.h"
#include "engine/types/RwMatrix.h"
#include "presentation/world/QelPLPropertyContainer.h"
#include "presentation/character/QelCharacterAnimId.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/core/QelTypeAnimData.h"
#include "shared/maths/QelMath.h"
#include "shared/rules/QelMoveDestination.h"
#include "sound/QelSoundManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// Moves an actor along the ground frame by frame, by heading, to a point, after an object or in a
// dash. Enter copies the request from the shared CQelBeCharData and sets heading, animation and
// effects; Update then steps by the request's type and finishes the move when that step returns
// non-zero. A dash is different: its phase rises to 3, and HandleEvents finishes it when the dash
// animation ends. The reason for stopping goes back through byMoveResult in the shared data, not
// in the copy. EndDash takes back the camera blur and effects that a dash started.
QEL_DEFINE_FREELIST(CQelBehaviorCharGroundMove)

namespace {

// The two results are separate bits, ORed into byMoveResult of the shared data, so setting one
// keeps the other.
constexpr std::uint8_t kBlockedResult = 1;
constexpr std::uint8_t kLeftGroundResult = 2;
// A drop deeper than this under the next step is a ledge to fall from.
constexpr float kLedgeDrop = 1.0f;
// The move ends when the count of refused steps passes this: refusals 1 and 2 let it go on, the
// third stops it.
constexpr std::uint8_t kStuckLimit = 2;
constexpr unsigned int kTargetDashAnim = 35; // the dash of a skill to its target
constexpr std::uint32_t kAvatarClass = 1, kMonsterClass = 4;
constexpr std::uint32_t kDashCameraController = 2;
constexpr std::uint32_t kHeavyFootsteps = 0x1000000;

// These are the keys SetAnim picks for a dash: 35, 37 and 39 for move flags 1, 2 and 3, and 41 for
// the rest. HandleEvents uses this test to tell that a dash has played out, so a dash animation
// added in SetAnim has to be added here too.
bool IsDashAnim(unsigned int anim)
{
    return anim == 35 || anim == 37 || anim == 39 || anim == 41;
}

// A random fraction in [0, 1] and a random whole number below n, for footsteps.
float RandomFraction()
{
    return static_cast<float>(std::rand()) / static_cast<float>(RAND_MAX);
}

unsigned int RandomBelow(unsigned int n)
{
    // n must not be 0, as the remainder is undefined then. With n = 4 the result is 0 to 3.
    return static_cast<unsigned int>(std::rand()) % n;
}

// The ground or water surface under a point, as the world answers without an actor.
float SurfaceHeight(RwV3d at)
{
    _SWorldHeightStuff stuff;
    // Where the world has no answer the point keeps its own height, so callers get a usable number
    // either way.
    return Logic_GetWorldHeight(&at, stuff, nullptr) ? stuff.fFinialHeight : at.y;
}

// Distance in the x-z plane, height left out: from (0, 0, 0) to (3, 9, 4) it is 5.
float Flat(RwV3d a, RwV3d b)
{
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}

float Length(RwV3d v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// Unit heading in the x-z plane. Two points one above the other give the zero vector instead of a
// division by zero, which is why callers test the length before they turn the actor.
RwV3d FlatDirection(RwV3d from, RwV3d to)
{
    const float length = Flat(from, to);
    return length > 0.0f ? RwV3d{(to.x - from.x) / length, 0.0f, (to.z - from.z) / length} : RwV3d{0, 0, 0};
}

bool HasStaff(CQelSobActor* actor)
{
    return Logic_IsEquipedStaffWeapon(Logic_GetEquipedWeaponItemTableData(actor));
}

// While a transform owns the character's animation the move chooses none.
bool AnimationHeld(CQelSobActor* actor)
{
    // An actor without a proxy counts as not held, so callers have to test the proxy themselves
    // before they use it.
    const CQelSobProxy* proxy = actor->GetSobProxy();
    return proxy && (proxy->GetAnimHoldFlag() & 1);
}

bool IsIdleAnim(unsigned int anim)
{
    switch (anim) {
    case NML_IDLE_LOOP:
    case NML_IDLE_01:
    case NML_IDLE_02:
    case NML_STAFF_IDLE_LOOP:
    case NML_STAFF_IDLE_01:
    case NML_STAFF_IDLE_02:
    case NML_DGUN_IDLE_LOOP:
    case NML_DGUN_IDLE_01:
    case NML_DGUN_IDLE_02:
    case TRANS_IDLE: return true;
    default: return false;
    }
}

} // namespace

CQelBehaviorCharGroundMove::CQelBehaviorCharGroundMove()
{
    SetBehaviorIdentity(kBehaviorId, "Behavior_GroundMove");
}

// Covers a move destroyed without Exit. After an Exit it does nothing, since the blur mark is
// cleared and the effect pointers are null by then.
CQelBehaviorCharGroundMove::~CQelBehaviorCharGroundMove()
{
    EndDash();
}

void CQelBehaviorCharGroundMove::Exit()
{
    // A dash stopped by an obstacle leaves its blur on, and one cut short leaves its effects too,
    // so leaving the move has to clear both.
    EndDash();
    constexpr std::uint32_t kPlayerClass = 2;
    if (m_pActor->GetClassID() == kPlayerClass)
        if (CQelBeCharData* data = m_pActor->GetBehaviorData())
            data->sMoveSyncStuff.Clear();
    CQelBehaviorCharMove::Exit();
}

void CQelBehaviorCharGroundMove::EndDash()
{
    DashCameraOff();
    ReleaseDashEntities();
}

void CQelBehaviorCharGroundMove::DashCameraOff()
{
    // The mark is set only by the avatar's own dash in Enter, so the end of another actor's move
    // does not switch off the avatar's blur.
    if (!m_bCameraBlurOn)
        return;
    if (CQelGameCameraControl* camera = CQelGameCameraControl::GetInstance())
        camera->SetEnableBlur(0, 0.0f);
    CQelSLEventGenerator::CameraControlDelete(kDashCameraController);
    m_bCameraBlurOn = 0;
}

// Finished, the effects fade out by themselves; the move only lets them go.
void CQelBehaviorCharGroundMove::ReleaseDashEntities()
{
    // Each pointer is cleared once its effect is told to finish, so a second call cannot finish it
    // again and the per-frame code, which tests for null, stops moving it.
    for (CQelPLEntity** entity : {&m_pDashEffect, &m_pDashLine, &m_pDashEffect2}) {
        if (*entity)
            (*entity)->Finish();
        *entity = nullptr;
    }
}

void CQelBehaviorCharGroundMove::Enter()
{
    // The move works on its own copy: later changes to vDest, such as path nodes or dash heights,
    // stay in the copy. Only byMoveResult is written to the shared data.
    if (const CQelBeCharData* data = m_pActor->GetBehaviorData())
        m_sMoveStuff = data->sMoveStuff;
    const RwV3d pos = m_pActor->GetPosition();
    // A follower already in range, or one whose target is gone, is finished before any animation,
    // effect or correction starts. The arrival test for a destination below does the same.
    if ((m_sMoveStuff.byType == QEL_MOVE_TYPE_FOLLOW || m_sMoveStuff.byType == QEL_MOVE_TYPE_TARGET_DASH) &&
        IsInFollowMoveRound()) {
        SetFinish(1);
        return;
    }
    if (m_sMoveStuff.byType == QEL_MOVE_TYPE_DESTINATION && Flat(pos, m_sMoveStuff.vDest) < kArriveDistance) {
        SetFinish(1);
        return;
    }
    // The node count comes with the request, so it is capped before it is used to index the array.
    const int nodes = std::min<int>(m_sMoveStuff.byPathNodeNum, kMaxPathNodes);
    for (int i = 0; i < nodes; ++i)
        AddPathNode(m_sMoveStuff.arrPathNode[i]);
    // Has to come before SetTransform, which turns the actor towards vDest: with a path it must
    // face the first node, not the final point.
    if (nodes > 0)
        m_sMoveStuff.vDest = m_sMoveStuff.arrPathNode[0];
    SetTransform();
    // Blur and dash camera are for the avatar's own dash; other actors dash without touching the
    // camera.
    if (m_sMoveStuff.byType == QEL_MOVE_TYPE_DASH && m_pActor->GetClassID() == kAvatarClass) {
        if (CQelGameCameraControl* camera = CQelGameCameraControl::GetInstance())
            camera->SetEnableBlur(1, 0.9f);
        CQelSLEventGenerator::CameraDash(m_pActor->GetSerialID(), Logic_GetDashSpeed(m_pActor), m_sMoveStuff.vDest);
        m_bCameraBlurOn = 1;
    }
    m_fDefaultWalkSpeed = Logic_GetDefaultFrontWalkSpeed(m_pActor);
    m_fDefaultRunSpeed = Logic_GetDefaultFrontRunSpeed(m_pActor);
    // An actor steered by this client is already where it should be, so only the others are drawn
    // towards the position the server gave.
    if (!(m_pActor->GetFlags() & SLFLAG_CLIENT_CONTROLLED))
        StartCorrection(m_sMoveStuff.vCurrLoc);
    SetAnim(m_sMoveStuff.byMoveFlags);
    SetIdle2RunAnim();
    CQelBehaviorCharMove::Enter();
}

void CQelBehaviorCharGroundMove::UpdateData()
{
    if (const CQelBeCharData* data = m_pActor->GetBehaviorData())
        m_sMoveStuff = data->sMoveStuff;
    // A new destination replaces the old path, so its remaining nodes are dropped; otherwise the
    // actor would go on to them after arriving. The other types keep their state and only have the
    // animation chosen again.
    if (m_sMoveStuff.byType == QEL_MOVE_TYPE_DESTINATION) {
        ClearPathNodes();
        SetTransform();
    }
    SetAnim(m_sMoveStuff.byMoveFlags);
}

// Sets the starting point for the progress check, then either prepares the heights of a dash or
// turns the actor towards its goal. A direction move keeps the heading it has, and so does a
// follower whose target cannot be found.
void CQelBehaviorCharGroundMove::SetTransform()
{
    m_vProgressPos = m_pActor->GetPosition();
    if (m_sMoveStuff.byType == QEL_MOVE_TYPE_DASH) {
        m_fDashEndDist = kDashEndDistance;
        m_sMoveStuff.vDest.y = SurfaceHeight(m_sMoveStuff.vDest);
        // UpdateDashMove raises vDest.y while the ground climbs, and this copy is what it goes
        // back to afterwards.
        m_fDestGroundHeight = m_sMoveStuff.vDest.y;
        return;
    }
    RwV3d goal;
    if (m_sMoveStuff.byType == QEL_MOVE_TYPE_FOLLOW || m_sMoveStuff.byType == QEL_MOVE_TYPE_TARGET_DASH) {
        CQelSobManager* manager = CQelSobManager::GetInstance();
        CQelSob* target = manager ? manager->GetSobObject(m_sMoveStuff.hFollowSerialId) : nullptr;
        if (!target)
            return;
        goal = target->GetPosition();
    } else if (m_sMoveStuff.byType == QEL_MOVE_TYPE_DESTINATION) {
        goal = m_sMoveStuff.vDest;
    } else {
        return;
    }
    const RwV3d dir = FlatDirection(m_pActor->GetPosition(), goal);
    if (Length(dir) > 0.0f)
        m_pActor->SetDirection(&dir);
}

// Starts spreading the gap between the actor and the server's position over the coming frames, so
// the actor drifts there instead of jumping. A new call drops what was left of the previous
// correction, because the gap is measured again from the present position.
void CQelBehaviorCharGroundMove::StartCorrection(RwV3d serverPos)
{
    const RwV3d pos = m_pActor->GetPosition();
    const float distance = Flat(pos, serverPos);
    m_vCorrectionDir = FlatDirection(pos, serverPos);
    // A gap of kCorrectionLimit or more is not drifted away: the distance becomes 0 and Update
    // ends the correction on its next pass.
    m_fCorrectionDist = distance >= kCorrectionLimit ? 0.0f : distance;
    m_fCorrectedDist = 0.0f;
    m_fCorrectionStep = 0.0f;
    m_bCorrection = 1;
}

RwV3d CQelBehaviorCharGroundMove::CorrectionStep() const
{
    if (!m_bCorrection)
        return {0.0f, 0.0f, 0.0f};
    return {m_vCorrectionDir.x * m_fCorrectionStep, 0.0f, m_vCorrectionDir.z * m_fCorrectionStep};
}

// Puts the point on the ground height found there. If none is found it keeps its y, so the actor
// stays level instead of dropping to 0.
RwV3d CQelBehaviorCharGroundMove::OnGround(RwV3d pos) const
{
    float height = pos.y;
    if (Logic_GetWorldHeight(&pos, height, nullptr))
        pos.y = height;
    return pos;
}

void CQelBehaviorCharGroundMove::Update(float elapsed)
{
    const CQelSobProxy* holder = m_pActor->GetSobProxy();
    // A finished move still runs on while the proxy's hold flag is exactly 1.
    if (IsFinish() && !(holder && holder->GetAnimHoldFlag() == 1))
        return;
    // A long frame is cut to kMaxFrameTime, so a stall cannot turn into one huge step.
    const float dt = std::min(elapsed, kMaxFrameTime);
    // While the run start plays the actor stands still. The wait ends when HandleEvents sees that
    // animation end, or after kRunStartDelay if the event does not come first.
    if (!m_bRunStartDone) {
        if (m_fRunStartTime < kRunStartDelay) {
            m_fRunStartTime += dt;
            return;
        }
        m_bRunStartDone = 1;
        m_fRunStartTime = 0.0f;
    }
    if (m_bCorrection) {
        if (m_fCorrectedDist != m_fCorrectionDist) {
            // The share per frame is proportional to the whole gap, so any gap closes in about one
            // second. With 3.0 to make up and frames of 0.02 s, each frame adds 0.06; the second
            // argument trims the last one so it does not overshoot.
            m_fCorrectionStep = std::min(dt * m_fCorrectionDist, m_fCorrectionDist - m_fCorrectedDist);
            m_fCorrectedDist += m_fCorrectionStep;
        } else {
            m_bCorrection = 0;
            m_fCorrectionStep = 0.0f;
        }
    }
    int done;
    switch (m_sMoveStuff.byType) {
    case QEL_MOVE_TYPE_DIRECTION: done = UpdateDirectionMove(dt); break;
    case QEL_MOVE_TYPE_DESTINATION: done = UpdateLocationMove(dt); break;
    case QEL_MOVE_TYPE_DASH:
        // The dash's return value is not used: it is over when its animation ends, not when it
        // arrives, so the closing animation can play out.
        UpdateDashMove(dt);
        done = 0;
        break;
    case QEL_MOVE_TYPE_TARGET_DASH: done = UpdateDashTargetMove(dt); break;
    case QEL_MOVE_TYPE_FOLLOW:
        done = Logic_IsTransformSpinAttack(m_pActor) || Logic_IsTransformRollingAttack(m_pActor) ? 0
                                                                                                 : UpdateTargetMove(dt);
        break;
    default: done = 1; break;
    }
    UpdateAnimSpeed();
    // Asked again after the step, so a spin or rolling attack keeps the move alive even when the
    // step reports that it is done.
    if (done && !Logic_IsTransformSpinAttack(m_pActor) && !Logic_IsTransformRollingAttack(m_pActor))
        SetFinish(1);
}

// Finishes a move that gets nowhere, for example one pressed against a wall. Once per
// kProgressPeriod it compares the position with the one kept from the last check, and ends the
// move if the actor has come no further than kProgressMinDistance.
void CQelBehaviorCharGroundMove::LimitPositionChangeCheck(float elapsed)
{
    m_fProgressTime += elapsed;
    // Stops at 255 because the byte would wrap to 0, and a long run of short frames would then
    // look like too few.
    if (m_byProgressFrames < 255)
        ++m_byProgressFrames;
    if (m_fProgressTime < kProgressPeriod)
        return;
    const RwV3d pos = m_pActor->GetPosition();
    const RwV3d moved{pos.x - m_vProgressPos.x, pos.y - m_vProgressPos.y, pos.z - m_vProgressPos.z};
    // With fewer than 3 frames in the period the check is passed over, as a few slow frames say
    // little about being stuck.
    if (m_byProgressFrames >= 3 && Length(moved) <= kProgressMinDistance)
        SetFinish(1);
    else
        m_vProgressPos = pos;
    // The excess is carried over rather than zeroed, so the checks keep their average spacing.
    m_fProgressTime -= kProgressPeriod;
    m_byProgressFrames = 0;
}

// A step whose ground lies more than 1.0 below the actor drops it from a
// ledge: the fall begins here, along the heading, at this pace.
bool CQelBehaviorCharGroundMove::LeavesLedge(const RwV3d& pos, const RwV3d& next, float speed)
{
    // Going from height 5.0 to 3.8 is a drop of 1.2 and starts a fall; from 5.0 to 4.0 is exactly
    // 1.0 and is walked down. An actor without the flag steps down from any height.
    if (pos.y - next.y <= kLedgeDrop || !(m_pActor->GetFlags() & SLFLAG_FALL_FROM_LEDGE))
        return false;
    CQelBeCharData* data = m_pActor->GetBehaviorData();
    if (!data)
        return false;
    // The falling data is filled in before the move ends, and the caller then returns without
    // setting the position, so the fall starts from the edge.
    data->sFallingStuff.byMoveFlags = 1;
    data->sFallingStuff.vDir = m_pActor->GetDirection();
    data->sFallingStuff.fLandingHeight = next.y;
    data->sFallingStuff.fFallSpeed = speed;
    data->sMoveStuff.byMoveResult |= kLeftGroundResult;
    return true;
}

// Tries the step against obstacles. Returns 0 when nothing was touched and next stands, 1 when
// next was replaced by the corrected position, and -1 when the move has to end; in that case the
// caller must not apply next.
int CQelBehaviorCharGroundMove::Collide(RwV3d& next, float speed, float elapsed)
{
    if (!(m_pActor->GetFlags() & SLFLAG_CHAR_COLLISION))
        return 0;
    RwV3d corrected = next;
    int refused = 0;
    const int result = Logic_CharacterCollisionEx(m_pActor, &next, speed, corrected, refused, elapsed, 0);
    if (result == 0)
        return 0;
    CQelBeCharData* data = m_pActor->GetBehaviorData();
    if (result == 1) {
        // A touching frame that is not refused starts the count again. A frame that touches
        // nothing returns earlier and leaves the count as it was.
        m_byStuckCount = refused ? m_byStuckCount + 1 : 0;
        // The correction may have shifted the point sideways, so its height is looked up again.
        corrected = OnGround(corrected);
    }
    if (result == 2 || m_byStuckCount > kStuckLimit) {
        if (data)
            data->sMoveStuff.byMoveResult |= kBlockedResult;
        return -1;
    }
    next = corrected;
    return 1;
}

// One frame of a move steered by keys. Flags 11 and 12 turn on the spot: they skip the server
// correction, the ledge, the collision and the progress check, which would otherwise end a turn
// for not moving.
int CQelBehaviorCharGroundMove::UpdateDirectionMove(float elapsed)
{
    const std::uint8_t key = m_sMoveStuff.byMoveFlags;
    const bool turning = key == 11 || key == 12;
    const float speed = Logic_GetFrontRunSpeed(m_pActor);
    m_fAnimSpeedRatio = turning || m_fDefaultRunSpeed <= 0.0f ? 1.0f : speed / m_fDefaultRunSpeed;
    // QelGetDestination_Keyboard takes the time as a whole number, so the frame's fraction of a
    // second goes through m_MsCarry first.
    const std::uint32_t whole = m_MsCarry.Take(elapsed);
    const RwV3d heading = m_pActor->GetDirection();
    const RwV3d pos = m_pActor->GetPosition();
    CQelVector newHeading, destination;
    QelGetDestination_Keyboard(heading.x, heading.y, heading.z, speed, pos.x, pos.y, pos.z, key, whole, 1.0f,
                               &newHeading, &destination);
    RwV3d next{destination.x, pos.y, destination.z};
    RwV3d dir{newHeading.x, 0.0f, newHeading.z};
    if (!turning) {
        const RwV3d correction = CorrectionStep();
        next.x += correction.x;
        next.z += correction.z;
    }
    next = OnGround(next);
    // The ledge is tested on the step as wanted, before Collide can change it.
    if (!turning && LeavesLedge(pos, next, speed))
        return 1;
    if (!turning && Collide(next, speed, elapsed) < 0)
        return 1;
    m_pActor->SetPosition(&next);
    if (Length(dir) > 0.0f)
        m_pActor->SetDirection(&dir);
    if (!turning)
        LimitPositionChangeCheck(elapsed);
    return 0;
}

// Picks walking or running speed and, on the way, sets the animation ratio against the default
// noted in Enter: 10.5 with a default of 7.0 gives 1.5. A default of 0 gives 1.0 instead of a
// division by zero.
float CQelBehaviorCharGroundMove::PaceSpeed()
{
    if (Logic_IsActorWalkMove(m_pActor, m_sMoveStuff.byPace)) {
        const float speed = Logic_GetFrontWalkSpeed(m_pActor);
        m_fAnimSpeedRatio = m_fDefaultWalkSpeed > 0.0f ? speed / m_fDefaultWalkSpeed : 1.0f;
        return speed;
    }
    const float speed = Logic_GetFrontRunSpeed(m_pActor);
    m_fAnimSpeedRatio = m_fDefaultRunSpeed > 0.0f ? speed / m_fDefaultRunSpeed : 1.0f;
    return speed;
}

int CQelBehaviorCharGroundMove::UpdateLocationMove(float elapsed)
{
    const float speed = PaceSpeed();
    const RwV3d pos = m_pActor->GetPosition();
    const float distance = Flat(pos, m_sMoveStuff.vDest);
    const RwV3d dir = FlatDirection(pos, m_sMoveStuff.vDest);
    const RwV3d correction = CorrectionStep();
    const RwV3d step{dir.x * elapsed * speed + correction.x, 0.0f, dir.z * elapsed * speed + correction.z};
    // The step includes the server correction. At speed 7.0 a frame of 0.02 s covers 0.14: with
    // 0.50 to go it is an ordinary step, with 0.10 to go the actor is put on the point below.
    if (distance > Length(step)) {
        RwV3d next = OnGround({pos.x + step.x, pos.y, pos.z + step.z});
        if (LeavesLedge(pos, next, speed))
            return 1;
        const int touched = Collide(next, speed, elapsed);
        if (touched < 0)
            return 1;
        // The distance is above zero in this branch, so dir is a real heading and needs no length
        // test.
        m_pActor->SetDirection(&dir);
        m_pActor->SetPosition(&next);
        // Progress is checked only on frames that touched something; a free step needs no such
        // check.
        if (touched)
            LimitPositionChangeCheck(elapsed);
        return 0;
    }
    // Departure [snap-to-path-node]: the actor lands exactly on each node it reaches, so rounding never
    // leaves it up to a frame's step short of the path or of its destination.
    const RwV3d there = OnGround({m_sMoveStuff.vDest.x, pos.y, m_sMoveStuff.vDest.z});
    m_pActor->SetPosition(&there);
    RwV3d node;
    // Without a further node the destination is reached and the move is done. Otherwise the node
    // becomes the new vDest and the next frame turns towards it.
    if (!PopPathNode(node))
        return 1;
    m_sMoveStuff.vDest = node;
    return 0;
}

namespace {
// Where a followed object is measured: a hovering one without its hover height.
RwV3d TargetPoint(CQelSob* target)
{
    RwV3d at = target->GetPosition();
    if (target->GetFlags() & SLFLAG_GROUND_FLY)
        if (auto* actor = dynamic_cast<CQelSobActor*>(target))
            at.y -= Logic_GetGroundFlyHeight(actor);
    return at;
}
} // namespace

// True when there is nothing left to follow or the actor is close enough, by either of two
// measures. With a range of 4, a target 5 above and 1.5 aside is about 5.2 away, but its flat
// distance is within half the range, 2, so it counts as reached.
bool CQelBehaviorCharGroundMove::IsInFollowMoveRound() const
{
    CQelSobManager* manager = CQelSobManager::GetInstance();
    CQelSob* target = manager ? manager->GetSobObject(m_sMoveStuff.hFollowSerialId) : nullptr;
    if (!target)
        return true;
    const RwV3d pos = m_pActor->GetPosition();
    const RwV3d at = TargetPoint(target);
    const float distance = Length({at.x - pos.x, at.y - pos.y, at.z - pos.z});
    return distance <= m_sMoveStuff.fFollowRange || Flat(pos, at) <= m_sMoveStuff.fFollowRange / 2.0f;
}

// Shared by following and the target dash. Returns true when the approach is over, either because
// the target is gone or because the actor has been put at its stopping place; next and dir must
// not be used then. On false the actor has been turned, but next is only proposed, and the caller
// checks it and sets it.
bool CQelBehaviorCharGroundMove::ApproachTarget(float speed, float elapsed, bool flatWhenSwimming, RwV3d& next,
                                                RwV3d& dir)
{
    CQelSobManager* manager = CQelSobManager::GetInstance();
    CQelSob* target = manager ? manager->GetSobObject(m_sMoveStuff.hFollowSerialId) : nullptr;
    if (!target)
        return true;
    const RwV3d pos = m_pActor->GetPosition();
    RwV3d at = TargetPoint(target);
    float dy = at.y - pos.y;
    if (flatWhenSwimming)
        if (auto* swimmer = dynamic_cast<CQelSobActor*>(target)) {
            _SWorldHeightStuff water;
            // The swimming test takes the target's real position, not the one lowered by its hover
            // height.
            const RwV3d there = target->GetPosition();
            // A swimming target's height is left out, so a follower is not kept out of range by
            // the height between them.
            if (Logic_IsSwimmingActor(swimmer, &there, water))
                dy = 0.0f;
        }
    const float distance = Length({at.x - pos.x, dy, at.z - pos.z});
    dir = FlatDirection(pos, at);
    if (Length(dir) > 0.0f)
        m_pActor->SetDirection(&dir);
    const float step = elapsed * speed;
    const float range = m_sMoveStuff.fFollowRange;
    // Stops on the frame whose step would enter the range. With range 2.0 and a step of 0.14, a
    // distance of 2.10 is enough, and the actor is put 2.0 from the target on its own side.
    if (distance < range || distance < range + step) {
        const RwV3d stop = OnGround({at.x - dir.x * range, pos.y, at.z - dir.z * range});
        m_pActor->SetPosition(&stop);
        return true;
    }
    next = OnGround({pos.x + dir.x * step, pos.y, pos.z + dir.z * step});
    return false;
}

int CQelBehaviorCharGroundMove::UpdateTargetMove(float elapsed)
{
    const float speed = PaceSpeed();
    RwV3d next, dir;
    const RwV3d pos = m_pActor->GetPosition();
    if (ApproachTarget(speed, elapsed, true, next, dir))
        return 1;
    int touched = 0;
    if (m_pActor->GetFlags() & SLFLAG_CHAR_COLLISION) {
        RwV3d corrected = next;
        int refused = 0;
        touched = Logic_CharacterCollisionEx(m_pActor, &next, speed, corrected, refused, elapsed, 0);
        // m_byDashPhase serves here as the mark of an earlier block. This method does not take it
        // back, so the second block ends the move even if free steps lie between.
        if (touched == 2) {
            // Blocked: the first time the follower stands for a frame, the next it is over.
            if (m_byDashPhase == 3)
                return 1;
            m_byDashPhase = 3;
            return 0;
        }
        if (touched == 1) {
            m_byStuckCount = refused ? m_byStuckCount + 1 : 0;
            corrected = OnGround(corrected);
        }
        if (m_byStuckCount > kStuckLimit) {
            if (CQelBeCharData* data = m_pActor->GetBehaviorData())
                data->sMoveStuff.byMoveResult |= kBlockedResult;
            return 1;
        }
        if (touched != 0)
            next = corrected;
    }
    // Here the ledge is tested after the collision, on the corrected point.
    if (LeavesLedge(pos, next, speed))
        return 1;
    m_pActor->SetPosition(&next);
    if (touched != 0)
        LimitPositionChangeCheck(elapsed);
    return 0;
}

void CQelBehaviorCharGroundMove::SetAnim(std::uint8_t key)
{
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    if (!proxy || AnimationHeld(m_pActor))
        return;
    const bool giant = Logic_IsTransformGreatVurevo(m_pActor);
    const bool spinning = Logic_IsTransformSpinAttack(m_pActor) || Logic_IsTransformRollingAttack(m_pActor);
    const bool staff = HasStaff(m_pActor);
    // Forward animation by priority: the giant transform first, then a spin or rolling attack,
    // then a staff, then the plain run.
    auto forward = [&] {
        return giant ? TRANS_RUN_FRONT : spinning ? TRANS_IDLE : staff ? NML_STAFF_FRONT_RUN : RUN_FRONT;
    };
    unsigned int anim = 0;
    if (m_sMoveStuff.byType == QEL_MOVE_TYPE_DIRECTION) {
        switch (key) {
        case 1:
        case 13:
        case 14: anim = forward(); break;
        case 2:
        case 15:
        case 16: anim = giant ? TRANS_RUN_BACK : spinning ? TRANS_IDLE : staff ? NML_STAFF_BACK_RUN : RUN_BACK; break;
        case 3:
        case 17:
        case 18: anim = giant ? TRANS_RUN_FRONT : spinning ? TRANS_IDLE : SIDE_STEP_LEFT; break;
        case 4:
        case 19:
        case 20: anim = giant ? TRANS_RUN_FRONT : spinning ? TRANS_IDLE : SIDE_STEP_RIGHT; break;
        case 11: anim = staff ? NML_STAFF_LEFT_TURN : TURN_LEFT; break;
        case 12: anim = staff ? NML_STAFF_RIGHT_TURN : TURN_RIGHT; break;
        default: return;
        }
    } else if (m_sMoveStuff.byType == QEL_MOVE_TYPE_DESTINATION || m_sMoveStuff.byType == QEL_MOVE_TYPE_FOLLOW) {
        anim = Logic_IsActorWalkMove(m_pActor, m_sMoveStuff.byPace) ? WALK_FRONT : forward();
    } else if (m_sMoveStuff.byType == QEL_MOVE_TYPE_DASH) {
        // The effects have to exist before UpdateDashEffect can place and turn them.
        CreateDashEffect();
        UpdateDashEffect(key, m_sMoveStuff.vDir);
        anim = key == 1 ? 35 : key == 2 ? 37 : key == 3 ? 39 : 41;
    } else if (m_sMoveStuff.byType == QEL_MOVE_TYPE_TARGET_DASH) {
        CreateDashEffect();
        UpdateDashEffect(1, m_pActor->GetDirection());
        anim = kTargetDashAnim;
    } else {
        return;
    }
    // SetAnim runs again on each UpdateData and equipment change, so an animation already in place
    // is not set a second time.
    if (proxy->GetBaseAnimationKey() != anim)
        proxy->SetBaseAnimation(anim, 1, 0.0f);
}

// The avatar starting to run from standing plays its run start first, and waits for it a moment.
void CQelBehaviorCharGroundMove::SetIdle2RunAnim()
{
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    if (!proxy || m_pActor->GetClassID() != 1 || AnimationHeld(m_pActor) || Logic_IsTransformSpinAttack(m_pActor) ||
        Logic_IsTransformRollingAttack(m_pActor) || (Logic_GetPlayerRace(m_pActor) == 1 && Logic_IsTransform(m_pActor)))
        return;
    // The run start leads out of standing only; from any other animation the run follows directly.
    if (!IsIdleAnim(proxy->GetBaseAnimationKey()))
        return;
    const bool running = m_sMoveStuff.byMoveFlags == 1 || m_sMoveStuff.byType == QEL_MOVE_TYPE_DESTINATION ||
                         m_sMoveStuff.byType == QEL_MOVE_TYPE_FOLLOW;
    if (!running)
        return;
    proxy->SetBaseAnimation(HasStaff(m_pActor) ? NML_STAFF_IDLE_RUN_FRONT : IDLE_RUN_FRONT, 0, 0.0f);
    // Makes Update hold the actor in place until the run start is over.
    m_bRunStartDone = 0;
}

int CQelBehaviorCharGroundMove::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventAnimFootStep && msg.pData) {
        const RwV3d pos = m_pActor->GetPosition();
        _SWorldHeightStuff ground;
        // Over water a footstep makes a splash at the water's surface instead of the sound and
        // mark of the ground.
        if (Logic_GetWorldHeight(&pos, ground, nullptr) && ground.bWaterAttr) {
            if (CQelSobProxy* proxy = m_pActor->GetSobProxy()) {
                const RwV3d surface{pos.x, ground.fWaterHeight, pos.z};
                proxy->CreatePLEffect("GME_SWIM_FOOT", &surface, 0);
            }
        } else {
            FootStepMaterialProc(msg);
        }
    } else if (msg.Id == g_EventAnimEnd && msg.pData) {
        const auto* end = static_cast<const SQelEventAnimEnd*>(msg.pData);
        if (end->uiAnimKey == IDLE_RUN_FRONT || end->uiAnimKey == NML_STAFF_IDLE_RUN_FRONT) {
            // The run start gives way to the proper move animation, and Update may move the actor
            // from the next frame.
            SetAnim(m_sMoveStuff.byMoveFlags);
            m_bRunStartDone = 1;
        }
        // Phase 2 or 3 means SetDashAnimEnd has been reached; a dash animation that ends in phase
        // 1 does not finish the move.
        if (m_byDashPhase >= 2 && IsDashAnim(end->uiAnimKey))
            SetFinish(1);
    } else if (msg.Id == g_EventSobEquipChange && m_sMoveStuff.byType >= QEL_MOVE_TYPE_DIRECTION &&
               m_sMoveStuff.byType <= QEL_MOVE_TYPE_FOLLOW) {
        // A weapon change can swap staff and plain animations in the middle of a move.
        SetAnim(m_sMoveStuff.byMoveFlags);
    } else if (msg.Id == g_EventSobAdjustMovePosition && msg.pData) {
        // The server's word on where a moving object is: spread over the move as the start's is.
        if (!(m_pActor->GetFlags() & SLFLAG_CLIENT_CONTROLLED))
            StartCorrection(static_cast<const SQelEventSobAdjustMovePosition*>(msg.pData)->vLoc);
    } else if (msg.Id == g_EventTransform && msg.pData) {
        constexpr std::uint8_t kTransformEnded = 255;
        if (static_cast<const SQelEventTransform*>(msg.pData)->sAspectState.byAspectStateId == kTransformEnded)
            SetAnim(m_sMoveStuff.byMoveFlags);
    }
    // Each message goes on to the base class, including those handled above.
    return CQelBehaviorCharMove::HandleEvents(msg);
}

void CQelBehaviorCharGroundMove::CreateDashEffect()
{
    // SetAnim can come here again during one dash; without this the earlier effects would lose
    // their pointers and stay behind.
    ReleaseDashEntities();
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    if (!proxy)
        return;
    const RwV3d at = m_pActor->GetPosition();
    m_pDashEffect = proxy->CreatePLEffect("COM_SKL_AVE_001", &at, 0);
    m_pDashEffect2 = proxy->CreatePLEffect("COM_SKL_AVE_001_02", &at, 0);
    if (m_pActor->GetClassID() == kAvatarClass)
        m_pDashLine = proxy->CreatePLEffect("GME_DashLine", &at, 0);
}

void CQelBehaviorCharGroundMove::UpdateDashEffect(std::uint32_t key, const RwV3d& direction)
{
    // The effect sits 0.6 ahead along the dash, or 0.45 for key 2, and 0.86 up. For direction (0,
    // 0, 1) and key 1 the offset is (0, 0.86, 0.6); UpdateDashMove adds it again each frame.
    const float reach = key == 2 ? 0.45f : 0.6f;
    m_vDashEffectOffset = {direction.x * reach, 0.86f, direction.z * reach};
    const RwV3d at = m_pActor->GetPosition();
    // Forward along the dash, up the world's up.
    RwMatrix facing;
    rwMatrixSetIdentity(&facing);
    const RwV3d up{0.0f, 1.0f, 0.0f};
    // Cross product of up and direction, giving the side axis: direction (0, 0, 1) gives (1, 0,
    // 0). It is scaled to length 1 unless the direction is zero or vertical, when there is no side
    // to find.
    RwV3d right{up.y * direction.z - up.z * direction.y, up.z * direction.x - up.x * direction.z,
                up.x * direction.y - up.y * direction.x};
    const float length = std::sqrt(right.x * right.x + right.y * right.y + right.z * right.z);
    if (length > 0.0f)
        right = {right.x / length, right.y / length, right.z / length};
    facing.right = right;
    facing.up = up;
    facing.at = direction;
    if (m_pDashEffect2)
        m_pDashEffect2->SetPosition(&at);
    if (m_pDashLine) {
        facing.pos = at;
        m_pDashLine->SetMatrix(facing);
    }
    if (m_pDashEffect) {
        facing.pos = {at.x + m_vDashEffectOffset.x, at.y + m_vDashEffectOffset.y, at.z + m_vDashEffectOffset.z};
        m_pDashEffect->SetMatrix(facing);
    }
}

void CQelBehaviorCharGroundMove::SetDashAnimEnd()
{
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    // Sets the same animation again with 0 where SetAnim passed 1; the dash then waits for its
    // g_EventAnimEnd in HandleEvents.
    if (m_sMoveStuff.byType == QEL_MOVE_TYPE_DASH && proxy)
        proxy->SetBaseAnimation(proxy->GetBaseAnimationKey(), 0, 0.0f);
}

// One frame of a dash in a straight line through space. Phase 1 is the dash itself, phase 2 the
// stretch within m_fDashEndDist, where the closing animation starts, and phase 3 standing after
// arrival or a block.
int CQelBehaviorCharGroundMove::UpdateDashMove(float elapsed)
{
    if (m_byDashPhase == 3) {
        // In phase 3 the actor no longer moves; the effects are let go after kDashWindDown, and
        // the animation's end finishes the move.
        m_fDashWindDown += elapsed;
        if (m_fDashWindDown > kDashWindDown)
            ReleaseDashEntities();
        return 0;
    }
    const RwV3d pos = m_pActor->GetPosition();
    // A reference, so the height changes below last into the next frames.
    RwV3d& dest = m_sMoveStuff.vDest;
    const RwV3d toDest{dest.x - pos.x, dest.y - pos.y, dest.z - pos.z};
    const float distance = Length(toDest);
    const float flat = Flat(pos, dest);
    if (m_byDashPhase == 1 && distance <= m_fDashEndDist) {
        m_byDashPhase = 2;
        SetDashAnimEnd();
    }
    const float speed = Logic_GetDashSpeed(m_pActor);
    const float step = speed * elapsed;
    auto climb = [&](RwV3d moved) {
        const float ground = SurfaceHeight(moved);
        // Ground higher than both the step and the destination lifts the destination, so the line
        // tilts upward. With the step at 2.0, ground at 2.5 and destination at 2.2, the
        // destination goes to 3.0 and the actor to 2.5.
        if (ground > moved.y && ground > dest.y)
            dest.y = ground + (ground - moved.y);
        else
            dest.y = m_fDestGroundHeight;
        // The actor is kept from sinking into the ground but may be above it, so a dash crosses a
        // dip in a straight line.
        moved.y = std::max(moved.y, ground);
        return moved;
    };
    RwV3d next;
    if (flat <= 0.0001f || distance <= step) {
        RwV3d here = pos;
        here.y = SurfaceHeight(pos);
        dest.y = here.y;
        // Still phase 1 means the test above did not fire, as when one step is longer than the end
        // distance, so the closing animation has to be set here.
        if (m_byDashPhase == 1)
            SetDashAnimEnd();
        DashCameraOff();
        m_byDashPhase = 3;
        const RwV3d dir = FlatDirection(here, dest);
        const float remaining = Length({dest.x - here.x, dest.y - here.y, dest.z - here.z});
        if (remaining <= step) {
            next = {here.x + dir.x * remaining, std::max(here.y, dest.y), here.z + dir.z * remaining};
        } else {
            next = climb({here.x + dir.x * step, here.y, here.z + dir.z * step});
        }
    } else {
        // The distance is greater than the step here, so it cannot be zero and the scale stays
        // below 1.
        const float scale = step / distance;
        next = climb({pos.x + toDest.x * scale, pos.y + toDest.y * scale, pos.z + toDest.z * scale});
    }
    if (m_pActor->GetFlags() & SLFLAG_CHAR_COLLISION) {
        RwV3d corrected = next;
        int refused = 0;
        const int result = Logic_CharacterCollisionEx(m_pActor, &next, speed, corrected, refused, elapsed, 0);
        if (result == 1) {
            m_byStuckCount = refused ? m_byStuckCount + 1 : 0;
            next.x = corrected.x;
            next.z = corrected.z;
            // Touching something never lowers the actor below where it stood, and the destination
            // is lifted just above it so that the dash does not head down into the obstacle.
            next.y = std::max(pos.y, SurfaceHeight(next));
            if (dest.y < next.y)
                dest.y = next.y + 0.01f;
        }
        if (result == 2 || m_byStuckCount > kStuckLimit) {
            if (result != 2)
                if (CQelBeCharData* data = m_pActor->GetBehaviorData())
                    data->sMoveStuff.byMoveResult |= kBlockedResult;
            // From phase 2 on the closing animation is already set, and setting it again is
            // avoided.
            if (m_byDashPhase == 1)
                SetDashAnimEnd();
            m_byDashPhase = 3;
            return 0;
        }
    }
    m_pActor->SetPosition(&next);
    LimitPositionChangeCheck(elapsed);
    if (m_pDashEffect) {
        const RwV3d at{next.x + m_vDashEffectOffset.x, next.y + m_vDashEffectOffset.y, next.z + m_vDashEffectOffset.z};
        m_pDashEffect->SetPosition(&at);
    }
    if (m_pDashLine) {
        m_pDashLine->SetPosition(&next);
        const CQelGameCameraControl* camera = CQelGameCameraControl::GetInstance();
        const RwV3d look = camera ? camera->GetCameraDir() : RwV3d{0.0f, 0.0f, 1.0f};
        const RwV3d dash = FlatDirection(pos, next);
        // A dash straight towards the viewer would fill the view with lines, so they are dimmed to
        // 80. The product passes -0.9 when a level camera and the dash are within about 26 degrees
        // of facing each other; without a camera a fixed direction stands in.
        m_pDashLine->SetAlpha(dash.x * look.x + dash.y * look.y + dash.z * look.z < -0.9f ? 80 : 255);
    }
    if (m_pDashEffect2)
        m_pDashEffect2->SetPosition(&next);
    return 0;
}

int CQelBehaviorCharGroundMove::UpdateDashTargetMove(float elapsed)
{
    RwV3d next, dir;
    // The height difference counts here even when the target swims, unlike in UpdateTargetMove.
    if (ApproachTarget(kDashTargetSpeed, elapsed, false, next, dir))
        return 1;
    if (m_pActor->GetFlags() & SLFLAG_CHAR_COLLISION) {
        RwV3d corrected = next;
        int refused = 0;
        const int result =
            Logic_CharacterCollisionEx(m_pActor, &next, kDashTargetSpeed, corrected, refused, elapsed, 0);
        if (result == 2) {
            // Blocked: the first time the dash stands for a frame, the next it is over.
            if (m_byDashPhase == 3)
                return 1;
            m_byDashPhase = 3;
            return 0;
        }
        if (result == 1) {
            m_byStuckCount = refused ? m_byStuckCount + 1 : 0;
            if (m_byStuckCount > kStuckLimit) {
                if (CQelBeCharData* data = m_pActor->GetBehaviorData())
                    data->sMoveStuff.byMoveResult |= kBlockedResult;
                return 1;
            }
            next = OnGround(corrected);
        }
    }
    m_pActor->SetPosition(&next);
    LimitPositionChangeCheck(elapsed);
    // Follows SetPosition because it reads the actor's position, and runs each frame because the
    // heading changes with the target.
    UpdateDashEffect(1, dir);
    return 0;
}

void CQelBehaviorCharGroundMove::FootStepMaterialProc(RWS::CMsg& msg)
{
    const std::uint32_t classId = m_pActor->GetClassID();
    if (classId != kAvatarClass && classId != kMonsterClass)
        return;
    // The message data wraps the footstep data in a second pointer. HandleEvents has tested the
    // outer one; the inner one is tested here.
    const auto* step = static_cast<const SEventFootStep*>(static_cast<const SQelPLEventAnimData*>(msg.pData)->pData);
    if (!step)
        return;
    const RwV3d pos = m_pActor->GetPosition();
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    float height = pos.y;
    unsigned int material = 0;
    // Without ground within reach, or while m_pWHEntity is set, the material stays 0, and the
    // names below are built with that.
    if (scene && scene->GetWorldHeight(&pos, height, nullptr, 1000.0f) && !CQelPLGlobal::m_pWHEntity)
        material = scene->GetWorldMaterialAttribute(pos);
    char file[128];
    const bool heavy = step->eFootStepMobType == 1 || (m_pActor->GetFlags() & kHeavyFootsteps);
    // Heavy steps have one set of sounds for all ground: "_L_2.wav" for variant 2. Others go by
    // material: "_3_1.wav" for material 3, variant 1.
    if (heavy)
        std::snprintf(file, sizeof file, "%s_L_%u.wav", "Footsteps\\SE_FOOTSTEP", RandomBelow(4));
    else
        std::snprintf(file, sizeof file, "%s_%u_%u.wav", "Footsteps\\SE_FOOTSTEP", material, RandomBelow(4));
    if (CQelSoundManager* sounds = CQelSoundManager::GetInstance()) {
        sQelSoundPlayParameta request;
        request.hHandle = 0xFFFFFFFF;
        request.iChannelGroup = CHANNEL_GROUP_EFFECT_SOUND;
        request.pcFileName = file;
        request.eBGM_Type = 1;
        request.byFlag = 0;
        request.bLoop = 0;
        // Volume varies from 0.7 to 1.0 and the second factor from 0.97 to 1.03, so repeated steps
        // do not sound alike.
        request.fVolume = 0.7f + 0.3f * RandomFraction();
        request.fSecondFactor = 0.97f + 0.06f * RandomFraction();
        request.fXPos = pos.x;
        request.fYPos = pos.y;
        request.fZPos = pos.z;
        request.fMinDistance = heavy ? 7.0f : 2.0f;
        request.fMaxDistance = heavy ? 25.0f : 10.0f;
        sounds->Play(&request);
    }
    char effect[64];
    // Material 3, left foot, variant 1 gives "GME_FOOTSTEP_3_L_1".
    std::snprintf(effect, sizeof effect, "%s_%u_%c_%u", "GME_FOOTSTEP", material, step->eFootStepType == 0 ? 'L' : 'R',
                  RandomBelow(2));
    CQelPLPropertyContainer* properties = CQelPLPropertyContainer::GetInstance();
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    // Not every material need have a mark: the name is looked up first, and without an entry none
    // is made.
    if (!properties || !proxy || !properties->GetProperty(PLENTITY_EFFECT, effect))
        return;
    if (CQelPLEntity* made = proxy->CreatePLEffect(effect, &pos, 0)) {
        const RwV3d heading = m_pActor->GetDirection();
        // Turns the mark to the way the actor is heading.
        made->SetRotate(0.0f, CQelMath::LineToAngleY(&heading), 0.0f);
    }
}
