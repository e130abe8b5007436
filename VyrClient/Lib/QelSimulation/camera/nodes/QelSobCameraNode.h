// One step of a scripted camera move: while current it writes the game
// camera, and it may carry child steps that run beside it. A step made by a
// cinematic tells the cinematic when it goes, finished or not.
#pragma once
#include "presentation/core/QelCinematicEcho.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"

#include <list>

class CQelSobActor;

class CQelSobCameraNode : public CQelSob
{
public:
    CQelSobCameraNode() = default;
    ~CQelSobCameraNode() override;
    CQelSobCameraNode(const CQelSobCameraNode&) = delete;
    CQelSobCameraNode& operator=(const CQelSobCameraNode&) = delete;

    void HandleEvents(RWS::CMsg&) override {}
    void Update(float elapsed) override;
    int IsFinish() override;
    virtual void Enter();
    virtual void Exit() {}

    void SetEcho(SQelCinematicEcho echo) { m_sEcho = echo; }
    void AddChild(CQelSobCameraNode* child) { m_listChild.push_back(child); }
    bool HasChildren() const { return !m_listChild.empty(); }

protected:
    // The live actor of a serial, or null.
    static CQelSobActor* FindActor(std::uint32_t serial);
    // Its position raised by factor times its entity height.
    static RwV3d RaisedPosition(const CQelSobActor* actor, float factor);

private:
    SQelCinematicEcho m_sEcho;
    std::list<CQelSobCameraNode*> m_listChild;
};
