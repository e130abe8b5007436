/*
 * Carries a passenger through three phases: 0 riding, 1 falling, 2 landed. While riding, Update
 * copies the bus's position and direction to the actor; a standing message sets the actor down and
 * starts the fall, and the end of the landing animation finishes the state. SetRideOn holds both
 * the boarding and the leaving steps, and the camera, the alpha effect and the on-bus events go
 * through it. The bus serial comes from the actor's ride data, with 0xFFFFFFFF standing for no
 * bus.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActOnBus.h"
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
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLEvent.h"

QEL_DEFINE_FREELIST(CQelFSMCharActOnBus)

namespace charonbus_detail {
constexpr std::uint32_t kAvatarClass = 1;
constexpr std::uint8_t kBusCamera = 12;
constexpr unsigned int kLandingShort = 13;

// An actor without behaviour data gives the same 0xFFFFFFFF as one without a carrier, so callers
// need only one test.
std::uint32_t CarrierSerial(CQelSobActor* actor)
{
    const CQelBeCharData* data = actor->GetBehaviorData();
    return data ? data->sCtrlStuff.uExtra.sRide.hTargetSerialId : 0xFFFFFFFF;
}
} // namespace charonbus_detail

CQelFSMCharActOnBus::CQelFSMCharActOnBus()
{
    SetStateId(49);
    SetStateName("State_OnBus");
    SetFlags(0x07007fff);
}

void CQelFSMCharActOnBus::Enter()
{
    CQelFSMCharActStateBase::Enter();
    // Events queued before boarding are dropped, so they cannot act on the passenger during the
    // ride.
    if (CQelFSMAgent* agent = GetFSMAgent())
        agent->RemoveAllEvents();
    const std::uint32_t bus = charonbus_detail::CarrierSerial(m_pActor);
    // The serial is kept only if the bus can be found now. Otherwise the state stays in phase 0
    // without a bus, and Update keeps looking.
    m_hBusSerialId = CQelSobManager::Find(bus) ? bus : 0xFFFFFFFF;
    if (m_hBusSerialId != 0xFFFFFFFF)
        SetRideOn(1, 1);
}

void CQelFSMCharActOnBus::RemoveAlphaEffect()
{
    if (m_pAlphaEffect)
        if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
            proxy->RemoveVisualSystemEffectAlpha(m_pAlphaEffect);
    // The pointer is cleared even when there is no proxy to remove the effect from, so a second
    // call does nothing.
    m_pAlphaEffect = nullptr;
}

void CQelFSMCharActOnBus::SetRideOn(int on, int withEffect)
{
    namespace d = charonbus_detail;
    const bool avatar = m_pActor->GetClassID() == d::kAvatarClass;
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    if (on) {
        if (withEffect)
            ShowDisappearEffect();
        // The old effect goes first, because the next assignment overwrites the only pointer to
        // it.
        RemoveAlphaEffect();
        if (proxy)
            m_pAlphaEffect = proxy->AddVisualSystemEffectAlphaBlend(0.0f, 0.0f, 1, 0);
        if (avatar)
            CQelSLEventGenerator::CameraBus(dynamic_cast<CQelSobActor*>(CQelSobManager::Find(m_hBusSerialId)));
        CQelSLEventGenerator::SobOnBus(m_pActor->GetSerialID(), true, m_hBusSerialId);
        return;
    }
    // Leaving does not need a known bus: a passenger whose bus never came into view still falls
    // and lands, but no off-bus event is sent for it.
    m_byPhase = 1;
    RemoveAlphaEffect();
    if (withEffect && proxy) {
        const RwV3d at = m_pActor->GetPosition();
        proxy->CreatePLEffect("GME_Spawn2", &at, 0);
    }
    if (avatar)
        CQelSLEventGenerator::CameraControlDelete(d::kBusCamera);
    if (m_hBusSerialId != 0xFFFFFFFF)
        CQelSLEventGenerator::SobOnBus(m_pActor->GetSerialID(), false, m_hBusSerialId);
    // The event above needs the serial, so the ride data and the member are cleared only after it.
    if (CQelBeCharData* data = m_pActor->GetBehaviorData())
        data->sCtrlStuff.uExtra.sRide.hTargetSerialId = 0xFFFFFFFF;
    m_hBusSerialId = 0xFFFFFFFF;
    m_vFallPos = BeginRideFall();
    m_fFallSpeed = 0.0f;
}

void CQelFSMCharActOnBus::Update(float elapsed)
{
    if (m_byPhase == 1) {
        if (RideFall(m_vFallPos, m_fFallSpeed, elapsed))
            m_byPhase = 2;
        return;
    }
    // Once landed there is nothing to move; the state waits for the animation message.
    if (m_byPhase != 0)
        return;
    const std::uint32_t wanted = charonbus_detail::CarrierSerial(m_pActor);
    CQelSob* bus = CQelSobManager::Find(wanted);
    if (m_hBusSerialId == 0xFFFFFFFF) {
        // A bus that comes into view only now takes its passenger now.
        if (bus) {
            // The serial is stored before SetRideOn, which passes it to the camera and the event.
            // This boarding plays no disappear effect, and the position is copied from the next
            // Update on.
            m_hBusSerialId = wanted;
            SetRideOn(1, 0);
        }
        return;
    }
    if (!bus) {
        RWS_ASSERT(false, "Bus Object is None! (" << __LINE__ << ")");
        return;
    }
    const RwV3d pos = bus->GetPosition();
    const RwV3d dir = bus->GetDirection();
    m_pActor->SetPosition(&pos);
    m_pActor->SetDirection(&dir);
}

int CQelFSMCharActOnBus::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventSobStanding && msg.pData) {
        const auto& standing = *static_cast<const SQelEventSobStanding*>(msg.pData);
        // The position is set before SetRideOn, which reads it back from the actor to place the
        // spawn effect.
        m_pActor->SetPosition(&standing.vLoc);
        m_pActor->SetDirection(&standing.vDir);
        SetRideOn(0, 1);
        return FSM_RESULT_BLOCK;
    }
    // Only in phase 2 does the end of animation 13 count as the landing; in phases 0 and 1 it just
    // goes on to the base.
    if (msg.Id == g_EventAnimEnd && msg.pData && m_byPhase == 2 &&
        static_cast<const SQelEventAnimEnd*>(msg.pData)->uiAnimKey == charonbus_detail::kLandingShort) {
        Finish();
        SetNextStateId(CHARACT_STATE_IDLE);
    }
    return CQelFSMCharActStateBase::HandleEvents(msg);
}

void CQelFSMCharActOnBus::Exit()
{
    // Exit may come while the passenger is still riding, so the alpha effect and the avatar's bus
    // camera are removed here too. After a normal landing the effect pointer is already null and
    // that call does nothing.
    RemoveAlphaEffect();
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->SetAnimBlend(1, 0.0f, 0.0f);
    if (m_pActor->GetClassID() == charonbus_detail::kAvatarClass)
        CQelSLEventGenerator::CameraControlDelete(charonbus_detail::kBusCamera);
    CQelFSMCharActStateBase::Exit();
}
