// The server controller's pool and its follow watch.
#include "VyrClient/Lib/QelSimulation/actions/QelFSMServerController.h"

#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActAgent.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"

#include <cmath>

QEL_DEFINE_FREELIST(CQelFSMServerController)

namespace {
constexpr std::uint8_t kScServerFollowing = 9;
constexpr std::uint32_t kScIdle = 3, kScFightingPose = 19, kScFollow = 17;
constexpr float kScFollowCheckTime = 0.25f;
} // namespace

// The watch depends on this being called every update, because the time between checks is summed
// from the elapsed values passed on here.
void CQelFSMServerController::Update(float elapsed)
{
    UpdateServerFollowState(elapsed);
}

// A following object the client shows standing is sent after its target
// once it is out of reach; while the target is within reach, or gone, the
// check repeats every update.
void CQelFSMServerController::UpdateServerFollowState(float elapsed)
{
    // The cast gives null both for a missing agent and for one of another kind, and either ends
    // the watch for this update.
    auto* agent = dynamic_cast<CQelFSMCharActAgent*>(m_pAgent);
    if (!m_pActor || !agent || agent->GetServerState() != kScServerFollowing)
        return;
    const CQelFSMStateBase* state = m_pActor->GetCurrentState();
    // With no current state the id becomes 0, which is neither standing state, so nothing is sent.
    const std::uint32_t client = state ? state->GetStateId() : 0;
    if (client != kScIdle && client != kScFightingPose)
        return;
    // Time counts only while the object stands, and is kept, not cleared, when it does something
    // else. With updates of 0.1 s the sums are 0.1, 0.2 and 0.3, so the third update is the first
    // to look at the target.
    m_fFollowTime += elapsed;
    if (m_fFollowTime < kScFollowCheckTime)
        return;
    CQelBeCharData* data = m_pActor->GetBehaviorData();
    if (!data)
        return;
    const SCtrlStuff& ctrl = data->sCtrlStuff;
    CQelSob* target = CQelSobManager::Find(ctrl.hTargetSerialId);
    if (!target)
        return;
    const RwV3d from = m_pActor->GetPosition();
    const RwV3d to = target->GetPosition();
    const float dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
    // The distance includes height, and a target exactly at the range counts as within reach.
    if (std::sqrt(dx * dx + dy * dy + dz * dz) <= ctrl.fTargetRange)
        return;
    SMoveStuff& move = data->sMoveStuff;
    move.byType = QEL_MOVE_TYPE_FOLLOW;
    move.byPace = QEL_MOVE_PACE_RUN;
    move.byMoveFlags = 0;
    _SWorldHeightStuff height;
    // Swimming is tested first, so an actor that is both swimming and in air mode gets the
    // swimming form and keeps the run pace; only flying replaces the pace set above.
    if (Logic_IsSwimmingActor(m_pActor, &from, height)) {
        move.byForm = QEL_MOVE_FORM_SWIMMING;
    } else if (m_pActor->IsAirMode()) {
        move.byForm = QEL_MOVE_FORM_FLYING;
        move.byPace = QEL_MOVE_PACE_FLY;
    } else {
        move.byForm = QEL_MOVE_FORM_GROUND;
    }
    move.hFollowSerialId = ctrl.hTargetSerialId;
    move.fFollowRange = ctrl.fTargetRange;
    move.vDir = m_pActor->GetDirection();
    move.byPathNodeNum = 0;
    move.byMoveResult = 0;
    // The whole move order is written before the transition is raised, so a handler that reads it
    // finds no leftovers of an earlier move.
    CQelSLEventGenerator::SobStateTransition(m_pActor->GetSerialID(), kScFollow);
    m_fFollowTime = 0.0f;
}
