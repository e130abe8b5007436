/*
 * Moves an actor through water one frame at a time. Enter copies the move order from the actor's
 * behaviour data, and Update hands it to one of three movers by its type; a mover works out a flat
 * step, asks StandHeight for the height there and writes the position back to the actor.
 * StandHeight also records the water level that PlaceEffects uses, so the movers run before the
 * effects are placed. A mover reports its end by returning 1, while ProgressCheck sets m_bFinish
 * directly when the actor hardly moves. SetAnim chooses the animation and surface effects, which
 * Exit and the destructor both release.
 */
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharSwimmingMove.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/rules/QelSLLogicCollision.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "engine/types/RwMatrix.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "shared/rules/QelMoveDestination.h"

#include <cmath>

QEL_DEFINE_FREELIST(CQelBehaviorCharSwimmingMove)

namespace qelbehaviorcharswimmingmove_detail {

constexpr unsigned int kSwimIdle = 22, kSwimFront = 23, kSwimBack = 24;
constexpr float kProgressPeriod = 0.5f, kProgressMinDistance = 0.2f;
// The limit is compared with "greater than", so a keyboard move gives up on the third refused
// step, not the second.
constexpr std::uint8_t kBlockedResult = 1, kStuckLimit = 2;

// Leaves y out, so a difference in height between swimmer and destination never counts as distance
// still to cover.
float Flat(const RwV3d& a, const RwV3d& b)
{
    const float dx = b.x - a.x, dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}

RwV3d FlatDirection(const RwV3d& from, const RwV3d& to)
{
    const float length = Flat(from, to);
    // Points with the same x and z give a zero vector instead of a division by zero; callers that
    // can meet this test for it before turning the actor.
    return length > 0.0f ? RwV3d{(to.x - from.x) / length, 0.0f, (to.z - from.z) / length} : RwV3d{};
}

// The same keys as the backward cases in SetAnim; the two lists have to change together, or
// animation and effect disagree.
bool IsBackKey(std::uint8_t key)
{
    return key == 2 || key == 15 || key == 16;
}

} // namespace qelbehaviorcharswimmingmove_detail

namespace swim = qelbehaviorcharswimmingmove_detail;

CQelBehaviorCharSwimmingMove::CQelBehaviorCharSwimmingMove()
{
    SetBehaviorIdentity(1003, "Behavior_SwimmingMove");
}

CQelBehaviorCharSwimmingMove::~CQelBehaviorCharSwimmingMove()
{
    // FinishEffect clears the pointer, so effects already released in Exit are not deleted a
    // second time here.
    FinishEffect(m_pSwimEffect);
    FinishEffect(m_pSwimEffect2);
}

float CQelBehaviorCharSwimmingMove::StandHeight(const RwV3d& at)
{
    _SWorldHeightStuff sample;
    // Only a hit in water updates m_fWaterHeight; over land the last level stays. Without water
    // the ground height is used, and without ground the height passed in.
    if (Logic_IsSwimmingActor(m_pActor, &at, sample)) {
        m_fWaterHeight = sample.fWaterHeight;
        return sample.fFinialHeight;
    }
    float height = at.y;
    return Logic_GetWorldHeight(&at, height, nullptr) ? height : at.y;
}

void CQelBehaviorCharSwimmingMove::Enter()
{
    // Works on a copy, because vDest is overwritten as path nodes are used up. Only the blocked
    // flag is written back to the actor's data.
    m_sMoveStuff = m_pActor->GetBehaviorData()->sMoveStuff;
    const RwV3d pos = m_pActor->GetPosition();
    if (m_sMoveStuff.byType == QEL_MOVE_TYPE_DESTINATION) {
        // Tested against the ordered destination, before any path node replaces it. Such a move
        // ends without animation, effects or the base class's Enter.
        if (swim::Flat(pos, m_sMoveStuff.vDest) < 0.05f) {
            m_bFinish = 1;
            return;
        }
        ClearPathNodes();
        for (int i = 0; i < m_sMoveStuff.byPathNodeNum && i < kMaxPathNodes; ++i)
            AddPathNode(m_sMoveStuff.arrPathNode[i]);
        // The first node becomes the current destination and UpdateLocationMove pops the rest.
        // Without nodes the ordered vDest stands.
        RwV3d first;
        if (PopPathNode(first))
            m_sMoveStuff.vDest = first;
        const RwV3d dir = swim::FlatDirection(pos, m_sMoveStuff.vDest);
        if (dir.x != 0.0f || dir.z != 0.0f)
            m_pActor->SetDirection(&dir);
    }
    // The first progress window measures from here; left at the origin, it would compare against a
    // meaningless point.
    m_vProgressPos = pos;
    SetAnim();
    CQelBehaviorBase::Enter();
}

void CQelBehaviorCharSwimmingMove::ProgressCheck(float elapsed)
{
    m_fProgressTime += elapsed;
    // Stops at 255, since wrapping to 0 would make a long window look like one with too few
    // frames.
    if (m_byProgressFrames < 255)
        ++m_byProgressFrames;
    if (m_fProgressTime < swim::kProgressPeriod)
        return;
    const RwV3d pos = m_pActor->GetPosition();
    const float moved = std::sqrt((pos.x - m_vProgressPos.x) * (pos.x - m_vProgressPos.x) +
                                  (pos.y - m_vProgressPos.y) * (pos.y - m_vProgressPos.y) +
                                  (pos.z - m_vProgressPos.z) * (pos.z - m_vProgressPos.z));
    // Few long frames are not enough to call the actor stuck. Four frames of 0.125 fill the
    // window, and 0.15 moved in them ends the move; two frames of 0.25 with the same distance only
    // start a new window.
    if (m_byProgressFrames >= 3 && moved < swim::kProgressMinDistance)
        m_bFinish = 1;
    else
        m_vProgressPos = pos;
    // Subtracts the period instead of zeroing, so time beyond it counts towards the next window.
    m_fProgressTime -= swim::kProgressPeriod;
    m_byProgressFrames = 0;
}

int CQelBehaviorCharSwimmingMove::UpdateDirectionMove(float elapsed)
{
    const std::uint8_t key = m_sMoveStuff.byMoveFlags;
    // These two keys turn on the spot. They skip the progress check, which would otherwise end the
    // turn for lack of movement.
    const bool turning = key == 11 || key == 12;
    const float speed = Logic_GetFrontRunSpeed(m_pActor) * kSpeedFactor;
    const std::uint32_t whole = m_MsCarry.Take(elapsed);
    const RwV3d heading = m_pActor->GetDirection();
    const RwV3d pos = m_pActor->GetPosition();
    CQelVector newHeading, destination;
    QelGetDestination_Keyboard(heading.x, heading.y, heading.z, speed, pos.x, pos.y, pos.z, key, whole, kTurnFactor,
                               &newHeading, &destination);
    RwV3d next{destination.x, pos.y, destination.z};
    // The height is sampled at the new x and z, and before the collision test, so that test sees
    // the full position.
    next.y = StandHeight(next);
    if (!turning && (m_pActor->GetFlags() & SLFLAG_CHAR_COLLISION)) {
        RwV3d corrected = next;
        int refused = 0;
        if (Logic_CharacterCollisionEx(m_pActor, &next, speed, corrected, refused, elapsed, 0) == 1) {
            // Counts refusals in a row: an accepted step with result 1 resets it, while any other
            // result leaves it as it was.
            m_byStuckCount = refused ? m_byStuckCount + 1 : 0;
            next = corrected;
        }
        // Returns before SetPosition, so the actor stays at its last position and the blocked flag
        // tells readers of the behaviour data why the move ended.
        if (m_byStuckCount > swim::kStuckLimit) {
            m_pActor->GetBehaviorData()->sMoveStuff.byMoveResult |= swim::kBlockedResult;
            return 1;
        }
    }
    m_pActor->SetPosition(&next);
    const RwV3d dir{newHeading.x, 0.0f, newHeading.z};
    if (dir.x != 0.0f || dir.z != 0.0f)
        m_pActor->SetDirection(&dir);
    if (!turning)
        ProgressCheck(elapsed);
    return 0;
}

int CQelBehaviorCharSwimmingMove::UpdateLocationMove(float elapsed)
{
    const float speed = Logic_GetFrontRunSpeed(m_pActor) * kSpeedFactor;
    const RwV3d pos = m_pActor->GetPosition();
    const float distance = swim::Flat(pos, m_sMoveStuff.vDest);
    const RwV3d dir = swim::FlatDirection(pos, m_sMoveStuff.vDest);
    const float step = speed * elapsed;
    const bool collides = (m_pActor->GetFlags() & SLFLAG_CHAR_COLLISION) != 0;
    // More than one step remains, so the swimmer cannot overshoot. With a step of zero or more
    // this also means the distance is above zero and dir is a real direction.
    if (distance > step) {
        RwV3d next{pos.x + dir.x * step, pos.y, pos.z + dir.z * step};
        next.y = StandHeight(next);
        int result = 0;
        if (collides) {
            RwV3d corrected = next;
            int refused = 0;
            result = Logic_CharacterCollisionEx(m_pActor, &next, speed, corrected, refused, elapsed, 0);
            if (result == 1)
                next = corrected;
        }
        m_pActor->SetPosition(&next);
        m_pActor->SetDirection(&dir);
        // Result 2 leaves the progress window untouched: neither its time nor its frame count
        // advances.
        if (result != 2)
            ProgressCheck(elapsed);
        return 0;
    }
    // A long frame is checked at the destination itself; otherwise the swimmer
    // stays where this frame found it, at the height the water gives there.
    if (collides && elapsed >= 0.5f) {
        RwV3d there{m_sMoveStuff.vDest.x, pos.y, m_sMoveStuff.vDest.z};
        there.y = StandHeight(there);
        m_pActor->SetPosition(&there);
        RwV3d corrected = there;
        int refused = 0;
        // The increment stands last, so the count rises only when the call returned 1 and refused
        // the place. The third such refusal ends the move as blocked.
        if (Logic_CharacterCollisionEx(m_pActor, &there, speed, corrected, refused, elapsed, 0) == 1 && refused &&
            ++m_byStuckCount >= 3) {
            m_pActor->GetBehaviorData()->sMoveStuff.byMoveResult |= swim::kBlockedResult;
            return 1;
        }
        ProgressCheck(elapsed);
    } else {
        RwV3d here = pos;
        here.y = StandHeight(here);
        m_pActor->SetPosition(&here);
    }
    // A node counts as reached once it is within one step: with a step of 0.2, a node 0.15 away is
    // passed without landing on it. The next node is headed for from the next frame on, and an
    // empty path ends the move.
    RwV3d node;
    if (!PopPathNode(node))
        return 1;
    m_sMoveStuff.vDest = node;
    return 0;
}

int CQelBehaviorCharSwimmingMove::UpdateTargetMove(float elapsed)
{
    // Looked up by id in every frame, so a target that has gone ends the move instead of leaving a
    // stale pointer.
    CQelSob* target = CQelSobManager::Find(m_sMoveStuff.hFollowSerialId);
    if (!target)
        return 1;
    const RwV3d pos = m_pActor->GetPosition();
    const RwV3d at = target->GetPosition();
    // The distance includes height, although the direction and the step are flat.
    const float distance =
        std::sqrt((at.x - pos.x) * (at.x - pos.x) + (at.y - pos.y) * (at.y - pos.y) + (at.z - pos.z) * (at.z - pos.z));
    const RwV3d dir = swim::FlatDirection(pos, at);
    if (dir.x != 0.0f || dir.z != 0.0f)
        m_pActor->SetDirection(&dir);
    const float stop = m_sMoveStuff.fFollowRange * kFollowStop;
    const float step = Logic_GetFrontRunSpeed(m_pActor) * kSpeedFactor * elapsed;
    if (distance < stop || distance < stop + step) {
        RwV3d there{at.x - dir.x * stop, pos.y, at.z - dir.z * stop};
        there.y = StandHeight(there);
        m_pActor->SetPosition(&there);
        return 1;
    }
    RwV3d next{pos.x + dir.x * step, pos.y, pos.z + dir.z * step};
    next.y = StandHeight(next);
    m_pActor->SetPosition(&next);
    return 0;
}

void CQelBehaviorCharSwimmingMove::Update(float elapsed)
{
    if (m_bFinish)
        return;
    int done = 0;
    switch (m_sMoveStuff.byType) {
    case QEL_MOVE_TYPE_DIRECTION: done = UpdateDirectionMove(elapsed); break;
    case QEL_MOVE_TYPE_DESTINATION: done = UpdateLocationMove(elapsed); break;
    case QEL_MOVE_TYPE_FOLLOW: done = UpdateTargetMove(elapsed); break;
    default: m_bFinish = 1; break;
    }
    // Runs after the mover, which has just set the position and water height, and also in the
    // frame that ends the move.
    PlaceEffects();
    if (done)
        m_bFinish = 1;
}

void CQelBehaviorCharSwimmingMove::PlaceEffects()
{
    const RwV3d pos = m_pActor->GetPosition();
    const RwV3d at = m_pActor->GetDirection();
    RwMatrix matrix{};
    matrix.at = at;
    matrix.up = {0.0f, 1.0f, 0.0f};
    // The cross product of up and at: facing (0, 0, 1) gives right as (1, 0, 0). It has unit
    // length as long as the direction is flat and normalised.
    matrix.right = {at.z, 0.0f, -at.x};
    // The effects follow the water level, not the actor's height. Until StandHeight first finds
    // water the level is still -9999, far below the scene.
    matrix.pos = {pos.x, m_fWaterHeight + 0.1f, pos.z};
    for (CQelPLEntity* effect : {m_pSwimEffect, m_pSwimEffect2})
        if (effect)
            effect->SetMatrix(matrix);
}

// Takes the pointer by reference so the member itself is cleared, even when there is no scene
// manager to delete the entity.
void CQelBehaviorCharSwimmingMove::FinishEffect(CQelPLEntity*& kept)
{
    if (!kept)
        return;
    if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance())
        scene->DeleteEntity(kept);
    kept = nullptr;
}

void CQelBehaviorCharSwimmingMove::ReplaceEffect(CQelPLEntity*& kept, const char* name)
{
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    CQelPLEntity* effect = proxy ? proxy->CreatePLEffect(name, nullptr, 0) : nullptr;
    // An effect that deletes itself is not held, as the kept pointer could outlive it. In this
    // case, and when creation fails, the old effect stays in place.
    if (!effect || effect->IsAutoDelete())
        return;
    FinishEffect(kept);
    kept = effect;
}

void CQelBehaviorCharSwimmingMove::SetAnim()
{
    const std::uint8_t key = m_sMoveStuff.byMoveFlags;
    unsigned int anim = 0;
    if (m_sMoveStuff.byType == QEL_MOVE_TYPE_DESTINATION || m_sMoveStuff.byType == QEL_MOVE_TYPE_FOLLOW) {
        anim = swim::kSwimFront;
    } else if (m_sMoveStuff.byType == QEL_MOVE_TYPE_DIRECTION) {
        switch (key) {
        case 1:
        case 3:
        case 4:
        case 13:
        case 14:
        case 17:
        case 18:
        case 19:
        case 20: anim = swim::kSwimFront; break;
        case 2:
        case 15:
        case 16: anim = swim::kSwimBack; break;
        // Covers the turning keys 11 and 12 as well as no key at all.
        default: anim = swim::kSwimIdle; break;
        }
    } else {
        return;
    }
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    // An unchanged animation leaves the effects alone too. Going from key 1 to 13 gives 23 both
    // times, so nothing restarts.
    if (!proxy || anim == proxy->GetBaseAnimationKey())
        return;
    // The blend is set before the new base animation starts, so that it is in place for the
    // change.
    if (auto* character = dynamic_cast<CQelPLCharacter*>(proxy->GetPLMainEntity()))
        character->SetBlend(BLEND_TWEEN, 0.0f, 0.2f);
    proxy->SetBaseAnimation(anim, 1, 0.0f);
    ReplaceEffect(m_pSwimEffect, swim::IsBackKey(key)       ? "GME_SWIM_BACK"
                                 : (key == 11 || key == 12) ? "GME_SWIM_STOP"
                                                            : "GME_SWIM_MOVE");
    if (anim == swim::kSwimFront)
        ReplaceEffect(m_pSwimEffect2, "GME_SWIM_MOVE_02");
    else
        FinishEffect(m_pSwimEffect2);
}

void CQelBehaviorCharSwimmingMove::UpdateData()
{
    // Takes over a new order without going through Enter, so the stuck count and the progress
    // window carry on.
    m_sMoveStuff = m_pActor->GetBehaviorData()->sMoveStuff;
    SetAnim();
}

int CQelBehaviorCharSwimmingMove::HandleEvents(RWS::CMsg& msg)
{
    // A follow move does not react here. For the other two, SetAnim still does nothing if the base
    // animation is already the right one.
    if (msg.Id == g_EventSobEquipChange &&
        (m_sMoveStuff.byType == QEL_MOVE_TYPE_DIRECTION || m_sMoveStuff.byType == QEL_MOVE_TYPE_DESTINATION))
        SetAnim();
    return 1;
}

void CQelBehaviorCharSwimmingMove::Exit()
{
    FinishEffect(m_pSwimEffect);
    FinishEffect(m_pSwimEffect2);
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    if (auto* character = proxy ? dynamic_cast<CQelPLCharacter*>(proxy->GetPLMainEntity()) : nullptr)
        character->SetBlend(BLEND_TWEEN, 0.0f, 0.1f);
    CQelBehaviorBase::Exit();
}
