// The scripted camera: plays a queue of camera steps one after another,
// each with the steps attached beside it, and ends itself when the queue
// runs dry unless the manager holds it for the next cinematic step.
#pragma once
#include "presentation/core/QelCinematicEcho.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraController.h"

#include <list>

// Keeps a list of camera step pointers and works through it from the front. The Add methods cover
// turns, field of view, pauses, and spline or actor-based moves, and AddListNode takes a finished
// step together with its child flag. UpdateNodes returns an int so that its caller can tell a
// running queue from an empty one. A derived controller can reuse all of this through the
// protected constructor. The step type is just named here, which is enough because the header
// handles it by pointer.
class CQelSobCameraNode;

class CQelCameraDTController : public CQelCameraController
{
public:
    static constexpr std::uint8_t kType = 6;

    CQelCameraDTController();
    // Defined outside the header, where the step type can be complete. Deleting a step through the
    // forward declaration alone would not run its destructor properly.
    ~CQelCameraDTController() override;

    // Leaving goes straight to Finish, with no closing phase such as the dash camera has. This
    // line itself takes nothing out of m_listNode.
    void Exit() override { Finish(); }
    void Update(float elapsed) override;
    // A constant answer: it does not depend on which step is playing or on whether the queue is
    // empty.
    int IsCollisionCheck() override { return 0; }
    int IsInterpCheck() override { return 0; }

    void AddDTSoftActorDistNode(std::uint32_t actor, float heightFactor, float pitch, float yawOffset, float distance,
                                float lifeTime, RwV3d lookAt, int child, SQelCinematicEcho echo);
    void AddDTSoftActorDynamicLookAtDistNode(std::uint32_t actor, float heightFactor, float pitch, float yawOffset,
                                             float distance, float lifeTime, int child, SQelCinematicEcho echo);
    // Target, rotateTime and lifeTime are all floats, so a swapped pair still compiles. The order
    // is the same for the X, Y and Z versions.
    void AddDTSoftCurrentRotateX(float target, float rotateTime, float lifeTime, int child, SQelCinematicEcho echo);
    void AddDTSoftCurrentRotateY(float target, float rotateTime, float lifeTime, int child, SQelCinematicEcho echo);
    void AddDTSoftCurrentRotateZ(float target, float rotateTime, float lifeTime, int child, SQelCinematicEcho echo);
    void AddDTSoftCurrentFov(float targetFov, float duration, int child, SQelCinematicEcho echo);
    void AddDTSoftPauseNode(float pauseTime, int hold, int child, SQelCinematicEcho echo);
    void AddDTSplineCurrentDynamicLookAtNode(std::uint32_t lookActor, float heightFactor, const char* spline,
                                             float minTime, int child, SQelCinematicEcho echo);
    // Both actors are plain 32-bit ids: the origin comes first, the one looked at second.
    void AddDTSplineActorPositionDynamicLookAtNode(std::uint32_t originActor, std::uint32_t lookActor,
                                                   float heightFactor, const char* spline, float minTime, int child,
                                                   SQelCinematicEcho echo);
    void AddDTSplineActorPositionDynamicLookAtCenterNode(std::uint32_t originActor, std::uint32_t lookActor,
                                                         float heightFactor, const char* spline, float minTime,
                                                         int child, SQelCinematicEcho echo);
    void AddDTSplinePositionDynamicLookAtNode(RwV3d position, float yaw, std::uint32_t lookActor, float heightFactor,
                                              const char* spline, float minTime, int child, SQelCinematicEcho echo);
    void AddSplineSelfNode(RwV3d position, float pitch, float yaw, float roll, const char* spline, int child,
                           SQelCinematicEcho echo);
    void AddSplineSelfNodeBeginActorRef(std::uint32_t actor, const char* spline, int child, SQelCinematicEcho echo);
    void AddSplineSelfNodeActorRef(std::uint32_t actor, const char* spline, int child, SQelCinematicEcho echo);

    // Plays at once on an empty queue; as a child it joins the last step.
    void AddListNode(CQelSobCameraNode* node, int child);
    void SetAttributeRestore(int restore) { m_bAttributeRestore = restore; }
    std::size_t GetNodeCount() const { return m_listNode.size(); }

protected:
    // Lets a derived class pass its own type and flags instead of kType.
    CQelCameraDTController(std::uint8_t type, std::uint8_t flags);
    // Plays the front step; 1 once the queue is empty.
    int UpdateNodes(float elapsed);

private:
    float m_fSavedFov = 0.0f;
    std::int32_t m_bAttributeRestore = 1;
    // The list holds raw pointers, so erasing an entry or destroying the list does not delete the
    // step. Whoever removes an entry must settle who frees it.
    std::list<CQelSobCameraNode*> m_listNode;
};
