// A fall after the actor left the ground: a ballistic drop under gravity,
// along the heading at half the pace it moved at, steered by the turn keys,
// until it lands on the ground (its landing animation ends it) or in water.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelMsCarry.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "engine/types/RwV3d.h"

#include <cstdint>

class CQelBehaviorCharFalling : public CQelBehaviorBase
{
    QEL_DECLARE_FREELIST(CQelBehaviorCharFalling)
public:
    enum EPhase : std::uint8_t { MOVING = 0, FALLING = 1, LANDING = 2, LANDING_WATER = 3, LANDED = 4 };
    static constexpr float kGravity = 11.0f;
    static constexpr float kLandingMargin = 0.5f;
    static constexpr float kTouchDown = 0.25f;
    // A moving fall shows its falling pose after this much travel.
    static constexpr float kPoseDistance = 1.0f;

    CQelBehaviorCharFalling() = default;

    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorCharFalling; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void Enter() override;
    void Update(float elapsed) override;
    void Exit() override;
    int HandleEvents(RWS::CMsg& msg) override;

    std::uint8_t GetPhase() const { return m_byPhase; }

private:
    bool LandingCheck(const RwV3d& position, float stand);
    void SetBlend(float time);

    std::uint8_t m_byPhase = MOVING;
    std::uint8_t m_byMoveFlags = 0;
    RwV3d m_vStart{};
    RwV3d m_vDir{};
    float m_fSpeed = 0.0f;
    float m_fVertSpeed = 0.0f;
    float m_fLandingHeight = 0.0f;
    CQelMsCarry m_MsCarry;
};
