// A short glide in a straight line, at run speed, onto the point where the
// server says the vehicle stopped; over when the stop animation ends.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBehaviorVehicleMoveBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelBehaviorVehicleAdjustMove : public CQelBehaviorVehicleMoveBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelBehaviorVehicleAdjustMove, 50)
public:
    CQelBehaviorVehicleAdjustMove();
    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorVehicleAdjustMove; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void Enter() override;
    void Update(float elapsed) override;
    int HandleEvents(RWS::CMsg& msg) override;
    void UpdateData() override;

    float GetDuration() const { return m_fDuration; }

private:
    SMoveStuff m_sAdjustStuff;
    RwV3d m_vStart{};
    RwV3d m_vDir{};
    float m_fSpeed = 0.0f;
    float m_fDuration = 0.0f;
    float m_fElapsed = 0.0f;
    std::int32_t m_bStopPlayed = 0;
};
