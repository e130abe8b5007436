// What a vehicle's keyboard, mouse, follow and adjust moves share: the speed
// ramp from standstill, the hover kept above the ground, the rate-limited
// heading and the slope tilt, the animations that follow the ramp, smoke on
// land and spray in water, the server's corrections, and the checks that
// end a move stuck against the world. The vehicle is the actor; its owner is
// the driver whose riding pose the helper plays.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelVehicleHelper.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"

class CQelPLEntity;
class CQelSobVehicle;

class CQelBehaviorVehicleMoveBase : public CQelBehaviorBase, public CQelVehicleHelper
{
public:
    static constexpr std::uint32_t kBehaviorId = 1100;
    // Less hover than this under a step up presses the hover down.
    static constexpr float kMinHover = 0.35f;
    // A drop deeper than this from one frame to the next is a fall.
    static constexpr float kFallDrop = 2.0f;
    static constexpr float kStuckPeriod = 0.5f;
    static constexpr float kStuckDistance = 0.2f;

    CQelBehaviorVehicleMoveBase();
    ~CQelBehaviorVehicleMoveBase() override;

    void Enter() override;
    void Exit() override;
    int HandleEvents(RWS::CMsg& msg) override;
    void UpdateData() override;

    // The ramp: speed = t (v + v t² / 2), halved in water, at most v.
    virtual void UpdateVelocity(float elapsed);
    virtual RwV3d UpdateActorDir(float elapsed, RwV3d current, RwV3d wanted);
    // The heading tilted by the slope under `position`, easing in from `previousTilt`.
    virtual RwV3d UpdateActorSlop(float elapsed, RwV3d heading, RwV3d position, float previousTilt,
                                  RwV3d& slopePosition);
    // The position with the hover applied; may press or restore the hover.
    virtual RwV3d UpdatePosition(RwV3d oldPosition, RwV3d newPosition);
    virtual void UpdateAnim();
    virtual void CheckSwimming();
    virtual void UpdateSwimEffect();
    virtual void SetServerSyncPosition(RwV3d position);
    virtual void UpdateServerSyncPosition(float elapsed);
    virtual void SetSyncSendCheck(int check) { m_bSyncSendCheck = check; }
    virtual void UpdateSendSyncCheck(float elapsed);
    // True when the vehicle has made no progress over a check window.
    virtual bool LimitPositionChangeCheck(float elapsed, RwV3d position);
    virtual void CreateRunSmokeEffect();
    virtual void DestroyRunSmokeEffect();
    virtual void CreateRunSprayEffect();
    virtual void DestroyRunSprayEffect();

    float GetCurrentSpeed() const { return m_fCurrSpeed; }
    float GetMaxSpeed() const { return m_fMaxSpeed; }
    std::int32_t IsStopped() const { return m_bStopped; }

protected:
    CQelSobVehicle* Vehicle() const;
    // The water state unknown, both effects gone, the helper detached.
    void Release();
    // The ramp restarts from standstill with the driver's run speed.
    void ResetSpeed();
    void Stop();
    // The world's say on the step to `wanted`: false when the move must end.
    // A step the world refuses counts; three in a row end the move.
    bool Collide(RwV3d& wanted, float elapsed, bool* refused = nullptr);
    // A drop of more than 2 fills the vehicle's falling request and ends the move.
    bool FallCheck(RwV3d from, RwV3d to);
    // The stand height under the point plus the hover.
    float HoverHeight(RwV3d at);
    static bool IsTurnOnSpot(std::uint8_t key) { return key == 11 || key == 12; }

    SMoveStuff m_sMoveStuff;
    float m_fRampTime = 0.0f;
    float m_fRampStart = 0.0f;
    float m_fRampAccel = 0.0f;
    float m_fMaxSpeed = 0.0f;
    float m_fPrevSpeed = 0.0f;
    float m_fCurrSpeed = 0.0f;
    float m_fTurnRate = 4.0f;
    float m_fTiltRate = 1.0f;
    // 0 starting, 1 running, 2 stopping, 3 none.
    std::uint32_t m_uiAnimState = 3;
    // 0 left, 1 right, 2 none.
    std::uint32_t m_uiTurnSide = 2;
    std::int32_t m_bStopped = 0;
    float m_fStuckTime = 0.0f;
    std::uint8_t m_byStuckCount = 0;
    RwV3d m_vStuckCheckPos{};
    std::uint8_t m_byCollisionCount = 0;
    _SWorldHeightStuff m_sHeightStuff;
    std::int32_t m_bCorrection = 0;
    RwV3d m_vCorrectionDir{};
    float m_fCorrectionDist = 0.0f;
    float m_fCorrectionDone = 0.0f;
    float m_fCorrectionStep = 0.0f;
    // 0 on land, 1 in water, 2 not yet known.
    std::uint8_t m_byWaterState = 2;
    CQelPLEntity* m_pSmokeEffect = nullptr;
    CQelPLEntity* m_pSprayEffect = nullptr;
    std::int32_t m_bSyncSendCheck = 0;
    float m_fSyncSendTime = 0.0f;
};
