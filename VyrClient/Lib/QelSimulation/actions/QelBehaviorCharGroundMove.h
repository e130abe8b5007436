// A character moving over the terrain for one request: steered by the
// keys, to a destination along its path nodes, or after a target until it
// is in range. Each frame takes the next position from the actor's speed,
// sets it on the ground, turns the actor and plays the running animation;
// a server position away from the actor's is made up over one second.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelMsCarry.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharMove.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelPLEntity;

class CQelBehaviorCharGroundMove : public CQelBehaviorCharMove
{
    QEL_DECLARE_FREELIST(CQelBehaviorCharGroundMove)
public:
    static constexpr std::uint32_t kBehaviorId = 1001;
    // Frames longer than this move as this.
    static constexpr float kMaxFrameTime = 0.2f;
    static constexpr float kRunStartDelay = 1.0f / 15.0f;
    static constexpr float kCorrectionLimit = 100.0f;
    static constexpr float kArriveDistance = 0.05f;
    static constexpr float kProgressPeriod = 0.5f;
    static constexpr float kProgressMinDistance = 0.2f;

    static constexpr float kDashEndDistance = 4.15f;
    static constexpr float kDashTargetSpeed = 40.0f;
    static constexpr float kDashWindDown = 0.1f;

    CQelBehaviorCharGroundMove();
    ~CQelBehaviorCharGroundMove() override;

    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorCharGroundMove; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void Enter() override;
    void Update(float elapsed) override;
    void Exit() override;
    int HandleEvents(RWS::CMsg& msg) override;
    void UpdateData() override;

    bool IsInFollowMoveRound() const;
    std::uint8_t GetDashPhase() const { return m_byDashPhase; }

private:
    void SetTransform();
    void SetAnim(std::uint8_t directionKey);
    void SetIdle2RunAnim();
    void StartCorrection(RwV3d serverPos);
    void LimitPositionChangeCheck(float elapsed);
    // Each answers whether the move is done.
    int UpdateDirectionMove(float elapsed);
    int UpdateLocationMove(float elapsed);
    int UpdateTargetMove(float elapsed);
    // Turns to the followed target and stands the actor at its range when this step reaches it (true: done,
    // also without a target); otherwise the step's ground point.
    // Turns toward the followed target; true when the move is over (no target, or placed at its range).
    bool ApproachTarget(float speed, float elapsed, bool flatWhenSwimming, RwV3d& next, RwV3d& dir);
    int UpdateDashMove(float elapsed);
    int UpdateDashTargetMove(float elapsed);
    void CreateDashEffect();
    void UpdateDashEffect(std::uint32_t directionKey, const RwV3d& direction);
    void SetDashAnimEnd();
    // Ends the dash's camera blur and lets its entities go.
    void EndDash();
    void DashCameraOff();
    void ReleaseDashEntities();
    void FootStepMaterialProc(RWS::CMsg& msg);
    RwV3d OnGround(RwV3d pos) const;
    // The world's say on this frame's step for actors that collide: 0 free,
    // 1 touched (the step corrected), -1 blocked (the move is done).
    int Collide(RwV3d& next, float speed, float elapsed);
    bool LeavesLedge(const RwV3d& pos, const RwV3d& next, float speed);
    float PaceSpeed();
    RwV3d CorrectionStep() const;

    SMoveStuff m_sMoveStuff;
    float m_fDefaultWalkSpeed = 0.0f;
    float m_fDefaultRunSpeed = 0.0f;
    float m_fProgressTime = 0.0f;
    std::uint8_t m_byProgressFrames = 0;
    RwV3d m_vProgressPos{};
    std::int32_t m_bCorrection = 0;
    RwV3d m_vCorrectionDir{};
    float m_fCorrectionDist = 0.0f;
    float m_fCorrectedDist = 0.0f;
    float m_fCorrectionStep = 0.0f;
    std::int32_t m_bRunStartDone = 1;
    float m_fRunStartTime = 0.0f;
    // The part of a millisecond the keyboard step could not take, kept for the next frame.
    CQelMsCarry m_MsCarry;
    // Frames in a row the collision refused the step.
    std::uint8_t m_byStuckCount = 0;

    // The dash: 1 running, 2 slowing (its animation left to run out), 3 arrived.
    std::uint8_t m_byDashPhase = 1;
    float m_fDestGroundHeight = 0.0f;
    float m_fDashEndDist = kDashEndDistance;
    CQelPLEntity* m_pDashEffect = nullptr;
    CQelPLEntity* m_pDashLine = nullptr; // the avatar's only
    CQelPLEntity* m_pDashEffect2 = nullptr;
    float m_fDashWindDown = 0.0f;
    RwV3d m_vDashEffectOffset{};
    std::uint32_t m_bCameraBlurOn = 0;
};
