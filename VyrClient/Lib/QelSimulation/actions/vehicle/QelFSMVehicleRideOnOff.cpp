/*
 * Entering the state looks up the vehicle's owner and starts one behaviour with that owner's
 * serial, ride-on or ride-off by the vehicle's bRideOn flag; an owner that is not a findable actor
 * ends the state at once.
 */
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelFSMVehicleRideOnOff.h"

#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBahaviorVehicleRideOff.h"
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBahaviorVehicleRideOn.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"

QEL_DEFINE_FREELIST(CQelFSMVehicleRideOnOff)

CQelFSMVehicleRideOnOff::CQelFSMVehicleRideOnOff()
{
    SetStateId(55);
    SetStateName("State_RideOnOff");
    SetFlags(0x7007FFF);
}

void CQelFSMVehicleRideOnOff::Enter()
{
    m_hDriverSerialId = m_pActor->GetOwnerID();
    auto* driver = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(m_hDriverSerialId));
    // Finishing here leaves the state with no behaviour added, since neither ride behaviour can do
    // its work without a driver.
    if (!driver) {
        Finish();
        return;
    }
    const CQelBeCharData* data = m_pActor->GetBehaviorData();
    CQelBehaviorBase* behavior = nullptr;
    // Missing behaviour data counts as a dismount: the ride-on is made only when data exists and
    // bRideOn is set.
    if (data && data->sCtrlStuff.sVehicle.bRideOn) {
        auto* on = new CQelBahaviorVehicleRideOn;
        on->SetData(m_hDriverSerialId);
        behavior = on;
    } else {
        auto* off = new CQelBahaviorVehicleRideOff;
        off->SetData(m_hDriverSerialId);
        behavior = off;
    }
    AddBehavior(behavior);
}

void CQelFSMVehicleRideOnOff::Exit() {}

void CQelFSMVehicleRideOnOff::Update(float elapsed)
{
    CQelFSMStateBase::Update(elapsed);
}

int CQelFSMVehicleRideOnOff::HandleEvents(RWS::CMsg& msg)
{
    return CQelFSMVehicleActStateBase::HandleEvents(msg);
}
