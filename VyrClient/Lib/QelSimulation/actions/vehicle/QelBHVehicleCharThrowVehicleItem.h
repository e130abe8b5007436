// The driver turns to the vehicle's spot and throws its capsule; the step
// is over when the throw's animation ends, or a margin after its length
// when the end never comes (a model without the throw).
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBHVehicleEntity.h"

class CQelBHVehicleCharThrowVehicleItem : public CQelBHVehicleEntity
{
public:
    static constexpr unsigned int kThrowAnim = 51; // NML_USE_QUIBO_CAPSULE
    static constexpr float kEndMargin = 1.0f;

    using CQelBHVehicleEntity::CQelBHVehicleEntity;
    int Begin() override;
    int Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;

private:
    std::int32_t m_bDone = 0;
    float m_fTimeLeft = kEndMargin;
};
