// The pet's states, its moves around its owner, its fights and its skills.
#include "VyrClient/Lib/QelSimulation/actions/QelSummonPetAI.h"

#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActAgent.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMPlayerController.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelPetSkillContainer.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "core/RwsDebugStream.h"
#include "presentation/world/QelPicking.h"
#include "shared/tables/SkillTable.h"

#include <algorithm>
#include <cmath>

namespace summonpetai_detail {

// How long a state's clock must run before the state looks at the world again; fights look twice
// as often.
constexpr float kCheck = 0.2f, kBattleCheck = 0.1f;
// These are ids of the actor's own state layer, to be compared with StateOf. They are not values
// of EState, whose numbers overlap them.
constexpr std::uint32_t kIdleState = 3, kFightingPose = 19, kFightingShrink = 21;

// Half the wider side of the entity. A missing object or proxy counts as a point, so sums of radii
// still work.
float Radius(CQelSob* sob)
{
    CQelSobProxy* proxy = sob ? sob->GetSobProxy() : nullptr;
    return proxy ? std::max(proxy->GetPLEntityWidth(), proxy->GetPLEntityDepth()) * 0.5f : 0.0f;
}

// Height is left out, for places where a difference in height must not count.
float FlatDistance(const RwV3d& a, const RwV3d& b)
{
    return std::hypot(b.x - a.x, b.z - a.z);
}

float Distance(const RwV3d& a, const RwV3d& b)
{
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
}

// 0 stands for no actor or no state, and matches none of the state ids tested in this code.
std::uint32_t StateOf(CQelSobActor* actor)
{
    const CQelFSMStateBase* state = actor ? actor->GetCurrentState() : nullptr;
    return state ? state->GetStateId() : 0;
}

// The right side of a ground-plane heading.
RwV3d Right(const RwV3d& d)
{
    // A heading of (0, 0, 1) gives (1, 0, 0). A level unit heading gives a unit side, which the
    // callers scale by their distances.
    return {d.z, 0.0f, -d.x};
}

unsigned int LpPercent(CQelSob* sob)
{
    // A maximum of 0 gives 0 percent instead of a division by zero. The division rounds down, so
    // 199 of 1000 is 19.
    const unsigned int max = Logic_GetMaxLp(sob);
    return max ? Logic_GetLp(sob) * 100u / max : 0u;
}

} // namespace summonpetai_detail

namespace spai = summonpetai_detail;

CQelSobActor* CQelSummonPetAI::Pet() const
{
    return m_pController ? m_pController->GetActor() : nullptr;
}

// The owner is looked up anew on each call and no pointer is kept, so it can be null at any time
// and callers have to test it.
CQelSobActor* CQelSummonPetAI::Owner() const
{
    CQelSobActor* pet = Pet();
    return pet ? dynamic_cast<CQelSobActor*>(CQelSobManager::Find(pet->GetOwnerID())) : nullptr;
}

float CQelSummonPetAI::Random(float low, float high)
{
    return low + (high - low) * std::uniform_real_distribution<float>(0.0f, 1.0f)(m_Random);
}

bool CQelSummonPetAI::RandomBit()
{
    return (m_Random() & 1u) != 0;
}

void CQelSummonPetAI::Update(float elapsed)
{
    CQelSobActor* pet = Pet();
    if (pet) {
        switch (m_uiState) {
        case IDLE: UpdateIdle(); break;
        case WANDER:
            // One check decides what follows. After a walk is ordered the state stays WANDER with
            // its clock still past the limit, so the next update finds the wander clock low and
            // goes on to OBSERVATION, which ends in BATTLE or IDLE.
            if (m_fStateTime > spai::kCheck) {
                if (!pet->CanMove()) {
                    ChangeState(IDLE, false);
                } else if (m_fWanderTime >= kWanderPeriod) {
                    Wander();
                    m_fWanderTime = 0.0f;
                } else {
                    ChangeState(OBSERVATION, false);
                }
            }
            break;
        case OBSERVATION: UpdateObservation(); break;
        case PATH_MOVE:
        case FOLLOW_OWNER:
            if (m_fStateTime > spai::kCheck) {
                // The move counts as finished once the actor's own state is back to idle; until
                // then the pet is only looked at again after another interval.
                if (spai::StateOf(pet) == spai::kIdleState)
                    ChangeState(IDLE, false);
                m_fStateTime = 0.0f;
            }
            break;
        case BATTLE: UpdateBattle(); break;
        case BATTLE_WANDER:
            if (m_fStateTime >= spai::kBattleCheck) {
                // Idle means the sidestep ended without a fight, a fighting state from 19 to 21
                // means the fight goes on, and any other state, such as one still moving, is left
                // to run.
                const std::uint32_t state = spai::StateOf(pet);
                if (state == spai::kIdleState)
                    ChangeState(IDLE, false);
                else if (state >= spai::kFightingPose && state <= spai::kFightingShrink)
                    ChangeState(BATTLE, false);
                m_fStateTime = 0.0f;
            }
            break;
        default: break;
        }
    }
    // The clocks advance after the state's step, and also when there is no pet. A state entered in
    // this call therefore already has this frame's time on its clock at the next one.
    m_fWanderTime += elapsed;
    m_fStateTime += elapsed;
    m_fSpareTime += elapsed;
    for (float& t : m_afSkillTime)
        t += elapsed;
}

void CQelSummonPetAI::ChangeState(std::uint32_t state, bool force)
{
    // Asking for the current state only restarts its clock; the work in EnterState is done again
    // only when forced.
    if (!force && state == m_uiState) {
        m_fStateTime = 0.0f;
        return;
    }
    // Leaving a chase or a fight starts the wander period over, so the pet does not stroll off at
    // once.
    if (m_uiState == FOLLOW_OWNER || m_uiState == BATTLE)
        m_fWanderTime = 0.0f;
    // After a sidestep the pet is turned back to its target. This has to come before EnterState,
    // because entering IDLE forgets the target.
    if (m_uiState == BATTLE_WANDER)
        if (CQelSobActor* pet = Pet())
            if (CQelSob* target = CQelSobManager::Find(m_hTarget))
                Logic_FaceTowards(pet, target->GetPosition());
    m_uiState = state;
    EnterState(state);
    m_fStateTime = 0.0f;
}

void CQelSummonPetAI::UserCommandAttack(std::uint32_t target)
{
    // Repeating the order for the current target would restart the fight and its skill clocks, so
    // it is ignored. IDLE clears the target, so the same enemy can be ordered again later.
    if (target == m_hTarget)
        return;
    m_hTarget = target;
    // Forced, because the pet may already be in BATTLE against another target and must enter it
    // again to turn to the new one.
    ChangeState(BATTLE, true);
}

void CQelSummonPetAI::ResetSkillTimer(int slot)
{
    if (slot < 0 || slot >= kSkillSlots) {
        RWS_WARNING(false, "CQelSummonPetAI::ResetSkillTimer ---- index over");
        return;
    }
    m_afSkillTime[static_cast<std::size_t>(slot)] = 0.0f;
}

void CQelSummonPetAI::EnterState(std::uint32_t state)
{
    CQelSobActor* pet = Pet();
    if (!pet)
        return;
    switch (state) {
    // 0xFFFFFFFF is the serial that stands for no target.
    case IDLE: m_hTarget = 0xFFFFFFFF; break;
    case PATH_MOVE:
        // The old result must be wiped, or its low bit would make UpdateIdle choose PATH_MOVE
        // again after this detour.
        if (CQelBeCharData* data = pet->GetBehaviorData())
            data->sMoveStuff.byMoveResult = 0;
        MoveTo(GetPathFinding());
        break;
    case FOLLOW_OWNER:
        CQelSLEventGenerator::SobFollowMove(pet->GetSerialID(), pet->GetOwnerID(), 1, pet->GetPosition(),
                                            Logic_GetAttackRange(pet, m_hTarget), 0, 0);
        break;
    case BATTLE: {
        // Each entry, a return from BATTLE_WANDER included, starts the skill clocks from zero, so
        // every skill first waits its full use time.
        m_afSkillTime.fill(0.0f);
        const float range = Logic_GetAttackRange(pet, m_hTarget);
        m_pController->GetAttackBegin().SetTargetSerialId(m_hTarget);
        // While this is set, IsKeepBattle judges the fight by whether the target lives and not by
        // the pet's own state.
        m_bCommandBattle = 1;
        CQelSLEventGenerator::SobFollowMove(pet->GetSerialID(), m_hTarget, 1, pet->GetPosition(), range, 1, 0);
        break;
    }
    default: break;
    }
}

bool CQelSummonPetAI::IsRoundInOwner() const
{
    CQelSobActor* pet = Pet();
    CQelSobActor* owner = Owner();
    // Without an owner the pet counts as near, so UpdateIdle goes on to WANDER and neither jumps
    // nor follows.
    if (!owner)
        return true;
    const RwV3d a = pet->GetPosition(), b = owner->GetPosition();
    _SWorldHeightStuff water;
    // For a swimming owner the height is left out, so a difference in depth alone does not make
    // the pet seem far away.
    const float distance = Logic_IsSwimmingActor(owner, &b, water) ? spai::FlatDistance(a, b) : spai::Distance(a, b);
    // The gap is measured between the edges: with radii of 0.5 each, the centres must be less than
    // 5 apart.
    return distance < spai::Radius(pet) + 4.0f + spai::Radius(owner);
}

void CQelSummonPetAI::UpdateIdle()
{
    if (m_fStateTime <= spai::kCheck)
        return;
    CQelSobActor* pet = Pet();
    // A pet that cannot move stays idle and is tried again after another interval.
    if (!pet->CanMove()) {
        m_fStateTime = 0.0f;
        return;
    }
    if (IsRoundInOwner()) {
        ChangeState(WANDER, false);
        return;
    }
    CQelSobActor* owner = Owner();
    // Here the centres are compared without radii. The jump leaves the state at IDLE, and a later
    // look decides again from the new place.
    if (owner && spai::Distance(pet->GetPosition(), owner->GetPosition()) >= kJumpDistance) {
        JumpPosition();
        return;
    }
    const CQelBeCharData* data = pet->GetBehaviorData();
    // The low bit of the last move's result sends the pet on a sidestep first; otherwise it
    // follows the owner directly.
    ChangeState(data && (data->sMoveStuff.byMoveResult & 0x1) ? PATH_MOVE : FOLLOW_OWNER, false);
}

void CQelSummonPetAI::JumpPosition()
{
    CQelSobActor* pet = Pet();
    CQelSobActor* owner = Owner();
    if (!owner)
        return;
    const float r = spai::Radius(owner);
    const RwV3d at = owner->GetPosition(), dir = owner->GetDirection();
    // Each axis draws its own distance, so the spot varies around the line behind the owner. For a
    // radius of 1 the draws lie between 3 and 5.
    RwV3d behind{at.x - dir.x * Random(r + 2.0f, r + 4.0f), at.y, at.z - dir.z * Random(r + 2.0f, r + 4.0f)};
    float height = behind.y;
    // The owner's height is kept when no ground height is found.
    if (Logic_GetWorldHeight(&behind, height, nullptr))
        behind.y = height;
    pet->SetPosition(&behind);
}

// The move is raised for the pet's own states and also sent through the packet generator, if there
// is one. Both get the same start and destination.
void CQelSummonPetAI::MoveTo(const RwV3d& destination)
{
    CQelSobActor* pet = Pet();
    CQelSLEventGenerator::SobDestMove(pet->GetSerialID(), QEL_MOVE_FORM_GROUND, pet->GetPosition(), destination, 0, 0,
                                      nullptr);
    if (CQelSLPacketGenerator* generator = API_GetSLPacketGenerator())
        generator->SendMouseMove(pet->GetPosition(), destination, pet->GetAvatarType());
}

void CQelSummonPetAI::Wander()
{
    CQelSobActor* owner = Owner();
    if (!owner)
        return;
    const float r = spai::Radius(owner);
    // For an owner of radius 1 each offset lies between 1.8 and 3. The signs are drawn apart, so
    // the goal can fall in any of the four quarters around the owner but not on top of it.
    const float dx = (r + 4.0f * Random(0.2f, 0.5f)) * (RandomBit() ? 1.0f : -1.0f);
    const float dz = (r + 4.0f * Random(0.2f, 0.5f)) * (RandomBit() ? 1.0f : -1.0f);
    const RwV3d at = owner->GetPosition();
    MoveTo({at.x + dx, at.y, at.z + dz});
}

// Finds a detour 7 units to a randomly chosen side, starting half a unit behind the pet. At the
// origin facing (0, 0, 1) with the right side drawn, the goal is (7, 0, -0.5), or (-7, 0, -0.5) if
// the way is blocked.
RwV3d CQelSummonPetAI::GetPathFinding()
{
    CQelSobActor* pet = Pet();
    const RwV3d p = pet->GetPosition(), d = pet->GetDirection();
    RwV3d side = spai::Right(d);
    if (RandomBit())
        side = {-side.x, 0.0f, -side.z};
    const RwV3d b{p.x - 0.5f * d.x, p.y + 0.5f, p.z - 0.5f * d.z};
    const RwV3d a{b.x + 7.0f * side.x, b.y, b.z + 7.0f * side.z};
    const RwV3d q{p.x - 1.5f * d.x, p.y + 0.5f, p.z - 1.5f * d.z};
    _SWorldPickInfo first, second;
    // Two parallel rays, a unit apart and raised by 0.5, test the chosen side; the second is cast
    // only if the first is clear. One hit is enough to take the other side, which is not tested
    // itself.
    const bool blocked =
        Collision_WorldIntersectionObject({b, a}, &first) ||
        Collision_WorldIntersectionObject({q, {q.x + 7.0f * side.x, q.y, q.z + 7.0f * side.z}}, &second);
    return blocked ? RwV3d{b.x - 7.0f * side.x, p.y, b.z - 7.0f * side.z} : RwV3d{a.x, p.y, a.z};
}

std::uint32_t CQelSummonPetAI::SearchFightingTarget() const
{
    CQelSobActor* pet = Pet();
    CQelSobActor* owner = Owner();
    if (!owner)
        return 0xFFFFFFFF;
    const std::uint32_t hurt = owner->GetFinialHurtSerialId();
    // This candidate comes before the owner's own target, but only if it still exists and is an
    // enemy to the pet.
    if (hurt != 0xFFFFFFFF && CQelSobManager::Find(hurt) && Logic_IsEnemyTagetFromPetActor(pet, hurt))
        return hurt;
    const std::uint32_t target = Logic_GetActorTargetSerialId(owner);
    return target != 0xFFFFFFFF && Logic_IsEnemyTagetFromPetActor(pet, target) ? target : 0xFFFFFFFF;
}

void CQelSummonPetAI::UpdateObservation()
{
    if (m_fStateTime <= spai::kCheck)
        return;
    CQelSobActor* pet = Pet();
    CQelSobActor* owner = Owner();
    // The order matters: a pet that cannot move goes idle, and an owner in battle comes before the
    // pet's own attacker. If the owner fights but offers no target, the pet goes idle without
    // looking at who hurt it.
    std::uint32_t next = IDLE;
    if (!pet->CanMove()) {
        next = IDLE;
    } else if (owner && Logic_IsActorBattleMode(owner)) {
        m_hTarget = SearchFightingTarget();
        next = m_hTarget != 0xFFFFFFFF ? BATTLE : IDLE;
    } else if (auto* attacker = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(pet->GetFinialHurtSerialId()));
               attacker && !attacker->IsDie()) {
        // The target has to be set before ChangeState, since entering BATTLE reads it for the
        // range, the attack and the follow move.
        m_hTarget = attacker->GetSerialID();
        next = BATTLE;
    }
    ChangeState(next, false);
}

bool CQelSummonPetAI::IsKeepBattle()
{
    CQelSobActor* pet = Pet();
    // The leash is measured between the edges: with radii of 0.5 each, the fight ends once the
    // centres are 50.5 apart. It is tested before anything else, so even a living target does not
    // hold the pet.
    if (CQelSobActor* owner = Owner();
        owner && spai::Distance(pet->GetPosition(), owner->GetPosition()) - spai::Radius(pet) - spai::Radius(owner) >=
                     kBattleLeash) {
        m_bCommandBattle = 0;
        return false;
    }
    if (!m_bCommandBattle) {
        CQelFSMCharActAgent* agent = pet->GetCharActAgent();
        return agent && agent->IsFightingMode() && spai::StateOf(pet) != spai::kIdleState;
    }
    auto* target = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(m_hTarget));
    if (!target || target->IsDie()) {
        m_bCommandBattle = 0;
        return false;
    }
    return true;
}

// Moves the pet aside when it stands almost inside its owner during a fight. True means a move was
// ordered and the caller has to go to BATTLE_WANDER.
bool CQelSummonPetAI::BattleWander()
{
    CQelSobActor* pet = Pet();
    CQelSobActor* owner = Owner();
    const CQelBeCharData* data = pet->GetBehaviorData();
    // The target comes from the actor's control data, not from m_hTarget.
    CQelSob* target = data ? CQelSobManager::Find(data->sCtrlStuff.hTargetSerialId) : nullptr;
    if (spai::StateOf(pet) != spai::kFightingPose || !owner || !target)
        return false;
    const RwV3d p = pet->GetPosition();
    const float length = spai::FlatDistance(p, owner->GetPosition());
    // The limit is the larger of 0.5 and 0.8 times both radii. With radii of 0.5 each, the pet
    // steps aside when closer than 0.8.
    if (!(length < 0.5f || length < 0.8f * (spai::Radius(pet) + spai::Radius(owner))))
        return false;
    // The lower bound avoids a division by zero when the pet stands exactly on its target.
    const float toTarget = std::max(spai::FlatDistance(p, target->GetPosition()), 0.0001f);
    const RwV3d t{(target->GetPosition().x - p.x) / toTarget, 0.0f, (target->GetPosition().z - p.z) / toTarget};
    const float range = Logic_GetAttackRange(pet, target->GetSerialID());
    // The step mixes sideways and forward, with at least half of it sideways. With a reach of 2
    // and w at 0.25, the pet goes 1.5 to the side and 0.5 towards the target.
    const float w = Random(0.1f, 0.5f), reach = Random(range, 1.5f * range);
    RwV3d side = spai::Right(t);
    if (RandomBit())
        side = {-side.x, 0.0f, -side.z};
    MoveTo({p.x + (1.0f - w) * reach * side.x + w * reach * t.x, p.y,
            p.z + (1.0f - w) * reach * side.z + w * reach * t.z});
    return true;
}

void CQelSummonPetAI::UpdateBattle()
{
    if (m_fStateTime < spai::kBattleCheck)
        return;
    CQelSobActor* pet = Pet();
    // A pet that cannot move neither ends the fight nor steps aside here, but it may still use a
    // skill below.
    if (pet->CanMove()) {
        if (!IsKeepBattle()) {
            m_fStateTime = 0.0f;
            ChangeState(IDLE, false);
            return;
        }
        if (BattleWander()) {
            ChangeState(BATTLE_WANDER, false);
            return;
        }
    }
    if (Logic_CanSkillUse(pet))
        SkillAction();
    m_fStateTime = 0.0f;
}

bool CQelSummonPetAI::IsThinkingUseSkill(int slot)
{
    auto* pet = dynamic_cast<CQelSobPet*>(Pet());
    CQelPetSkillContainer* skills = pet ? pet->GetSkillContainer() : nullptr;
    if (!skills || slot < 0 || slot >= kSkillSlots)
        return false;
    float& timer = m_afSkillTime[static_cast<std::size_t>(slot)];
    if (timer < static_cast<float>(skills->GetSkillUseTime(slot)))
        return false;
    // The clock restarts before the other conditions are tested, so a skill that fails them waits
    // its full use time before it is considered again.
    timer = 0.0f;
    const unsigned int threshold = skills->GetSkillUseLp(slot);
    bool wanted = false;
    // Basis 3 looks at the pet's own LP percentage, 4 at the owner's, and 5 rolls 0 to 99; each
    // passes at or below the threshold. Any other basis never asks for the skill.
    switch (skills->GetSkillUseBasis(slot)) {
    case 3: wanted = spai::LpPercent(pet) <= threshold; break;
    case 4: wanted = Owner() && spai::LpPercent(Owner()) <= threshold; break;
    case 5: wanted = m_Random() % 100u <= threshold; break;
    default: break;
    }
    CQelSob* skill = skills->GetSkill(slot);
    const sSKILL_TBLDAT* record = skills->GetSkillFromTable(slot);
    CQelSobIcon* icon = skill ? skill->GetIcon() : nullptr;
    return wanted && record && icon && Logic_GetEp(pet) >= record->wRequire_EP && icon->GetIconState() == 1;
}

void CQelSummonPetAI::SkillAction()
{
    // Asking restarts the clock of each slot that is due. Candidates that lose the draw below
    // therefore wait their full time again.
    for (int slot = 0; slot < kSkillSlots; ++slot)
        if (IsThinkingUseSkill(slot))
            m_vecCandidate.push_back(slot);
    if (m_vecCandidate.empty())
        return;
    const int slot = m_vecCandidate[m_Random() % m_vecCandidate.size()];
    // Cleared before any of the later returns, so the next call starts with an empty list.
    m_vecCandidate.clear();
    auto* pet = dynamic_cast<CQelSobPet*>(Pet());
    CQelPetSkillContainer* skills = pet ? pet->GetSkillContainer() : nullptr;
    CQelSob* skill = skills ? skills->GetSkill(slot) : nullptr;
    const sSKILL_TBLDAT* record = skills ? skills->GetSkillFromTable(slot) : nullptr;
    CQelSobIcon* icon = skill ? skill->GetIcon() : nullptr;
    // An icon found here also proves that the pet is not null, which the target choice below
    // relies on.
    if (!icon || !record || !icon->IsUsePossible())
        return;
    std::uint32_t target = 0xFFFFFFFF;
    // 0 and 3 aim at the pet itself, 1 at the enemy it fights and 2 at its owner. An unknown kind
    // is reported and the skill is not used.
    switch (record->byApply_Target) {
    case 0:
    case 3: target = pet->GetSerialID(); break;
    case 1: target = m_hTarget; break;
    case 2: target = pet->GetOwnerID(); break;
    default: RWS_WARNING(false, "Unknown apply target type: " << int{record->byApply_Target}); return;
    }
    icon->Use(target, 255, 0xFFFFFFFF, 0);
}
