/*
 * Runs the mount as a set of entities: Enter attaches them, Update steps them and HandleEvents
 * passes messages on to them. When UpdateEntities returns 0 the behavior finishes, and Exit sends
 * the engine event and releases the server state held for the vehicle. SetData has to supply the
 * driver's id before Enter, which copies it into each entity.
 */
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBahaviorVehicleRideOn.h"

#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBHVehicleAOIRideOn.h"
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBHVehicleCharThrowVehicleItem.h"
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBHVehicleNoDirRideOn.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobVehicle.h"

QEL_DEFINE_FREELIST(CQelBahaviorVehicleRideOn)

void CQelBahaviorVehicleRideOn::Enter()
{
    const std::uint32_t vehicle = m_pActor->GetSerialID();
    const CQelBeCharData* data = m_pActor->GetBehaviorData();
    // Missing behavior data counts as the flag being unset, so the throw is played.
    if (data && data->sCtrlStuff.sVehicle.bRideOnAtAppearance) {
        AttachEntity(std::make_unique<CQelBHVehicleAOIRideOn>(m_hDriverSerialId, vehicle));
        return;
    }
    AttachEntity(std::make_unique<CQelBHVehicleCharThrowVehicleItem>(m_hDriverSerialId, vehicle));
    AttachEntity(std::make_unique<CQelBHVehicleNoDirRideOn>(m_hDriverSerialId, vehicle));
}

void CQelBahaviorVehicleRideOn::Update(float elapsed)
{
    if (!UpdateEntities(elapsed))
        SetFinish(1);
}

int CQelBahaviorVehicleRideOn::HandleEvents(RWS::CMsg& msg)
{
    HandleEntityEvents(msg);
    return 1;
}

void CQelBahaviorVehicleRideOn::Exit()
{
    // Looked up afresh, since the driver may have gone during the show; the vehicle's state is
    // still applied below in that case.
    auto* driver = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(m_hDriverSerialId));
    if (driver && driver->GetClassID() == 1) {
        // To the driver itself, not to its vehicle.
        driver->SetEventHook(0);
        // Without behavior data there is no start value to send, but the hook goes back on either
        // way.
        if (const CQelBeCharData* data = driver->GetBehaviorData())
            CQelSLEventGenerator::SobVehicleEngine(m_hDriverSerialId, 0, data->sCtrlStuff.sVehicle.auiStartData[0]);
        driver->SetEventHook(1);
    }
    // What the server set during the show applies once it is over.
    if (auto* vehicle = dynamic_cast<CQelSobVehicle*>(m_pActor))
        vehicle->PostServerUpdateState();
}
