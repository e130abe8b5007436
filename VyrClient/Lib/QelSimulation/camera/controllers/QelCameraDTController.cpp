// CQelCameraDTController: the step queue, its insertion rule, and the roll
// and field of view put back when it goes.
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraDTController.h"

#include "VyrClient/Lib/QelSimulation/camera/QelCameraHost.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/camera/nodes/QelSobCameraActorDist.h"
#include "VyrClient/Lib/QelSimulation/camera/nodes/QelSobCameraFov.h"
#include "VyrClient/Lib/QelSimulation/camera/nodes/QelSobCameraPauseNode.h"
#include "VyrClient/Lib/QelSimulation/camera/nodes/QelSobCameraRotate.h"
#include "VyrClient/Lib/QelSimulation/camera/nodes/QelSobCameraSplineNode.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "shared/maths/QelMath.h"

namespace camdt_detail {

// Marks an actor slot of a spline step as empty.
constexpr std::uint32_t kNoActor = 0xFFFFFFFF;

// The echo goes in right away, because AddListNode may enter the node as soon as it gets it. The
// raw pointer is the caller's until AddListNode queues it or hangs it on another step.
template <typename Node>
Node* Made(SQelCinematicEcho echo)
{
    auto* node = new Node;
    node->SetEcho(echo);
    return node;
}

// Shared setup of the spline steps; actors, height factor and place depend on the mode and are
// left to the caller.
CQelSobCameraSplineNode* Spline(CQelSobCameraSplineNode::EMode mode, const char* spline, float minTime,
                                SQelCinematicEcho echo)
{
    auto* node = Made<CQelSobCameraSplineNode>(echo);
    node->SetMode(mode);
    node->SetSpline(spline);
    node->SetMinTime(minTime);
    return node;
}

} // namespace camdt_detail

CQelCameraDTController::CQelCameraDTController()
    : CQelCameraDTController(kType, CAMERA_CONTROL_PAUSE_NORMAL | CAMERA_CONTROL_LOCK_ROTATE)
{}

// The field of view is read at construction, before a step of this controller can change it, so
// that the destructor can restore it.
CQelCameraDTController::CQelCameraDTController(std::uint8_t type, std::uint8_t flags)
    : CQelCameraController(type, flags)
{
    if (CQelCameraHost* manager = CQelCameraHost::GetInstance())
        m_fSavedFov = manager->GetFov();
}

CQelCameraDTController::~CQelCameraDTController()
{
    // The queue owns its steps; those still running or waiting are deleted here without a call to
    // Exit.
    for (CQelSobCameraNode* node : m_listNode)
        delete node;
    m_listNode.clear();
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    // Roll returns to 0 rather than to a saved value, unlike the field of view.
    if (m_bAttributeRestore && manager) {
        manager->SetRoll(0.0f);
        manager->SetFov(m_fSavedFov);
    }
}

// The node must be fully set up before this call, since it may be entered here. The first step is
// entered at once, even as a child, as there is no step to hang it on; a later child goes to the
// last queued step. Adding A, B as a child, C, then D as a child enters A and B now, while C waits
// its turn and D, hung on C, is not entered here.
void CQelCameraDTController::AddListNode(CQelSobCameraNode* node, int child)
{
    if (m_listNode.empty()) {
        node->Enter();
        m_listNode.push_back(node);
    } else if (child) {
        m_listNode.back()->AddChild(node);
        // With a single entry the last step is also the running one, already entered, so its new
        // child has to be entered separately.
        if (m_listNode.size() == 1)
            node->Enter();
    } else {
        m_listNode.push_back(node);
    }
}

// Returns 1 when no step is left and 0 while there is more to do. Only the front step is updated;
// when it finishes, its successor is entered in the same call but first updated in the next, and
// time left over from the frame is not carried across.
int CQelCameraDTController::UpdateNodes(float elapsed)
{
    if (!m_listNode.empty()) {
        CQelSobCameraNode* front = m_listNode.front();
        front->Update(elapsed);
        if (!front->IsFinish())
            return 0;
        front->Exit();
        delete front;
        m_listNode.pop_front();
        if (!m_listNode.empty()) {
            m_listNode.front()->Enter();
            return 0;
        }
    }
    return 1;
}

// An empty queue ends the controller unless the manager holds the finish lock. Then the controller
// stays, steps added later still run, and the lock is checked again on each update that finds
// nothing left to do.
void CQelCameraDTController::Update(float elapsed)
{
    if (!UpdateNodes(elapsed))
        return;
    CQelCameraHost* manager = CQelCameraHost::GetInstance();
    if (!manager || !manager->IsFinishLock())
        Finish();
}

void CQelCameraDTController::AddDTSoftActorDistNode(std::uint32_t actor, float heightFactor, float pitch,
                                                    float yawOffset, float distance, float lifeTime, RwV3d lookAt,
                                                    int child, SQelCinematicEcho echo)
{
    auto* node = camdt_detail::Made<CQelSobCameraActorDist>(echo);
    // The 0 goes with a look-at point from the caller; the dynamic variant passes 1 and a zero
    // point instead.
    node->SetData(actor, heightFactor, pitch, yawOffset, distance, lifeTime, 0, lookAt);
    AddListNode(node, child);
}

void CQelCameraDTController::AddDTSoftActorDynamicLookAtDistNode(std::uint32_t actor, float heightFactor, float pitch,
                                                                 float yawOffset, float distance, float lifeTime,
                                                                 int child, SQelCinematicEcho echo)
{
    auto* node = camdt_detail::Made<CQelSobCameraActorDist>(echo);
    node->SetData(actor, heightFactor, pitch, yawOffset, distance, lifeTime, 1, RwV3d{0.0f, 0.0f, 0.0f});
    AddListNode(node, child);
}

// The X, Y and Z variants differ just in the axis setter; as with the other steps, the data goes
// in before the node is queued.
void CQelCameraDTController::AddDTSoftCurrentRotateX(float target, float rotateTime, float lifeTime, int child,
                                                     SQelCinematicEcho echo)
{
    auto* node = camdt_detail::Made<CQelSobCameraRotate>(echo);
    node->SetAxisXData(target, rotateTime, lifeTime);
    AddListNode(node, child);
}

void CQelCameraDTController::AddDTSoftCurrentRotateY(float target, float rotateTime, float lifeTime, int child,
                                                     SQelCinematicEcho echo)
{
    auto* node = camdt_detail::Made<CQelSobCameraRotate>(echo);
    node->SetAxisYData(target, rotateTime, lifeTime);
    AddListNode(node, child);
}

void CQelCameraDTController::AddDTSoftCurrentRotateZ(float target, float rotateTime, float lifeTime, int child,
                                                     SQelCinematicEcho echo)
{
    auto* node = camdt_detail::Made<CQelSobCameraRotate>(echo);
    node->SetAxisZData(target, rotateTime, lifeTime);
    AddListNode(node, child);
}

void CQelCameraDTController::AddDTSoftCurrentFov(float targetFov, float duration, int child, SQelCinematicEcho echo)
{
    auto* node = camdt_detail::Made<CQelSobCameraFov>(echo);
    node->SetData(targetFov, duration);
    AddListNode(node, child);
}

void CQelCameraDTController::AddDTSoftPauseNode(float pauseTime, int hold, int child, SQelCinematicEcho echo)
{
    auto* node = camdt_detail::Made<CQelSobCameraPauseNode>(echo);
    node->SetData(pauseTime, hold);
    AddListNode(node, child);
}

void CQelCameraDTController::AddDTSplineCurrentDynamicLookAtNode(std::uint32_t lookActor, float heightFactor,
                                                                 const char* spline, float minTime, int child,
                                                                 SQelCinematicEcho echo)
{
    auto* node = camdt_detail::Spline(CQelSobCameraSplineNode::MODE_POS_CAMERA_LOOKAT_ACTOR, spline, minTime, echo);
    // No origin actor is given, just the one to look at.
    node->SetActors(camdt_detail::kNoActor, lookActor);
    node->SetHeightFactor(heightFactor);
    AddListNode(node, child);
}

void CQelCameraDTController::AddDTSplineActorPositionDynamicLookAtNode(std::uint32_t originActor,
                                                                       std::uint32_t lookActor, float heightFactor,
                                                                       const char* spline, float minTime, int child,
                                                                       SQelCinematicEcho echo)
{
    auto* node = camdt_detail::Spline(CQelSobCameraSplineNode::MODE_POS_ACTOR_LOOKAT_ACTOR, spline, minTime, echo);
    node->SetActors(originActor, lookActor);
    node->SetHeightFactor(heightFactor);
    AddListNode(node, child);
}

void CQelCameraDTController::AddDTSplineActorPositionDynamicLookAtCenterNode(std::uint32_t originActor,
                                                                             std::uint32_t lookActor,
                                                                             float heightFactor, const char* spline,
                                                                             float minTime, int child,
                                                                             SQelCinematicEcho echo)
{
    // Takes the same data as AddDTSplineActorPositionDynamicLookAtNode; the mode alone tells the
    // two apart.
    auto* node = camdt_detail::Spline(CQelSobCameraSplineNode::MODE_POS_ACTOR_LOOKAT_TWO_ACTOR, spline, minTime, echo);
    node->SetActors(originActor, lookActor);
    node->SetHeightFactor(heightFactor);
    AddListNode(node, child);
}

void CQelCameraDTController::AddDTSplinePositionDynamicLookAtNode(RwV3d position, float yaw, std::uint32_t lookActor,
                                                                  float heightFactor, const char* spline, float minTime,
                                                                  int child, SQelCinematicEcho echo)
{
    auto* node = camdt_detail::Spline(CQelSobCameraSplineNode::MODE_POS_LOOKAT_ACTOR, spline, minTime, echo);
    node->SetActors(camdt_detail::kNoActor, lookActor);
    node->SetHeightFactor(heightFactor);
    // Only the yaw is the caller's; pitch and roll are fixed at 0.
    node->SetPlace(position, 0.0f, yaw, 0.0f);
    AddListNode(node, child);
}

void CQelCameraDTController::AddSplineSelfNode(RwV3d position, float pitch, float yaw, float roll, const char* spline,
                                               int child, SQelCinematicEcho echo)
{
    auto* node = camdt_detail::Spline(CQelSobCameraSplineNode::MODE_SELF, spline, 0.0f, echo);
    node->SetPlace(position, pitch, yaw, roll);
    AddListNode(node, child);
}

// Reads the actor's position and heading now, when the step is queued, not when it is entered. If
// the actor walks on while earlier steps run, the place set here is still the old one.
void CQelCameraDTController::AddSplineSelfNodeBeginActorRef(std::uint32_t actor, const char* spline, int child,
                                                            SQelCinematicEcho echo)
{
    auto* node = camdt_detail::Spline(CQelSobCameraSplineNode::MODE_SELF, spline, 0.0f, echo);
    node->SetActors(camdt_detail::kNoActor, actor);
    // Without the actor the node keeps the origin.
    if (auto* found = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(actor))) {
        const RwV3d heading = found->GetDirection();
        // The heading becomes the yaw, while pitch and roll stay 0.
        node->SetPlace(found->GetPosition(), 0.0f, CQelMath::LineToAngleY(&heading), 0.0f);
    }
    AddListNode(node, child);
}

void CQelCameraDTController::AddSplineSelfNodeActorRef(std::uint32_t actor, const char* spline, int child,
                                                       SQelCinematicEcho echo)
{
    // Unlike AddSplineSelfNodeBeginActorRef this sets no place and hands over just the serial, so
    // nothing about the actor is fixed at queueing time.
    auto* node = camdt_detail::Spline(CQelSobCameraSplineNode::MODE_SELF_ACTOR_REF, spline, 0.0f, echo);
    node->SetActors(camdt_detail::kNoActor, actor);
    AddListNode(node, child);
}
