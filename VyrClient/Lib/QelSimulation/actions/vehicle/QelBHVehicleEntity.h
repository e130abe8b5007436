// One step of a mount show, run by CQelBHVehicleEntityMng one after the
// other: Begin and Update answer 1 while the step goes on, 0 when it is over.
#pragma once
#include "core/RwsMsg.h"
#include "engine/types/RwV3d.h"

#include <cstdint>

class CQelSobActor;
class CQelSobVehicle;

class CQelBHVehicleEntity
{
public:
    CQelBHVehicleEntity(std::uint32_t driverSerial, std::uint32_t vehicleSerial)
        : m_hDriverSerialId(driverSerial), m_hVehicleSerialId(vehicleSerial)
    {}
    virtual ~CQelBHVehicleEntity() = default;

    virtual int Begin() = 0;
    virtual int Update(float elapsed) = 0;
    virtual void End() {}
    virtual void HandleEvents(RWS::CMsg&) {}

protected:
    // Looked up at each use: either may be deleted by a posted message.
    CQelSobActor* GetDriver() const;
    CQelSobVehicle* GetVehicle() const;
    // The ground under the vehicle, sampled 1 above it.
    static RwV3d GroundUnder(CQelSobVehicle& vehicle);

    std::uint32_t m_hDriverSerialId;
    std::uint32_t m_hVehicleSerialId;
};
