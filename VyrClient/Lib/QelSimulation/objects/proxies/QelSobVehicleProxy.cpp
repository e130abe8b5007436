// The vehicle's entity: made from its record's model, moved and animated
// for the vehicle.
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobVehicleProxy.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "core/RwsDebugStream.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "shared/maths/QelMath.h"
#include "shared/tables/VehicleTable.h"

#include <cctype>
#include <cstdio>

// Keeps one character entity in the scene for a vehicle and passes the proxy's calls on to it. The
// create event builds the entity from the vehicle's table record, and Destroy gives it back to the
// scene. Until then, and after a failed creation, setters drop their values without storing them
// for later, and getters answer with neutral defaults.
QEL_DEFINE_FREELIST(CQelSobVehicleProxy)

CQelSobVehicleProxy::~CQelSobVehicleProxy()
{
    // Named with its class because a virtual call in a destructor does not reach further derived
    // classes anyway.
    CQelSobVehicleProxy::Destroy();
}

void CQelSobVehicleProxy::Destroy()
{
    if (m_pVehicleEntity)
        if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance())
            scene->DeleteEntity(m_pVehicleEntity);
    // Cleared so that the destructor, which runs Destroy again, does not delete the same entity
    // twice.
    m_pVehicleEntity = nullptr;
    CQelSobProxy::Destroy();
}

void CQelSobVehicleProxy::HandleEvents(RWS::CMsg& msg)
{
    // A second create event is ignored while an entity exists, so none is leaked; after a failed
    // creation a later event may try again.
    if (msg.Id != g_EventSobCreate || !msg.pData || m_pVehicleEntity)
        return;
    const auto& create = *static_cast<const SQelEventSobVehicleCreate*>(msg.pData);
    m_pVehicleEntity = CreateVehicleEntity(create.vLoc, create.vDir, create.uiVehicleTblidx, create.bDriverChild);
}

std::string CQelSobVehicleProxy::EntityName(const char* model, std::uint8_t srpType, int child)
{
    // Type 0 has no riding suffix and returns the model name in its own case, without the
    // upper-casing below.
    if (srpType == 0)
        return model;
    char name[1024];
    // Model Car_A with type 2 gives CAR_A_SRP2, or CAR_A_CH_SRP2 for a child. A name too long for
    // the buffer is cut, never written past it.
    std::snprintf(name, sizeof name, child ? "%s_CH_SRP%d" : "%s_SRP%d", model, static_cast<int>(srpType));
    for (char* c = name; *c; ++c)
        *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    return name;
}

// The result is not stored here: HandleEvents keeps it in m_pVehicleEntity, and Destroy deletes
// only that one.
CQelPLCharacter* CQelSobVehicleProxy::CreateVehicleEntity(const RwV3d& pos, const RwV3d& dir, std::uint32_t tblidx,
                                                          int child)
{
    const auto* record = SLFindTableRecord<sVEHICLE_TBLDAT>(CTableContainer::TABLE_VEHICLE, tblidx);
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    // The vehicle object is needed for its serial id, so without it no entity is made even when
    // the record exists.
    if (!record || !scene || !m_pSobObj)
        return nullptr;
    const std::string name = EntityName(record->szModel_Name, record->bySRP_Type, child);
    SPLCharacterCreateParam param;
    param.pPos = &pos;
    param.uiSerialId = m_pSobObj->GetSerialID();
    auto* entity = dynamic_cast<CQelPLCharacter*>(scene->CreateEntity(PLENTITY_CHARACTER, name.c_str(), &param));
    if (!entity) {
        RWS_ASSERT(false, "Creating the PLEntity of a vehicle is failed  : " << record->szModel_Name);
        return nullptr;
    }
    entity->SetSerialID(m_pSobObj->GetSerialID());
    entity->SetDirection(&dir);
    // The scene's own update leaves it still; the vehicle advances it before reading the seat.
    entity->SetWeightElapsedTime(0.0f);
    entity->SetFlags(QEL_PLEFLAG_WEIGHT_ELAPSED_TIME);
    return entity;
}

void CQelSobVehicleProxy::SetPosition(const RwV3d* pos)
{
    if (m_pVehicleEntity && pos)
        m_pVehicleEntity->SetPosition(pos);
}

void CQelSobVehicleProxy::SetDirection(const RwV3d* dir)
{
    if (!m_pVehicleEntity || !dir)
        return;
    float pitch = 0.0f, yaw = 0.0f;
    // The direction is split into a turn about X and one about Y, so a vehicle heading up or down
    // a slope tilts as well as turns.
    CQelMath::LineToAngleXY(dir, pitch, yaw);
    m_pVehicleEntity->SetAngleX(pitch);
    m_pVehicleEntity->SetAngleY(yaw);
}

RwV3d CQelSobVehicleProxy::GetDirection()
{
    return m_pVehicleEntity ? m_pVehicleEntity->GetDirection() : CQelSobProxy::GetDirection();
}

void CQelSobVehicleProxy::SetBaseAnimation(unsigned int id, int loop, float startTime)
{
    // The entity takes the start time before the loop flag, the reverse of this method. Both
    // convert silently, so a swap would still compile.
    if (m_pVehicleEntity)
        m_pVehicleEntity->SetBaseAnimation(id, startTime, loop);
}

int CQelSobVehicleProxy::IsExistBaseAnimation(unsigned int id)
{
    return m_pVehicleEntity ? m_pVehicleEntity->IsExistAnim(id) : 0;
}

unsigned int CQelSobVehicleProxy::GetBaseAnimationKey()
{
    return m_pVehicleEntity ? m_pVehicleEntity->GetCurBaseAnimKey() : 0;
}

int CQelSobVehicleProxy::IsBaseAnimationEnd()
{
    // Without an entity this says not ended, so code waiting for the end would keep waiting.
    return m_pVehicleEntity ? m_pVehicleEntity->GetBaseCurrentAnimEnd() : 0;
}

void CQelSobVehicleProxy::SetAnimSpeed(float speed)
{
    if (m_pVehicleEntity)
        m_pVehicleEntity->SetAnimSpeed(speed);
}

float CQelSobVehicleProxy::GetAnimSpeed()
{
    // Normal speed without an entity, so a caller may multiply by it.
    return m_pVehicleEntity ? m_pVehicleEntity->GetAnimSpeed() : 1.0f;
}

CQelPLEntity* CQelSobVehicleProxy::GetPLMainEntity()
{
    return m_pVehicleEntity;
}

// Without an entity a vehicle has no size and the scale of one.
float CQelSobVehicleProxy::GetPLEntityWidth()
{
    return m_pVehicleEntity ? m_pVehicleEntity->GetWidth() : 0.0f;
}

float CQelSobVehicleProxy::GetPLEntityHeight()
{
    return m_pVehicleEntity ? m_pVehicleEntity->GetHeight() : 0.0f;
}

float CQelSobVehicleProxy::GetPLEntityDepth()
{
    return m_pVehicleEntity ? m_pVehicleEntity->GetDepth() : 0.0f;
}

float CQelSobVehicleProxy::GetPLEntityBaseScale()
{
    return m_pVehicleEntity ? m_pVehicleEntity->GetBaseScale() : 1.0f;
}

float CQelSobVehicleProxy::GetScale()
{
    return m_pVehicleEntity ? m_pVehicleEntity->GetScale() : 1.0f;
}

void CQelSobVehicleProxy::EnableVisible(int visible)
{
    // The base class is told even without an entity; only the entity part is skipped.
    CQelSobProxy::EnableVisible(visible);
    if (m_pVehicleEntity)
        m_pVehicleEntity->SetVisible(visible);
}

void CQelSobVehicleProxy::EnablePicking(int enable)
{
    if (m_pVehicleEntity)
        m_pVehicleEntity->SetPicking(enable);
}
