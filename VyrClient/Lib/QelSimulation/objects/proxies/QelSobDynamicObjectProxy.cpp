// CQelSobDynamicObjectProxy: a dynamic object's own placed object and its state animations.
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobDynamicObjectProxy.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobDynamicObject.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobDynamicObjectAttr.h"
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/object/QelPLObject.h"
#include "shared/tables/DynamicObjectTable.h"
#include "shared/tables/ItemMixMachineTable.h"

// Creates the scene object for a dynamic object when the creation message arrives, then drives its
// animations from later messages. HandleEvents offers each message to the base's mark handling
// first and treats only what is left as creation, state change or animation end. The model name
// and the three animation keys come from the table row that Record finds through the owner's
// attributes, so without a row nothing is created or played. The proxy owns m_pObject and deletes
// it in Destroy and again, if still set, in the destructor.
QEL_DEFINE_FREELIST(CQelSobDynamicObjectProxy)

CQelSobDynamicObjectProxy::~CQelSobDynamicObjectProxy()
{
    // After Destroy this finds nothing left to do, because DeleteEntity clears each pointer it
    // handles.
    DeleteMarks();
    DeleteObject();
}

void CQelSobDynamicObjectProxy::Destroy()
{
    // The base's Destroy does not delete m_pObject, so the object has to go here, after the marks
    // that hang above it.
    DeleteMarks();
    DeleteObject();
    CQelSobPlacedObjectProxy::Destroy();
}

void CQelSobDynamicObjectProxy::DeleteObject()
{
    DeleteEntity(m_pObject);
}

const sDYNAMIC_OBJECT_TBLDAT* CQelSobDynamicObjectProxy::Record() const
{
    // Null without an owner, or when its attributes are of another kind; callers must check the
    // result.
    const auto* attr = m_pSobObj ? dynamic_cast<const CQelSobDynamicObjectAttr*>(m_pSobObj->GetSobAttr()) : nullptr;
    return attr ? attr->GetDynamicObjectTbl() : nullptr;
}

void CQelSobDynamicObjectProxy::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.Id || HandleMarkEvents(msg))
        return;
    if (msg.Id == g_EventSobCreate && msg.pData) {
        const auto& create = *static_cast<const SQelEventSobDynamicObjectCreate*>(msg.pData);
        if (create.byType != CQelSobDynamicObjectAttr::kMixMachine) {
            RWS_ASSERT(false, "Invalid dynamic object type - " << int(create.byType));
            RWS_ASSERT(false, "Dynamic Object Create Failed - Table data is invalid");
            return;
        }
        CQelPLObject* object = CreateDynamicObject(create.vLoc, Record());
        if (!object)
            return;
        if (m_pSobObj)
            object->SetOwnerSerialID(m_pSobObj->GetSerialID());
        // Has to come before the two calls below: the animation needs m_pObject and the name plate
        // needs the box sizes.
        SetPLObject(object);
        PlayStateAnimation(create.byState);
        CreatePLObjectName();
    } else if (msg.Id == g_EventDynamicObjectUpdateState && msg.pData) {
        const auto& update = *static_cast<const SQelEventDynamicObjectUpdateState*>(msg.pData);
        // Only the first byte behind pState is read, as the state number.
        if (update.pState)
            PlayStateAnimation(*reinterpret_cast<const std::uint8_t*>(update.pState));
    } else if (msg.Id == g_EventAnimEnd && msg.pData) {
        // The spawn over, the object idles.
        const sDYNAMIC_OBJECT_TBLDAT* record = Record();
        const auto& end = *static_cast<const SQelEventAnimEnd*>(msg.pData);
        // Only the end of the spawn animation leads on to idle; the end of a despawn changes
        // nothing.
        if (record && m_pObject && end.uiAnimKey == record->spawnAnimation)
            PlayStateAnimation(CQelSobDynamicObject::STATE_IDLE);
    }
}

CQelPLObject* CQelSobDynamicObjectProxy::CreateDynamicObject(const RwV3d& pos, const sDYNAMIC_OBJECT_TBLDAT* record)
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    if (!record || !scene)
        return nullptr;
    CQelPLResourceManager* resources = CQelPLResourceManager::GetInstance();
    // Load scheduling is off for this one CreateEntity call and goes back to 1 before the result
    // is looked at, so a failed creation does not leave it off.
    resources->m_bLoadScheduling = 0;
    _SPLObjectCreateParam param;
    param.pPos = &pos;
    auto* object = dynamic_cast<CQelPLObject*>(scene->CreateEntity(PLENTITY_OBJECT, record->szModelName, &param));
    resources->m_bLoadScheduling = 1;
    if (!object)
        RWS_ASSERT(false, "Creating the PLEntity of a dynamic object is failed  : " << record->szModelName);
    return object;
}

void CQelSobDynamicObjectProxy::PlayStateAnimation(std::uint8_t state)
{
    const sDYNAMIC_OBJECT_TBLDAT* record = Record();
    // The state indexes the three-entry table below, so anything above 2 has to stop here.
    if (!record || !m_pObject || state > CQelSobDynamicObject::STATE_DESPAWN)
        return;
    m_byState = state;
    // The order must match the state numbers: state 2 picks despawnAnimation and, not being idle,
    // plays without looping.
    const std::uint32_t animations[] = {record->spawnAnimation, record->idleAnimation, record->despawnAnimation};
    m_pObject->SetTriggerAnimation(animations[state], 0.0f, state == CQelSobDynamicObject::STATE_IDLE ? 1 : 0);
}
