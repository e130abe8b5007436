/*
 * Carries out a player's mounting or dismounting entirely inside Enter, choosing the way by the
 * aspect in the actor's server state. RideOn creates a vehicle object from the driver's own state,
 * ties the two together by serial and sends the vehicle into its own state 55. RideOff undoes
 * this: it clears the serial, detaches the driver and asks for the vehicle's deletion. Finish is
 * called before either, so each early return still leaves the state finished.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharRideOnOff.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobVehicle.h"
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLResourceManager.h"
#include "shared/rules/VyrCharState.h"

#include <cmath>
#include <cstring>
#include <memory>

QEL_DEFINE_FREELIST(CQelFSMCharRideOnOff)

CQelFSMCharRideOnOff::CQelFSMCharRideOnOff()
{
    SetStateId(55);
    SetStateName("State_RideOnOff");
    SetFlags(0x07007fff);
}

void CQelFSMCharRideOnOff::Enter()
{
    CQelFSMCharActStateBase::Enter();
    // The state lasts one transition; the agent (or Idle after a failure) follows.
    Finish();
    const std::uint32_t classId = m_pActor->GetClassID();
    // Actors of other classes pass through the state with nothing changed.
    if (classId != 1 && classId != 2)
        return;
    const std::uint8_t aspect = m_pActor->GetServerFullState()->sAspectState.byAspectStateId;
    if (aspect == ASPECTSTATE_INVALID)
        RideOff();
    else if (aspect == ASPECTSTATE_VEHICLE)
        RideOn();
}

// Gets the driver off: the vehicle's serial is kept in a local, since the actor's own copy is
// cleared first while the lookup and the deletion still need it.
void CQelFSMCharRideOnOff::RideOff()
{
    const std::uint32_t vehicleSerial = m_pActor->GetVehicleID();
    // 0xFFFFFFFF means no vehicle, so a second dismount changes nothing.
    if (vehicleSerial == 0xFFFFFFFF)
        return;
    m_pActor->SetVehicleID(0xFFFFFFFF);
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        if (CQelPLEntity* entity = proxy->GetPLMainEntity()) {
            RwV3d dir = m_pActor->GetDirection();
            // The model is set upright by dropping the vertical part and scaling the rest back to
            // length 1: (3, 2, 4) becomes (0.6, 0, 0.8). A purely vertical direction leaves the
            // entity as it is.
            dir.y = 0.0f;
            const float length = std::sqrt(dir.x * dir.x + dir.z * dir.z);
            if (length > 0.0f) {
                dir = {dir.x / length, 0.0f, dir.z / length};
                entity->SetDirection(&dir);
            }
        }
    // The driver is detached before the deletion is requested for the same serial.
    if (auto* vehicle = dynamic_cast<CQelSobVehicle*>(CQelSobManager::Find(vehicleSerial)))
        vehicle->AttachDriver(0);
    CQelSLEventGenerator::SobDeletePostMsg(vehicleSerial);
    if (CQelSobManager* manager = CQelSobManager::GetInstance())
        manager->VisibleAllObject(CQelSobManager::SOB_GROUP_VISIBLE_FILTER_PRIVATESHOP, m_pActor->GetClassID(), 1);
}

// Creates the vehicle and hands the mount over to it. An instant mount uses the driver's place and
// facing; otherwise the vehicle starts at the given start position.
void CQelFSMCharRideOnOff::RideOn()
{
    CQelBeCharData* data = m_pActor->GetBehaviorData();
    if (!data)
        return;
    auto state = std::make_unique<sCHARSTATE>();
    // The creation state is zeroed and only its base part is filled, with a copy of the driver's
    // server state, so the rest reaches the creation call as zeros.
    std::memset(state.get(), 0, sizeof(sCHARSTATE));
    state->sCharStateBase = *m_pActor->GetServerFullState();
    std::uint32_t tblidx = 0;
    // The vehicle's table index is the first four bytes of the aspect detail; memcpy reads them
    // without any demand on the buffer's alignment.
    std::memcpy(&tblidx, state->sCharStateBase.sAspectState.abyAspectStateDetail, sizeof tblidx);
    const bool instant = data->sCtrlStuff.sVehicle.bRideOnAtAppearance != 0;
    RwV3d pos = m_pActor->GetPosition();
    RwV3d dir = m_pActor->GetDirection();
    if (!instant) {
        pos = data->sCtrlStuff.sVehicle.vStartPos;
        const RwV3d from = m_pActor->GetPosition();
        RwV3d towards{pos.x - from.x, 0.0f, pos.z - from.z};
        const float length = std::sqrt(towards.x * towards.x + towards.z * towards.z);
        // The vehicle faces away from the driver: with the driver at (10, 0, 10) and the start at
        // (13, 0, 14) the distance is 5 and the facing (0.6, 0, 0.8). Below 0.5 the offset is too
        // short to give a direction, and the driver's own facing stays.
        if (length >= 0.5f)
            dir = {towards.x / length, 0.0f, towards.z / length};
    }
    // The model is loaded now, not queued: the show needs it at once.
    CQelPLResourceManager* resources = CQelPLResourceManager::GetInstance();
    const int scheduling = resources ? resources->m_bLoadScheduling : 0;
    if (resources)
        resources->m_bLoadScheduling = 0;
    CQelSob* created =
        CQelSLEventGenerator::SobVehicleCreate(CQelSobVehicle::kClassId, state.get(), pos, dir, tblidx,
                                               Logic_IsChild(m_pActor) ? 1 : 0, m_pActor->GetClassID() == 1 ? 1 : 0);
    // The saved setting is put back before the result is checked, so a failed creation cannot
    // leave load scheduling switched off.
    if (resources)
        resources->m_bLoadScheduling = scheduling;
    auto* vehicle = dynamic_cast<CQelSobVehicle*>(created);
    if (!vehicle) {
        RWS_ASSERT(false, "CQelFSMCharRideOnOff::Enter => Creating the SobVehicle failed(" << tblidx << ")");
        SetNextStateId(CHARACT_STATE_IDLE);
        return;
    }
    // The vehicle gets its own copy of the driver's control and falling data, and gets it before
    // the transition below is requested.
    if (CQelBeCharData* vehicleData = vehicle->GetBehaviorData()) {
        vehicleData->sCtrlStuff = data->sCtrlStuff;
        vehicleData->sFallingStuff = data->sFallingStuff;
    }
    m_pActor->SetVehicleID(vehicle->GetSerialID());
    vehicle->SetOwnerID(m_pActor->GetSerialID());
    if (instant) {
        vehicle->AttachDriver(1);
    } else {
        // For a mount with a show the vehicle stays hidden and without its driver at first; the
        // steps run later reveal it.
        vehicle->AttachDriver(0);
        vehicle->EnableVisible(0);
    }
    CQelSLEventGenerator::SobStateTransition(vehicle->GetSerialID(), 55);
}
