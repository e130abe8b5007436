// The mount of a driver that appears already riding: vehicle shown and
// driver seated at once, no show.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBHVehicleEntity.h"

class CQelBHVehicleAOIRideOn : public CQelBHVehicleEntity
{
public:
    using CQelBHVehicleEntity::CQelBHVehicleEntity;
    int Begin() override;
    int Update(float) override { return m_bDone ? 0 : 1; }

private:
    std::int32_t m_bDone = 0;
};
