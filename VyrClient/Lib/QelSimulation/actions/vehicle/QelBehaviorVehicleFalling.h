// A vehicle falling after driving over an edge: it keeps its way at half
// its fall speed, drops under gravity and lands on the ground or in water.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelMsCarry.h"
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelVehicleHelper.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "engine/types/RwV3d.h"

class CQelBehaviorVehicleFalling : public CQelBehaviorBase, public CQelVehicleHelper
{
    QEL_DECLARE_FREELIST_BLOCK(CQelBehaviorVehicleFalling, 50)
public:
    static constexpr float kGravity = 11.0f;

    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorVehicleFalling; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void Enter() override;
    void Update(float elapsed) override;
    void Exit() override;
    int HandleEvents(RWS::CMsg& msg) override;

    // 0 falling, 1 falling with the run animation, 2 landed on ground, 3 in water, 4 over.
    std::uint8_t GetPhase() const { return m_byPhase; }

private:
    void LandingCheck(const RwV3d& position);
    // The stand height under the point plus the hover.
    float GroundHeight(const RwV3d& at);

    std::uint8_t m_byPhase = 0;
    RwV3d m_vStart{};
    RwV3d m_vFallDir{};
    float m_fHorizSpeed = 0.0f;
    float m_fVertSpeed = 0.0f;
    float m_fLandingHeight = 0.0f;
    _SWorldHeightStuff m_sHeightStuff;
    CQelMsCarry m_MsCarry;
};
