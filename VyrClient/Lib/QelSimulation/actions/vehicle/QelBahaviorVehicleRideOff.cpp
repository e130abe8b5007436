/*
 * Ends the ride in a single call: Enter marks the behavior finished, bursts the capsule at the
 * actor and passes the actor's server state on to the driver as update events. The driver is known
 * by serial id alone, so SetData has to come before Enter. If no driver is found, the effect is
 * all that happens.
 */
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBahaviorVehicleRideOff.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "shared/rules/VyrCharState.h"

#include <cstring>
#include <memory>

QEL_DEFINE_FREELIST(CQelBahaviorVehicleRideOff)

void CQelBahaviorVehicleRideOff::Enter()
{
    SetFinish(1);
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy()) {
        const RwV3d at = m_pActor->GetPosition();
        proxy->CreatePLEffect("GME_CAPSULE_SPAWN_01", &at, 0);
    }
    auto* driver = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(m_hDriverSerialId));
    if (!driver)
        return;
    auto state = std::make_unique<sCHARSTATE>();
    // Only the base part is filled in below; the rest reaches the driver as zeros.
    std::memset(state.get(), 0, sizeof(sCHARSTATE));
    state->sCharStateBase = *m_pActor->GetServerFullState();
    const sASPECTSTATE aspect = state->sCharStateBase.sAspectState;
    // The hook stays off while the events below go out.
    driver->SetEventHook(0);
    CQelSLEventGenerator::SobServerUpdateAspect(m_hDriverSerialId, aspect);
    CQelSLEventGenerator::SobServerUpdateState(m_hDriverSerialId, state.get());
    if (driver->GetClassID() == 1)
        CQelSLEventGenerator::SobVehicleEngine(m_hDriverSerialId, 5, 0xFFFFFFFF);
    // The driver may be gone: its own dismount deletes only the vehicle.
    if (auto* still = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(m_hDriverSerialId)))
        still->SetEventHook(1);
}
