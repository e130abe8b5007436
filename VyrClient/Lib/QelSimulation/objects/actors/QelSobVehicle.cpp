// CQelSobVehicle: its creation, hover and the seat it gives its driver.
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobVehicle.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActionLayer.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharDecorationProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobLookup.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobVehicleProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobVehicleAttr.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "shared/rules/VyrCharState.h"
#include "shared/tables/VehicleTable.h"

#include <algorithm>
#include <cstring>

// Runs a vehicle that hovers over the ground and carries its driver on a seat bone. The creation
// event passes state, place and direction on to the attributes and proxy, picks a controller and
// fits the vehicle to the slope. Each Update then moves the hover height towards the value in the
// vehicle's table record and places the attached driver on the seat. The driver is looked up by
// owner id whenever it is needed, so the vehicle never holds a pointer to an actor that may have
// gone.
QEL_DEFINE_FREELIST(CQelSobVehicle)

namespace sobvehicle_detail {

constexpr std::uint32_t kAvatarVehicleController = 32;
constexpr std::uint32_t kPlayerVehicleController = 64;
constexpr const char* kSeatBone = "Bike_Dummy";

CQelSobActor* Driver(const CQelSobVehicle& vehicle)
{
    // The result is null when the owner does not exist or is not an actor, so callers must test
    // it.
    return dynamic_cast<CQelSobActor*>(Sob_Find(vehicle.GetOwnerID()));
}

} // namespace sobvehicle_detail

CQelSobVehicle::CQelSobVehicle()
{
    m_uiFlags = kInitialFlags;
    m_uiAttrKindFlags = SLATTR_MOVE;
}

CQelSobVehicle::~CQelSobVehicle() = default;

int CQelSobVehicle::Create()
{
    SetClassName("Sob_Vehicle");
    auto* proxy = new CQelSobVehicleProxy;
    proxy->SetSobObj(this);
    proxy->Create(0);
    AdoptSobProxy(proxy);
    m_pBeData = std::make_unique<CQelBeCharData>();
    m_pDriverEffect = nullptr;
    return CQelSobActor::Create();
}

void CQelSobVehicle::Destroy()
{
    // Departure [vehicle-driver-effect-not-freed-twice]: a driver that has gone took its effects with its proxy,
    // so the vehicle only forgets its handle instead of deleting an effect that is already freed.
    if (m_pDriverEffect)
        if (CQelSobActor* driver = sobvehicle_detail::Driver(*this); driver && driver->GetSobProxy())
            driver->GetSobProxy()->RemoveVisualSystemEffectAlpha(m_pDriverEffect);
    m_pDriverEffect = nullptr;
    m_pBeData.reset();
    CQelSobActor::Destroy();
}

void CQelSobVehicle::HandleEvents(RWS::CMsg& msg)
{
    // The vehicle sets itself up before the base class sees the message.
    if (msg.Id != nullptr && msg.Id == g_EventSobCreate && msg.pData)
        CreateEventHandler(msg);
    CQelSobActor::HandleEvents(msg);
}

void CQelSobVehicle::CreateEventHandler(RWS::CMsg& msg)
{
    const auto& create = *static_cast<const SQelEventSobVehicleCreate*>(msg.pData);
    // State, position and direction are in place before the attributes and the proxy handle the
    // same message, so both can read them from the vehicle.
    if (create.pCharState)
        SetServerFullState(*create.pCharState);
    SetPosition(&create.vLoc);
    SetDirection(&create.vDir);
    if (m_pSobAttr)
        m_pSobAttr->HandleEvents(msg);
    if (m_pSobProxy)
        m_pSobProxy->HandleEvents(msg);
    const SQelSobActionLink& actions = API_GetSobActions();
    std::uint32_t controller = sobvehicle_detail::kPlayerVehicleController;
    // The flag marks a vehicle steered by this client, which gets the avatar's controller. Another
    // player's vehicle can be picked with the pointer instead.
    if (create.bFlag) {
        controller = sobvehicle_detail::kAvatarVehicleController;
        m_uiFlags |= SLFLAG_CLIENT_CONTROLLED;
    } else if (m_pSobProxy) {
        m_pSobProxy->EnablePicking(1);
    }
    // An existing layer is kept, so a repeated creation event does not build a second one.
    if (!m_pFSMLayer && actions.pfnCreateVehicleLayer)
        m_pFSMLayer = actions.pfnCreateVehicleLayer(this, controller);
    // Both start from the creation values, which therefore stand wherever the slope step changes
    // nothing.
    RwV3d pos = create.vLoc;
    RwV3d dir = create.vDir;
    const float halfDepth = m_pSobProxy ? m_pSobProxy->GetPLEntityDepth() * 0.5f : 0.0f;
    Logic_GetWorldSlop(this, create.vLoc, create.vDir, halfDepth, pos, dir, 30.0f, 30.0f);
    SetPosition(&pos);
    SetDirection(&dir);
}

void CQelSobVehicle::Update(float elapsed)
{
    // The driver is attached last, after the base update and the new hover height.
    CQelSobActor::Update(elapsed);
    UpdateRideOnHeight(elapsed);
    UpdateAttachDriverAndVehicle(elapsed);
}

void CQelSobVehicle::UpdateRideOnHeight(float elapsed)
{
    // Outside the vehicle aspect the hover drops to zero at once, without a gradual descent.
    if (GetServerFullState()->sAspectState.byAspectStateId != ASPECTSTATE_VEHICLE) {
        m_fTargetRideOnHeight = m_fRideOnHeight = m_fHeightSpeed = 0.0f;
        return;
    }
    m_fTargetRideOnHeight = GetMaxRideOnHeight();
    // The exact comparison is enough, because the min and max below end precisely on the target
    // height.
    if (m_fRideOnHeight == m_fTargetRideOnHeight) {
        m_fHeightSpeed = 0.0f;
        return;
    }
    // Speed builds up from rest and is capped by the limit. With an acceleration of 10 and a step
    // of 0.1, the speed becomes 1 and the height changes by 0.1 in the first step, if the limit
    // allows it.
    m_fHeightSpeed = std::min(m_fHeightSpeedLimit, m_fHeightSpeed + m_fHeightAccel * elapsed);
    if (m_fRideOnHeight < m_fTargetRideOnHeight)
        m_fRideOnHeight = std::min(m_fTargetRideOnHeight, m_fRideOnHeight + m_fHeightSpeed * elapsed);
    else
        m_fRideOnHeight = std::max(m_fTargetRideOnHeight, m_fRideOnHeight - m_fHeightSpeed * elapsed);
}

void CQelSobVehicle::UpdateAttachDriverAndVehicle(float elapsed)
{
    CQelSobActor* driver = m_bAttachDriver ? sobvehicle_detail::Driver(*this) : nullptr;
    auto* proxy = dynamic_cast<CQelSobVehicleProxy*>(m_pSobProxy);
    CQelPLCharacter* entity = proxy ? proxy->GetVehicleEntity() : nullptr;
    if (!driver || !entity)
        return;
    // Its only clock: the scene leaves it still so the seat is read after this step.
    entity->Update(elapsed);
    RwMatrix* seat = entity->GetBoneMatrix(sobvehicle_detail::kSeatBone);
    if (!seat)
        return;
    // Works on a copy, so nothing done with the matrix here reaches the skeleton's own bone.
    RwMatrix matrix = *seat;
    driver->SetDirection(&matrix.at);
    driver->SetPosition(&matrix.pos);
    auto* driverProxy = dynamic_cast<CQelSobCharProxy*>(driver->GetSobProxy());
    if (!driverProxy)
        return;
    if (CQelSobCharDecorationProxy* decoration = driverProxy->GetDecorationProxy())
        decoration->UpdatePlayerNamePosition(matrix.pos, driverProxy->GetPLEntityHeight());
    // The character takes the whole seat matrix, because the direction set above is a single
    // vector and cannot carry the seat's roll.
    if (CQelPLCharacter* character = driverProxy->GetCharacter())
        character->SetMatrix(matrix);
}

void CQelSobVehicle::AttachDriver(int attach)
{
    // Stored before the checks, so the driver follows the seat even when no effect is added.
    m_bAttachDriver = attach;
    const sVEHICLE_TBLDAT* record = GetVehicleTbl();
    CQelSobActor* driver = sobvehicle_detail::Driver(*this);
    // The effect is added at most once, and only for records of type 0; Destroy removes it through
    // the driver's proxy.
    if (!attach || m_pDriverEffect || !record || record->bySRP_Type != 0 || !driver || !driver->GetSobProxy())
        return;
    m_pDriverEffect = driver->GetSobProxy()->AddVisualSystemEffectAlphaBlend(0.0f, 100000.0f, 0, 1);
}

float CQelSobVehicle::GetMaxRideOnHeight() const
{
    const sVEHICLE_TBLDAT* record = GetVehicleTbl();
    // The height is in hundredths of a world unit: a record value of 50 stays 50 here and becomes
    // 0.5 in GetStandHeight. Without a record the vehicle does not hover.
    return record ? static_cast<float>(record->wRun_Height) : 0.0f;
}

void CQelSobVehicle::PostServerUpdateState()
{
    if (!m_pPostedState)
        m_pPostedState = std::make_unique<sCHARSTATE>();
    // Clears the fields outside the base state, which the next line does not fill. The buffer is a
    // member because the event receives a pointer to it, and each call overwrites it.
    std::memset(m_pPostedState.get(), 0, sizeof(sCHARSTATE));
    m_pPostedState->sCharStateBase = *GetServerFullState();
    CQelSLEventGenerator::SobServerUpdateStatePostMsg(m_hSerialId, m_pPostedState.get());
}

float CQelSobVehicle::GetStandHeight(const RwV3d& at, _SWorldHeightStuff& sample) const
{
    // Starts from the caller's height, which serves as the terrain if the lookup leaves it
    // unchanged.
    float terrain = at.y;
    Logic_GetWorldHeight(&at, terrain, nullptr);
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    sample.fTerrainHeight = terrain;
    // Without a scene the water is level with the terrain, so the point counts as dry.
    sample.fWaterHeight = scene ? scene->GetWorldWaterHeight(at) : terrain;
    sample.bWaterAttr = sample.fWaterHeight > terrain ? 1 : 0;
    sample.fFinialHeight = std::max(terrain, sample.fWaterHeight);
    // With terrain at 3, water at 5 and a hover of 50, the sample is marked as water, its final
    // height is 5 and the result is 5.5.
    return sample.fFinialHeight + m_fRideOnHeight / 100.0f;
}

const sVEHICLE_TBLDAT* CQelSobVehicle::GetVehicleTbl() const
{
    const auto* attr = dynamic_cast<const CQelSobVehicleAttr*>(m_pSobAttr);
    // Null while the vehicle has no vehicle attributes; callers here treat that as no record.
    return attr ? attr->GetVehicleTbl() : nullptr;
}
