/*
 * Hides the actor and moves it with a vehicle, using the same three phases as the header lists.
 * Enter hides the actor and looks up the carrier from the ride data; Update then copies the
 * vehicle's position and direction each frame. A standing message places the actor and calls
 * SetRideOn, which shows it again and starts the fall. When RideFall reports the ground, the phase
 * becomes 2, and the end of the landing animation leads to idle.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActOnVehicle.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"

#include "VyrClient/Lib/QelSimulation/actions/QelFSMAgent.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/core/QelPLEvent.h"

QEL_DEFINE_FREELIST(CQelFSMCharActOnVehicle)

namespace charonvehicle_detail {
constexpr std::uint32_t kAvatarClass = 1;
constexpr std::uint8_t kBusCamera = 12;
constexpr unsigned int kLandingShort = 13;
} // namespace charonvehicle_detail

CQelFSMCharActOnVehicle::CQelFSMCharActOnVehicle()
{
    SetStateId(50);
    SetStateName("State_OnVehicle");
    SetFlags(0x07007fff);
}

void CQelFSMCharActOnVehicle::Enter()
{
    namespace d = charonvehicle_detail;
    CQelFSMCharActStateBase::Enter();
    // Orders queued before boarding are discarded, so none of them is left to run during the ride.
    if (CQelFSMAgent* agent = GetFSMAgent())
        agent->RemoveAllEvents();
    // Hiding comes before the lookup, so the passenger is invisible even when its vehicle is not
    // in view yet.
    m_pActor->EnableVisible(0);
    const CQelBeCharData* data = m_pActor->GetBehaviorData();
    m_hVehicleSerialId = data ? data->sCtrlStuff.uExtra.sRide.hTargetSerialId : 0xFFFFFFFF;
    // The object must exist and also be a CQelSobActor, the type handed to the camera call. If
    // either fails, the serial is reset, and no effect, camera change or event follows.
    auto* vehicle = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(m_hVehicleSerialId));
    if (!vehicle) {
        m_hVehicleSerialId = 0xFFFFFFFF;
        return;
    }
    ShowDisappearEffect();
    if (m_pActor->GetClassID() == d::kAvatarClass)
        CQelSLEventGenerator::CameraBus(vehicle);
    CQelSLEventGenerator::SobOnBus(m_pActor->GetSerialID(), true, m_hVehicleSerialId);
}

// The position serves only to place the spawn effect; the caller has to move the actor itself
// beforehand, as HandleEvents does. Nothing is done for a nonzero on, since boarding is handled in
// Enter.
void CQelFSMCharActOnVehicle::SetRideOn(int on, RwV3d position)
{
    namespace d = charonvehicle_detail;
    if (on || m_hVehicleSerialId == 0xFFFFFFFF)
        return;
    m_byPhase = 1;
    m_pActor->EnableVisible(1);
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->CreatePLEffect("GME_Spawn2", &position, 0);
    if (m_pActor->GetClassID() == d::kAvatarClass)
        CQelSLEventGenerator::CameraControlDelete(d::kBusCamera);
    // The event carries the vehicle's serial, so it has to be sent before the ride data and the
    // member are reset to 0xFFFFFFFF.
    CQelSLEventGenerator::SobOnBus(m_pActor->GetSerialID(), false, m_hVehicleSerialId);
    if (CQelBeCharData* data = m_pActor->GetBehaviorData())
        data->sCtrlStuff.uExtra.sRide.hTargetSerialId = 0xFFFFFFFF;
    m_hVehicleSerialId = 0xFFFFFFFF;
    m_vFallPos = BeginRideFall();
    // The speed starts at zero for each fall; RideFall is then given the same position and speed
    // members on each Update.
    m_fFallSpeed = 0.0f;
}

void CQelFSMCharActOnVehicle::Update(float elapsed)
{
    if (m_byPhase == 0) {
        // No carrier is known yet, so the ride data is checked again on each Update. When the
        // object is found only its serial is stored, and the position is copied from the next
        // Update on.
        if (m_hVehicleSerialId == 0xFFFFFFFF) {
            if (const CQelBeCharData* data = m_pActor->GetBehaviorData())
                if (CQelSobManager::Find(data->sCtrlStuff.uExtra.sRide.hTargetSerialId))
                    m_hVehicleSerialId = data->sCtrlStuff.uExtra.sRide.hTargetSerialId;
            return;
        }
        // The vehicle is looked up afresh each time. If it cannot be found, the passenger keeps
        // its last position and the serial is kept, so carrying resumes if the object returns.
        if (CQelSob* vehicle = CQelSobManager::Find(m_hVehicleSerialId)) {
            const RwV3d pos = vehicle->GetPosition();
            const RwV3d dir = vehicle->GetDirection();
            m_pActor->SetPosition(&pos);
            m_pActor->SetDirection(&dir);
        }
    } else if (m_byPhase == 1 && RideFall(m_vFallPos, m_fFallSpeed, elapsed)) {
        // The phase test stands before RideFall in the condition, so the fall is advanced only in
        // phase 1 and stops once it reports the landing.
        m_byPhase = 2;
    }
}

int CQelFSMCharActOnVehicle::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventSobStanding && msg.pData) {
        const auto& standing = *static_cast<const SQelEventSobStanding*>(msg.pData);
        // The actor is put at the server's place first, so the fall begins from there and not from
        // the vehicle's last position.
        m_pActor->SetPosition(&standing.vLoc);
        m_pActor->SetDirection(&standing.vDir);
        SetRideOn(0, standing.vLoc);
        return FSM_RESULT_BLOCK;
    }
    if (msg.Id == g_EventAnimEnd && msg.pData &&
        static_cast<const SQelEventAnimEnd*>(msg.pData)->uiAnimKey == charonvehicle_detail::kLandingShort) {
        Finish();
        SetNextStateId(CHARACT_STATE_IDLE);
    }
    return CQelFSMCharActStateBase::HandleEvents(msg);
}

void CQelFSMCharActOnVehicle::Exit()
{
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->SetAnimBlend(1, 0.0f, 0.0f);
    CQelFSMCharActStateBase::Exit();
}
