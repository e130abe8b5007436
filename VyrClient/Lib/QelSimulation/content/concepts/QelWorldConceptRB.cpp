// The rank-battle concept. Arena states: 3 stage ready, 4 stage run, 5 the
// fight itself; 7-11 the boss stage, 12 the end.
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptRB.h"

#include "VyrClient/Lib/QelSimulation/content/QelArenaArea.h"
#include "VyrClient/Lib/QelSimulation/objects/QelGameCameraControl.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelRankBattle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "core/RwsDebugStream.h"
#include "shared/maths/QelMath.h"

#include <utility>

namespace {

// Drives the rank-battle arena from one number, m_iRBState. ChangeRBState stores it, picks the
// matching update step and starts the camera work of the new state. IsEnableAction and CanUseSkill
// read the same number to decide what a fighter may do. Ring-outs come from the avatar's
// rank-battle record through IsRingOut, which CanUseSkill and IsMoveableArea both ask.
constexpr int kRbStageRun = 4;
constexpr int kRbFight = 5;
constexpr std::uint8_t kRankBattleWorld = 1;
// A member's state, on a different scale from the arena states: it shares the number 4 with
// kRbStageRun but has no link to it.
constexpr std::uint8_t kMemberRingOut = 4;
constexpr const char* kArenaSpline = "Battle_arena_001";

} // namespace

// The step pointer starts at UpdateState_None and is only ever set to real steps, so it is called
// without a null check.
void CQelWorldConceptRB::Update(float dt)
{
    (this->*m_pUpdateState)(dt);
    CQelWorldConceptController::Update(dt);
}

// Handles the concept's own life cycle, which is separate from the arena state in m_iRBState.
// State 1 puts the arena back to 0 with the idle step.
void CQelWorldConceptRB::ChangeState(int state)
{
    CQelWorldConceptController::ChangeState(state);
    if (state == 1) {
        m_pUpdateState = &CQelWorldConceptRB::UpdateState_None;
        m_iRBState = 0;
    } else if (state == 3) {
        // Calls the base class by name, so 3 is followed at once by 0 without entering this
        // override again.
        CQelWorldConceptController::ChangeState(0);
    }
}

// Does not compare the new state with the old one, so setting the same state twice repeats its
// camera work.
void CQelWorldConceptRB::ChangeRBState(int state)
{
    m_iRBState = state;
    switch (state) {
    case 0:
    case 255: m_pUpdateState = &CQelWorldConceptRB::UpdateState_None; break;
    case 1: m_pUpdateState = &CQelWorldConceptRB::UpdateState_Wait; break;
    case 2: m_pUpdateState = &CQelWorldConceptRB::UpdateState_Direction; break;
    case 3: m_pUpdateState = &CQelWorldConceptRB::UpdateState_Stage_Ready; break;
    case 4: m_pUpdateState = &CQelWorldConceptRB::UpdateState_Stage_Run; break;
    case 5: m_pUpdateState = &CQelWorldConceptRB::UpdateState_Stage_Finish; break;
    case 7: m_pUpdateState = &CQelWorldConceptRB::UpdateState_Boss_Direction; break;
    case 9: m_pUpdateState = &CQelWorldConceptRB::UpdateState_Boss_Ready; break;
    case 10: m_pUpdateState = &CQelWorldConceptRB::UpdateState_Boss_Run; break;
    case 11: m_pUpdateState = &CQelWorldConceptRB::UpdateState_Boss_Finish; break;
    case 12: m_pUpdateState = &CQelWorldConceptRB::UpdateState_End; break;
    // A state without a case, such as 6 or 8, is still stored in m_iRBState but keeps the step of
    // the state before it.
    default: break;
    }
    if (state == 2)
        ArenaDirection();
    // Camera control 6 is deleted before CameraBehindAvatar sets the view for the stage.
    if (state == 3)
        CQelSLEventGenerator::CameraControlDelete(6);
    if (state == 3 || state == 9)
        CameraBehindAvatar();
}

namespace {
// The game camera and the avatar, both or neither.
std::pair<CQelGameCameraControl*, CQelSobAvatar*> CameraAndAvatar()
{
    CQelGameCameraControl* camera = CQelGameCameraControl::GetInstance();
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    if (!camera || !avatar)
        return {nullptr, nullptr};
    return {camera, avatar};
}
} // namespace

// The fighters' entrance: the arena's camera flight, placed at the avatar and turned to its heading.
void CQelWorldConceptRB::ArenaDirection()
{
    const auto [camera, avatar] = CameraAndAvatar();
    // One test covers both pointers, since CameraAndAvatar returns either both or neither.
    if (!camera)
        return;
    const RwV3d dir = avatar->GetDirection();
    camera->AddDTSplineSelfNode(avatar->GetPosition(), 0.0f, CQelMath::LineToAngleY(&dir), 0.0f, kArenaSpline);
}

// A stage begins with the camera behind the fighter.
void CQelWorldConceptRB::CameraBehindAvatar()
{
    const auto [camera, avatar] = CameraAndAvatar();
    if (!camera)
        return;
    const RwV3d dir = avatar->GetDirection();
    // The yaw is taken from the avatar's heading at this moment; the camera is set once here and
    // not on later frames.
    camera->SetYaw(CQelMath::LineToAngleY(&dir));
    camera->SetPitch(10.0f);
    camera->SetDist(20.0f);
}

bool CQelWorldConceptRB::IsEnableAction(EAvatarAction action)
{
    // The enable flag outranks the arena state: while it is off, even the actions in the default
    // case are refused.
    if (!m_bActionEnable || action > E_ACTION_CAN_COMMUNICATION)
        return false;
    switch (action) {
    case E_ACTION_MOVE:
    case E_ACTION_PICK_WORLD:
    case E_ACTION_ATTACK:
    // Needs state 5 exactly. In state 4 a fighter can already pick and target objects but cannot
    // yet move, attack or loot.
    case E_ACTION_LOOTING: return m_iRBState == kRbFight;
    case E_ACTION_PICK_OBJECT:
    case E_ACTION_TARGETTING: return m_iRBState == kRbStageRun || m_iRBState == kRbFight;
    default: return true;
    }
}

bool CQelWorldConceptRB::IsRingOut(std::uint32_t serial)
{
    // The invalid handle is sorted out first, so a skill without a target does not reach the
    // member lookup and its warning.
    if (serial == 0xFFFFFFFF)
        return false;
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    if (!avatar) {
        RWS_ASSERT(false, "Not exist sob avatar instance");
        return false;
    }
    // Departure [avatar-without-rank-battle]: an avatar made before the rank
    // battle record was linked has none; its members are then unknown, not a crash.
    CQelRankBattle* record = avatar->GetRankBattle();
    if (!record)
        return false;
    const CQelRankBattle::stRankBattleMember* member = record->FindMemberData(serial);
    if (!member) {
        RWS_WARNING(false, "Member: " << serial << " not found");
        return false;
    }
    return member->byState == kMemberRingOut;
}

// Writes resultCode only on refusal; when the skill is allowed the caller's value is left alone.
bool CQelWorldConceptRB::CanUseSkill(unsigned int target, unsigned int& resultCode)
{
    // Tested before the arena state, so a target out of the ring gives 1083 even outside the
    // fight, where other targets give 603.
    if (IsRingOut(target)) {
        resultCode = kSkillOutOfArea;
        return false;
    }
    if (m_iRBState == kRbFight)
        return true;
    resultCode = kSkillInvalidTarget;
    return false;
}

bool CQelWorldConceptRB::IsMoveableArea(CQelSobActor* actor, const RwV3d* from, const RwV3d* to)
{
    const std::optional<CQelArenaArea> area = CQelArenaArea::OfActiveWorld({kRankBattleWorld});
    // Without an arena area or without both points there is nothing to test against, so the move
    // is allowed.
    if (!area || !from || !to)
        return true;
    // The outer border holds for everyone and is tested first; the ring-out rule can only narrow
    // it further.
    if (!area->InArena(*to))
        return false;
    if (!actor || !IsRingOut(actor->GetSerialID()))
        return true;
    // Only a fighter who is out of the ring gets here, and this rule needs the starting point as
    // well as the destination.
    return area->RingOutMayGo(*from, *to);
}
