// A ground jump from take-off to landing: a rise under constant gravity,
// steered by the jump's direction key, stopped by ceilings and walls, and a
// landing standing, moving or into water (sinking under a bubble and rising
// back to the swimming height). The phase goes into the actor's
// jump record for the states that read it.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelMsCarry.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharMove.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelPLEntity;

class CQelBehaviorCharJump : public CQelBehaviorCharMove
{
    QEL_DECLARE_FREELIST_BLOCK(CQelBehaviorCharJump, 50)
public:
    static constexpr std::uint32_t kBehaviorId = 1004;
    static constexpr float kTakeOffSpeed = 6.0f;
    static constexpr float kPlayerTakeOffSpeed = 6.6f;
    static constexpr float kGravity = 11.0f;
    static constexpr float kMaxRisePerFrame = 3.0f;
    static constexpr float kMaxFrameTime = 0.2f;
    static constexpr float kLandingMargin = 0.5f;

    enum EPhase : std::uint8_t {
        PHASE_TAKE_OFF = 1,
        PHASE_IN_AIR = 2,
        PHASE_STAND_LANDING = 3,
        PHASE_MOVE_LANDING = 4,
        PHASE_WATER_LANDING = 5,
        PHASE_LANDED_AT_TAKE_OFF = 6,
    };

    CQelBehaviorCharJump();
    ~CQelBehaviorCharJump() override;

    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorCharJump; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void Enter() override;
    void Update(float elapsed) override;
    void Exit() override;
    int HandleEvents(RWS::CMsg& msg) override;

    std::uint8_t GetPhase() const { return m_byPhase; }
    float GetVerticalSpeed() const { return m_fVerticalSpeed; }

private:
    void UpdateJumpStart(SMoveStuff& move, SJumpStuff& jump, float dt);
    void UpdateJumpLoop(SMoveStuff& move, SJumpStuff& jump, float dt);
    void UpdateJumpStandLanding(SMoveStuff& move, SJumpStuff& jump, float dt);
    void UpdateJumpMoveLanding(SMoveStuff& move, SJumpStuff& jump, float dt);
    void UpdateJumpWaterLanding(SMoveStuff& move, SJumpStuff& jump, float dt);
    void UpdatePositionMove(SMoveStuff& move, SJumpStuff& jump, RwV3d& position, int vertical, float dt,
                            float speedFactor);
    // The stand height beneath `position` (the water's when it is deeper), into m_sHeight.
    float StandHeight(const RwV3d& position);
    void SetPhase(SJumpStuff& jump, std::uint8_t phase);
    void StartFlight();
    void LandingEffects(bool needsNoSplash);
    void Animate(unsigned int key, float blendTime);
    void ShowBubble(const RwV3d& at);
    void ReleaseBubble();

    _SWorldHeightStuff m_sHeight;
    std::uint8_t m_byPhase = PHASE_TAKE_OFF;
    float m_fVerticalSpeed = 0.0f;
    std::uint8_t m_byStuckCount = 0;
    std::uint32_t m_bLandingEffect = 0;
    std::uint32_t m_bLanded = 0;
    std::uint32_t m_bBubbleShown = 0;
    std::uint32_t m_bNoSteering = 0;
    CQelPLEntity* m_pBubble = nullptr;
    CQelMsCarry m_MsCarry;
};
