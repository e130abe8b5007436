// The capsule bursts at the vehicle's spot; half a second later vehicle
// and driver appear on the seat.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBHVehicleEntity.h"

class CQelBHVehicleNoDirRideOn : public CQelBHVehicleEntity
{
public:
    using CQelBHVehicleEntity::CQelBHVehicleEntity;
    int Begin() override;
    int Update(float elapsed) override;

private:
    float m_fCountdown = 0.5f;
    RwV3d m_vGround{};
    RwV3d m_vSeat{};
    std::int32_t m_bDone = 0;
};
