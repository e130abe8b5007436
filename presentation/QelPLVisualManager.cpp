// CQelPLVisualManager: entity creation and deletion, the groups, the frame's
// update (finished entities leave through RemovePLEntity) and the render
// walk over the layers in ascending order, the world's layer by its sectors.
#include "presentation/QelPLVisualManager.h"
#include "presentation/world/QelWorldFieldManager.h"
#include "presentation/world/QelWorldFieldManager4RWWorld.h"
#include "presentation/effects/entities/QelPLBloom.h"
#include "presentation/core/QelPLSceneManagerFactory.h"

#include <cmath>
#include <cstddef>
#include <mutex>
#include <span>
#include <vector>

#include "core/QelLoadingLock.h"
#include "core/RwsDebugStream.h"
#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "engine/RpPVS.h"
#include "engine/RpQelAtomic.h"
#include "engine/RpWorld.h"
#include "engine/RpWorldObject.h"
#include "presentation/world/QelCollisionQuery.h"
#include "presentation/world/environment/QelDNController.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/QelPLEntityFactory.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLEventGenerator.h"
#include "presentation/world/object/QelPLObject.h"
#include "presentation/world/object/QelPLObjectProperty.h"
#include "presentation/world/QelPLOptionManager.h"
#include "presentation/world/QelPLPropertyContainer.h"
#include "presentation/world/QelPLRenderState.h"
#include "presentation/world/QelWorldSectorRender.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelPLSceneLinks.h"
#include "presentation/world/environment/QelPLSky.h"
#include "presentation/effects/entities/QelPLHeatHazeObject.h"
#include "presentation/world/QelPLWorldEntity.h"
#include "presentation/world/QelPicking.h"
#include "shared/maths/QelMath.h"
#include "presentation/world/terrain/QelWorldObjVisionAnalyzer.h"
#include "presentation/core/QelWorldParam.h"

namespace {

// Layers drawn through the depth sorter with the translucent geometry.
constexpr unsigned int kSortedLayers = 0x1AC0;
// Key of the layer that Render hands to RenderWorldLayer instead of calling Render on the group's
// members.
constexpr unsigned int kWorldLayer = 4;
// The analyser's option that keeps the indoor PVS view where it is.
constexpr unsigned int kIndoorPVSFixed = 512;
// The size the GUI starts with in Create; ResetGuiManager can build it again with another.
constexpr int kGuiWidth = 1024;
constexpr int kGuiHeight = 768;

// Types that may be created while there is no RpWorld yet, the world entities themselves among
// them. CreateEntity asserts when another type is asked for without one.
bool needsNoWorld(EQelPLEntityType eType)
{
    switch (eType) {
    case PLENTITY_SKY:
    case PLENTITY_WORLD:
    case PLENTITY_DUMMY_WORLD:
    case PLENTITY_WATER:
    case PLENTITY_FOG:
    case PLENTITY_PLANT:
    case PLENTITY_WEATHER: return true;
    default: return false;
    }
}

// The event-object value of a placed object's property, 0 for anything else.
int eventObjectOf(CQelPLEntity* pEntity)
{
    const auto* pObject = dynamic_cast<const CQelPLObject*>(pEntity);
    const auto* pProperty =
        pObject != nullptr ? dynamic_cast<const CQelPLObjectProperty*>(pObject->GetProperty()) : nullptr;
    return pProperty != nullptr ? pProperty->m_eObjectType : 0;
}

} // namespace

CQelPLVisualManager::CQelPLVisualManager() = default;

CQelPLVisualManager::~CQelPLVisualManager()
{
    // A scene manager that is gone must not stay the one the client reaches.
    CQelPLSceneManagerFactory::Forget(this);
}

// Stops with 0 at the first part that fails and leaves the parts already made in place. Destroy
// tests each owned pointer before using it, so it copes with the ones that were not reached.
int CQelPLVisualManager::Create()
{
    // The GUI hook is optional: with none linked the step is skipped, and a linked one stops the
    // creation only by returning 0.
    if (const auto pfnGuiCreate = GetSceneManagerServices().pfnGuiCreate)
        if (const int iResult = pfnGuiCreate(kGuiWidth, kGuiHeight); iResult == 0)
            return iResult;
    m_pAtomicSorter = std::make_unique<CQelPLAtomicSorterContainter>();
    if (!m_pAtomicSorter->Crete())
        return 0;
    CQelDNController::CreateInstance();
    m_pDistanceFilterGroup = std::make_unique<CQelPLDistanceFilterGroup>();
    if (!m_pDistanceFilterGroup->Create())
        return 0;
    // The starting value, valid while there are no filter sets; RetuneDistanceFilter divides the
    // same base by the set count once objects arrive.
    m_fDistanceFilterInterval = CQelPLGlobal::m_fDistFiterFrequency;
    if (!CreatePickingObject())
        return 0;
    m_pDojoContainer = std::make_unique<CQelPLDojoContainer>();
    return m_pDojoContainer->Create();
}

int CQelPLVisualManager::CreatePickingObject()
{
    m_pPickingObject = std::make_unique<CQelPicking>();
    return m_pPickingObject->Create();
}

// Can be called again after the object is gone: the reset leaves a null pointer, and the test then
// skips Delete.
void CQelPLVisualManager::DeletePickingObject()
{
    if (m_pPickingObject)
        m_pPickingObject->Delete();
    m_pPickingObject.reset();
}

// Tears down in an order that matters: the filter group goes first, then the entities, then the
// services and containers made in Create. The lock is held throughout and DeleteEntity takes it
// again on the same thread, so it has to allow nesting.
void CQelPLVisualManager::Destroy()
{
    CQelLoadingLock lock;
    DeletePickingObject();
    if (m_pDistanceFilterGroup)
        m_pDistanceFilterGroup->Destroy();
    // Gone before the entities are deleted, so RemovePLEntity finds no filter group and does not
    // retune the interval for each object that leaves.
    m_pDistanceFilterGroup.reset();
    // One map is not enough: an entity flagged QEL_PLEFLAG_NOT_UPDATE is not put in an update
    // group by AddPLEntity, and one of layer 0 is in no layer group. The instance groups, walked
    // last, hold what the first two passes left.
    for (MapGroup* map : {&m_mapUpdateGroup, &m_mapRenderLayerGroup, &m_mapInstanceGroup}) {
        // Deleting an entity takes it out of every group, so each group is walked from a copy.
        while (!map->empty()) {
            std::list<CQelPLEntity*> members;
            map->begin()->second->Gets(members);
            for (CQelPLEntity* entity : members)
                DeleteEntity(entity);
            map->begin()->second->Destroy();
            // Erasing the front group is what moves the loop on to the next key and ends it.
            map->erase(map->begin());
        }
    }
    m_mapReservedAddUpdate.clear();
    m_mapReservedRemoveUpdate.clear();
    CQelDNController::DeleteInstance();
    if (const auto pfnGuiDestroy = GetSceneManagerServices().pfnGuiDestroy)
        pfnGuiDestroy();
    if (m_pAtomicSorter)
        m_pAtomicSorter->Destroy();
    m_pAtomicSorter.reset();
    if (m_pDojoContainer)
        m_pDojoContainer->Destroy();
    m_pDojoContainer.reset();
}

// Takes the old GUI down before building the new one. Either hook may be unlinked, and the result
// of the creation is not passed on.
void CQelPLVisualManager::ResetGuiManager(int iWidth, int iHeight)
{
    const SQelPLSceneLinks& links = GetSceneManagerServices();
    if (links.pfnGuiDestroy)
        links.pfnGuiDestroy();
    if (links.pfnGuiCreate)
        links.pfnGuiCreate(iWidth, iHeight);
}

// For a new key the map first inserts an empty pointer, which is filled at once. The walks over
// the maps rely on that and dereference groups without a null test.
CQelPLRenderGroup* CQelPLVisualManager::FindOrCreate(MapGroup& map, int iKey)
{
    std::unique_ptr<CQelPLRenderGroup>& group = map[iKey];
    if (!group)
        group = std::make_unique<CQelPLRenderGroup>();
    return group.get();
}

// Looks up without inserting, so asking about a type does not create its group. Null means the
// type was not added since the maps were last emptied; a group whose members have all left stays
// and is returned empty.
CQelPLRenderGroup* CQelPLVisualManager::FindInstanceGroup(int iType)
{
    auto found = m_mapInstanceGroup.find(iType);
    return found == m_mapInstanceGroup.end() ? nullptr : found->second.get();
}

bool CQelPLVisualManager::HoldsEntity(CQelPLEntity* pEntity, int iType)
{
    const CQelPLRenderGroup* group = FindInstanceGroup(iType);
    return group != nullptr && group->Has(pEntity);
}

CQelPLRenderGroup* CQelPLVisualManager::FindUpdateGroup(int iType)
{
    auto found = m_mapUpdateGroup.find(iType);
    return found == m_mapUpdateGroup.end() ? nullptr : found->second.get();
}

CQelPLRenderGroup* CQelPLVisualManager::FindRenderLayerGroup(int iLayer)
{
    auto found = m_mapRenderLayerGroup.find(iLayer);
    return found == m_mapRenderLayerGroup.end() ? nullptr : found->second.get();
}

// Maps a type to the member that points at its current entity, or null for types without such a
// slot. AddPLEntity and RemovePLEntity both go through it, so a new slot needs a case here and
// nothing in those two.
CQelPLEntity** CQelPLVisualManager::SlotOf(int iType)
{
    switch (iType) {
    case PLENTITY_SKY: return &m_pSky;
    case PLENTITY_WORLD: return &m_pWorld;
    case PLENTITY_DUMMY_WORLD: return &m_pRWWorld;
    case PLENTITY_WATER: return &m_pWater;
    case PLENTITY_FOG: return &m_pFog;
    case PLENTITY_PLANT: return &m_pPlant;
    default: return nullptr;
    }
}

// Runs the whole path of a new entity: factory, property, Create, PostCreate, name, groups,
// AddWorld. Returns null when the factory gives nothing, or when an effect has no property; other
// types go on without one after a warning.
CQelPLEntity* CQelPLVisualManager::CreateEntity(EQelPLEntityType eType, const char* pName,
                                                const _SPLEntityCreateParam* pParam)
{
    // The game loading thread creates the world while the frame loop runs.
    CQelLoadingLock lock;
    if (CQelPLGlobal::m_pRpWorld == nullptr && !needsNoWorld(eType))
        RWS_ASSERT(false, "Failed PRE-condition: CQelPLGlobal::m_pRpWorld");
    CQelPLEntity* entity = CQelPLEntityFactory::CreateEntity(eType, pParam);
    if (entity == nullptr)
        return nullptr;
    if ((entity->GetFlags() & QEL_PLEFLAG_NOT_PROPERTY) == 0) {
        CQelPLPropertyContainer* container = CQelPLPropertyContainer::GetInstance();
        const CQelPLProperty* property = container ? container->GetProperty(eType, pName) : nullptr;
        if (property != nullptr) {
            // Set before Create runs, so an entity's Create can already read its property.
            entity->SetProperty(property);
        } else {
            RWS_WARNING(false, "CQelPLVisualManager::CreateEntity the property(.xml) find not("
                                   << (pName ? pName : "NULL") << ") type " << static_cast<int>(eType));
            if (eType == PLENTITY_EFFECT) {
                // The factory alone is enough here: the entity has not been created or put in a
                // group yet, so DeleteEntity's Destroy and removal have nothing to undo.
                CQelPLEntityFactory::DeleteEntity(entity);
                return nullptr;
            }
        }
    }
    entity->Create(pParam);
    entity->PostCreate();
    if (pName != nullptr)
        entity->SetName(pName);
    // From here the entity is reachable by the frame's walks, which is why it joins the groups
    // only after Create, PostCreate and the name are done.
    AddPLEntity(entity);
    entity->AddWorld();
    return entity;
}

bool CQelPLVisualManager::GetWorldObjVisionCheck(unsigned int uiBit)
{
    return CQelWorldObjVisionAnalyzer::GetInstance()->GetCheck(uiBit);
}

// Destroy, removal and freeing must keep this order. RemovePLEntity still reads the entity's type,
// layer and property, so the memory can go back to the factory only after it.
void CQelPLVisualManager::DeleteEntity(CQelPLEntity* pEntity)
{
    if (pEntity == nullptr) {
        RWS_ASSERT(false, "Failed PRE-condition: pEntity");
        return;
    }
    CQelLoadingLock lock;
    pEntity->Destroy();
    RemovePLEntity(pEntity);
    CQelPLEntityFactory::DeleteEntity(pEntity);
}

// Enters the entity in the places the frame looks for it: its type's slot, the distance filter for
// objects, the instance and update groups of its type, and its render layer. RemovePLEntity is the
// counterpart and must undo whatever is added here. Returns 0 only for null.
int CQelPLVisualManager::AddPLEntity(CQelPLEntity* pEntity)
{
    if (pEntity == nullptr)
        return 0;
    CQelLoadingLock lock;
    if (!pEntity->IsValid())
        RWS_ASSERT(false, "Failed PRE-condition: pEntity->IsValid()");
    const int type = static_cast<int>(pEntity->GetClassType());
    CQelPLRenderGroup* instances = FindOrCreate(m_mapInstanceGroup, type);
    // The newest entity of a type takes the slot; an older one stays in the groups but is no
    // longer what the world, sky or water queries reach.
    if (CQelPLEntity** slot = SlotOf(type))
        *slot = pEntity;
    if (type == PLENTITY_OBJECT) {
        AddDistanceFilter(pEntity);
        if (eventObjectOf(pEntity) == 1)
            CQelPLEventGenerator::CreateEventObject(1, pEntity);
    }
    instances->AddEntity(pEntity);
    // The group is made even when the entity is not to be updated. RemoveReservedUpdate asserts
    // that a type's update group exists, and this keeps that true for any type that was added.
    CQelPLRenderGroup* updates = FindOrCreate(m_mapUpdateGroup, type);
    if ((pEntity->GetFlags() & QEL_PLEFLAG_NOT_UPDATE) == 0)
        updates->AddEntity(pEntity);
    // Layer 0 means not drawn by layer: such an entity gets no layer group and Render does not
    // meet it.
    if (const unsigned int layer = pEntity->GetLayer(); layer != 0) {
        CQelPLRenderGroup* group = FindOrCreate(m_mapRenderLayerGroup, static_cast<int>(layer));
        group->m_uiLayer = layer;
        group->AddEntity(pEntity);
    }
    return 1;
}

// Takes the entity out of all the places that could still lead to it, without destroying or
// freeing it. DeleteEntity and the update walk both use it just before freeing, so any new
// container of entity pointers must be cleared here too.
void CQelPLVisualManager::RemovePLEntity(CQelPLEntity* pEntity)
{
    if (pEntity == nullptr)
        return;
    CQelLoadingLock lock;
    if (!pEntity->IsValid())
        RWS_ASSERT(false, "Failed PRE-condition: pEntity->IsValid()");
    const int type = static_cast<int>(pEntity->GetClassType());
    // Departure [scene-slot-kept-by-newer]: a type's slot is cleared only when it holds the entity leaving; cleared
    // for any entity of the type, an older sky or water going away would take the newer one's place with it.
    if (CQelPLEntity** slot = SlotOf(type); slot != nullptr && *slot == pEntity)
        *slot = nullptr;
    if (type == PLENTITY_OBJECT && eventObjectOf(pEntity) != 0)
        CQelPLEventGenerator::CreateEventObject(0, pEntity);
    // Departure [listener-entity-forgotten]: the listener entity leaving gives the listener back to the camera, so
    // the next frame's sound update never reads an entity already deleted.
    if (m_pSoundListener == pEntity)
        m_pSoundListener = nullptr;
    if (CQelPLRenderGroup* group = FindInstanceGroup(type))
        group->RemoveEntity(pEntity);
    if (CQelPLRenderGroup* group = FindUpdateGroup(type))
        group->RemoveEntity(pEntity);
    if (CQelPLRenderGroup* group = FindRenderLayerGroup(static_cast<int>(pEntity->GetLayer())))
        group->RemoveEntity(pEntity);
    // A pending request would otherwise be carried out at the end of the update on an entity that
    // has been freed by then.
    m_mapReservedAddUpdate.erase(pEntity);
    m_mapReservedRemoveUpdate.erase(pEntity);
    // Called whatever the type, although AddPLEntity puts only objects in the filter.
    if (m_pDistanceFilterGroup)
        RemoveDistanceFilter(pEntity);
}

// Spreads the filter over its sets: the base period is divided by their number, so that each set
// comes round about once per period. With a period of 1.0 and 4 sets, one set is due every 0.25.
// Returns the set count.
int CQelPLVisualManager::RetuneDistanceFilter()
{
    const unsigned int uiSets = m_pDistanceFilterGroup ? m_pDistanceFilterGroup->GetFilterSetCount() : 0;
    // Without sets the former interval stays, which avoids a division by zero.
    if (uiSets != 0)
        m_fDistanceFilterInterval = CQelPLGlobal::m_fDistFiterFrequency / static_cast<float>(uiSets);
    return static_cast<int>(uiSets);
}

int CQelPLVisualManager::AddDistanceFilter(CQelPLEntity* pEntity)
{
    if (m_pDistanceFilterGroup && pEntity != nullptr)
        m_pDistanceFilterGroup->AddEntity(pEntity);
    return RetuneDistanceFilter();
}

int CQelPLVisualManager::RemoveDistanceFilter(CQelPLEntity* pEntity)
{
    if (m_pDistanceFilterGroup && pEntity != nullptr)
        m_pDistanceFilterGroup->RemoveEntity(pEntity);
    return RetuneDistanceFilter();
}

// Stores the switch that StepDistanceFilter tests and passes it to the objects present now.
void CQelPLVisualManager::SetDistanceFilter(int bEnable)
{
    m_bDistanceFilter = bEnable;
    // The cast in the loop is sound because this group is keyed by class type and holds
    // PLENTITY_OBJECT entities alone.
    if (CQelPLRenderGroup* pObjects = FindInstanceGroup(PLENTITY_OBJECT))
        for (const auto& [pEntity, pSame] : pObjects->GetEntities())
            static_cast<CQelPLObject*>(pEntity)->SetFadeEnable(bEnable);
}

// Refreshes the fade of at most one filter set per call, so the cost is spread over frames. While
// the filter is off, the time does not advance either.
void CQelPLVisualManager::StepDistanceFilter(float fElapsed)
{
    if (!m_bDistanceFilter)
        return;
    // The test comes before this frame's time is added and is strict. With an interval of 0.25 and
    // frames of 0.1, the calls see 0, 0.1, 0.2 and 0.3, and the fourth one updates a set.
    if (m_fDistanceFilterTime > m_fDistanceFilterInterval) {
        if (m_pDistanceFilterGroup)
            if (CQelPLDistanceFilterGroup::FilterSet* pSet = m_pDistanceFilterGroup->GetNextUpdateSet())
                for (const auto& [pEntity, pSame] : *pSet)
                    static_cast<CQelPLObject*>(pEntity)->UpdateFadeSystem();
        // Starts again from zero and drops the excess, so a long frame does not cause several sets
        // to be caught up at once.
        m_fDistanceFilterTime = 0.0f;
    }
    m_fDistanceFilterTime += fElapsed;
}

// Only reserves the change; AddReservedUpdate carries it out after the entity walk. Asking twice
// for the same entity leaves one entry, as the pointer is the key. It must not be null, since it
// is dereferenced later.
void CQelPLVisualManager::AddUpdate(CQelPLEntity* pEntity)
{
    CQelLoadingLock lock;
    m_mapReservedAddUpdate[pEntity] = pEntity;
}

// The counterpart of AddUpdate, applied before it in the frame. The entity leaves its update group
// only and stays alive, drawn and findable by type.
void CQelPLVisualManager::RemoveUpdate(CQelPLEntity* pEntity)
{
    CQelLoadingLock lock;
    m_mapReservedRemoveUpdate[pEntity] = pEntity;
}

void CQelPLVisualManager::SetWorldPVSActivation(int bEnable)
{
    CQelPLGlobal::m_UseTerrainPVSMode = bEnable;
}

// The world's mono factor, or 2.4 when there is no active world to ask.
float CQelPLVisualManager::GetActiveBloomFactor()
{
    auto* pWorld = dynamic_cast<CQelPLWorldEntity*>(m_pWorld);
    return GetActiveWorldType() != AW_NONE && pWorld != nullptr ? pWorld->GetMonoFactor() : 2.4f;
}

void CQelPLVisualManager::SetVisiblePlanet(int bVisible)
{
    if (auto* pWorld = dynamic_cast<CQelPLWorldEntity*>(m_pWorld))
        pWorld->SetVisiblePlanet(bVisible);
}

// Changes the slot alone: the sky set here joins no group and the one replaced leaves none. Null
// is accepted, and RunableRainSkyLight then does nothing.
void CQelPLVisualManager::SetActiveSky(CQelPLSky* pSky)
{
    m_pSky = pSky;
}

void CQelPLVisualManager::RunableRainSkyLight(float fFadeIn, float fFadeOut)
{
    if (auto* pSky = dynamic_cast<CQelPLSky*>(m_pSky))
        pSky->RunableLightning(fFadeIn, fFadeOut);
}

RpWorld* CQelPLVisualManager::GetWorldPtr()
{
    return CQelPLGlobal::m_pRpWorld;
}

// While m_bThreadLoad is set the GUI is not touched, as in Update and PostRender; the call still
// reports success.
int CQelPLVisualManager::UpdateBeforeCamera(float fElapsed)
{
    CQelLoadingLock lock;
    if (m_bThreadLoad)
        return 1;
    if (const auto pfnGuiUpdateBeforeCamera = GetSceneManagerServices().pfnGuiUpdateBeforeCamera)
        pfnGuiUpdateBeforeCamera(fElapsed);
    return 1;
}

// Draws the GUI on top of the finished scene, with both hooks inside one pair of GUI render
// states, so the state is put back even when neither is linked.
int CQelPLVisualManager::PostRender()
{
    CQelLoadingLock lock;
    if (m_bThreadLoad)
        return 1;
    const SQelPLSceneLinks& links = GetSceneManagerServices();
    BeginGuiRenderState();
    if (links.pfnGuiRender)
        links.pfnGuiRender();
    if (links.pfnGuiPostRender)
        links.pfnGuiPostRender();
    EndGuiRenderState();
    return 1;
}

// Places the listener first and then lets the sound system step, so the step works with this
// frame's position. Each hook is optional.
void CQelPLVisualManager::UpdateSound(float fElapsed)
{
    const SQelPLSceneLinks& links = GetSceneManagerServices();
    // A listener entity still loading is passed over, and the camera serves as the listener until
    // it is complete.
    if (m_pSoundListener != nullptr && m_pSoundListener->IsSchedulingLoadingComplete()) {
        const RwV3d& vPos = m_pSoundListener->GetMatrix().pos;
        if (links.pfnSetListenerPosition)
            links.pfnSetListenerPosition(vPos.x, vPos.y, vPos.z);
    } else if (RwFrame* pFrame =
                   CQelPLGlobal::m_RwCamera != nullptr ? RwCameraGetFrame(CQelPLGlobal::m_RwCamera) : nullptr) {
        // The camera gives position, at and up vectors, whereas the listener entity above gives
        // its position alone.
        const RwMatrix* pMatrix = RwFrameGetMatrix(pFrame);
        if (links.pfnSetListenerFrame)
            links.pfnSetListenerFrame(pMatrix->pos.x, pMatrix->pos.y, pMatrix->pos.z, pMatrix->at.x, pMatrix->at.y,
                                      pMatrix->at.z, pMatrix->up.x, pMatrix->up.y, pMatrix->up.z);
    }
    if (links.pfnSoundUpdate)
        links.pfnSoundUpdate(fElapsed);
}

// Updates each type's group from a snapshot and deletes the entities whose Update returns 0. An
// entity added to the group during its walk is not in the snapshot and waits for a later frame.
void CQelPLVisualManager::UpdateEntities(float fElapsed)
{
    // The copy's storage is kept from frame to frame; taken out for the walk, so that an Update running a nested
    // frame walks a copy of its own.
    std::vector<CQelPLEntity*> members = std::move(m_vecUpdateWalk);
    for (auto& [type, group] : m_mapUpdateGroup) {
        // A finished entity leaves every group and slot through RemovePLEntity,
        // so the walk runs over a copy and skips members that left meanwhile.
        members.clear();
        for (const auto& entry : group->GetEntities())
            members.push_back(entry.first);
        const std::span<CQelPLEntity* const> walk(members);
        // Remembered before the first Update of the group, to tell later whether a member has left
        // since the copy was made.
        const unsigned int removals = group->GetRemovals();
        // While the removal count is unchanged nobody has left, and the lookup is saved. After a
        // removal each pointer is looked up in the group, because it may belong to an entity
        // already freed.
        const auto present = [&](std::size_t k) { return group->GetRemovals() == removals || group->Has(walk[k]); };
        // Runs the look-ahead for the positions before the first entity, so the first members also
        // get their prefetch stages before the loop reaches them.
        for (std::ptrdiff_t at = -CQelPLEntity::kPrefetchStages; at < 0; ++at)
            CQelPLEntity::PrefetchAhead(walk, at, present);
        for (std::size_t i = 0; i < members.size(); ++i) {
            CQelPLEntity* entity = members[i];
            // Has to come before any use of the entity: an earlier Update in this walk may have
            // deleted it.
            if (!present(i))
                continue;
            CQelPLEntity::PrefetchAhead(walk, static_cast<std::ptrdiff_t>(i), present);
            float time = fElapsed;
            // Only flagged entities run on their own clock: with a weight of 0.5, a frame of 0.04
            // counts as 0.02. The local copy keeps the weight from reaching the next entity.
            if (entity->GetFlags() & QEL_PLEFLAG_WEIGHT_ELAPSED_TIME)
                time *= entity->GetWeightElapsedTime();
            if (entity->Update(time) != 0)
                continue;
            // Departure [finished-entity-leaves-everywhere]: a finished entity leaves through the same removal as a
            // deleted one, so its type slot, its distance filter set and its event object never keep a freed entity.
            entity->Destroy();
            RemovePLEntity(entity);
            CQelPLEntityFactory::DeleteEntity(entity);
        }
    }
    // Cleared so that no entity pointers are kept between frames, then moved back with its
    // capacity for the next call.
    members.clear();
    m_vecUpdateWalk = std::move(members);
}

// Applied after the walk, from Update. Entities deleted meanwhile have erased their own entries,
// so the pointers read here are still live.
void CQelPLVisualManager::RemoveReservedUpdate()
{
    for (const auto& entry : m_mapReservedRemoveUpdate) {
        CQelPLRenderGroup* group = FindUpdateGroup(static_cast<int>(entry.first->GetClassType()));
        if (group == nullptr)
            RWS_ASSERT(false, "Failed PRE-condition: pRenderGroup");
        else
            group->RemoveEntity(entry.first);
    }
    m_mapReservedRemoveUpdate.clear();
}

void CQelPLVisualManager::AddReservedUpdate()
{
    for (const auto& entry : m_mapReservedAddUpdate) {
        CQelPLEntity* entity = entry.first;
        // Clearing the flag makes the change last: entities created with QEL_PLEFLAG_NOT_UPDATE
        // are kept out of the update group by it in AddPLEntity.
        entity->SetFlags(entity->GetFlags() & ~QEL_PLEFLAG_NOT_UPDATE);
        FindOrCreate(m_mapUpdateGroup, static_cast<int>(entity->GetClassType()))->AddEntity(entity);
    }
    m_mapReservedAddUpdate.clear();
}

// One frame's step under the loading lock. Resources and options are updated even during a
// threaded load; the scene, its sound and the GUI wait until it is over.
int CQelPLVisualManager::Update(float fElapsed)
{
    CQelLoadingLock lock;
    // Models keep arriving while the loading thread builds the world.
    CQelPLResourceManager::GetInstance()->Update(fElapsed);
    if (CQelPLOptionManager::g_pOptionManager != nullptr)
        CQelPLOptionManager::g_pOptionManager->Update(CQelPLGlobal::m_RwCamera, fElapsed);
    if (m_bThreadLoad)
        return 1;
    StepDistanceFilter(fElapsed);
    // Runs before the entities move, so a listener entity is heard from where the previous frame
    // left it.
    UpdateSound(fElapsed);
    if (CQelDNController* pDayNight = CQelDNController::GetInstance())
        pDayNight->Update(fElapsed);
    UpdateEntities(fElapsed);
    // Removals go before additions, so an entity reserved for both in one frame ends up being
    // updated.
    RemoveReservedUpdate();
    AddReservedUpdate();
    if (const auto pfnGuiUpdate = GetSceneManagerServices().pfnGuiUpdate)
        pfnGuiUpdate(fElapsed);
    return 1;
}

// Draws the layers in key order. Those outside kSortedLayers are drawn at once; the sorted ones
// are only collected and come last, after every other layer, so that their depth order holds
// across layers.
int CQelPLVisualManager::Render()
{
    CQelLoadingLock lock;
    if (m_bThreadLoad || (CQelPLGlobal::m_uiRenderFlag & 1))
        return 1;
    // The count is for one frame, so it starts from zero before any sector is drawn.
    g_sQelWorldParam.WorldPolyCnt = 0;
    if (RwEngineInstance != nullptr)
        CQelPLGlobal::m_uiRenderFrame = RwEngineInstance->renderFrameCount;
    // Drops the entries of the last frame, which may point to entities deleted since.
    if (m_pAtomicSorter)
        m_pAtomicSorter->Reset();
    const RwV3d vCamera = CameraPosition();
    for (const auto& [layer, group] : m_mapRenderLayerGroup) {
        // The world's layer is drawn by its sector callbacks, its entities with their sectors.
        if (layer == static_cast<int>(kWorldLayer)) {
            RenderWorldLayer();
            // The layer's members are not rendered here. The world is drawn only if this group
            // exists, so an entity of layer 4 must have been added at some time.
            continue;
        }
        // Tests the layer's bit in the mask; the range check keeps the shift valid. 0x1AC0 has
        // bits 6, 7, 9, 11 and 12 set: layer 11 is sorted, while layer 3 is drawn directly.
        const bool bSorted = layer >= 0 && layer <= 12 && (kSortedLayers >> layer & 1);
        if (!bSorted)
            BeginRenderGroupLayer(static_cast<unsigned int>(layer));
        for (const auto& entry : group->GetEntities()) {
            // Tested before pushing as well, so hidden entities take no part in the sort.
            if (!entry.first->IsVisible(0xFFFFFFFF))
                continue;
            if (!bSorted)
                entry.first->Render();
            else if (m_pAtomicSorter)
                m_pAtomicSorter->Push(PLSORT_ENTITY, entry.first, &vCamera);
        }
        if (!bSorted)
            EndRenderGroupLayer(static_cast<unsigned int>(layer));
    }
    if (m_pAtomicSorter) {
        // Needs the complete list, so it follows the loop over the layers. The camera position
        // handed to Push by address is still in scope here.
        m_pAtomicSorter->DepthSort();
        m_pAtomicSorter->Render();
    }
    return 1;
}

// Chooses the drawing by the kind of active world; with no world, or any other kind, nothing is
// drawn.
void CQelPLVisualManager::RenderWorldLayer()
{
    switch (GetActiveWorldType()) {
    case AW_RWWORLD: Render4RWWorld(); break;
    case AW_HEIGHTFIELD: RenderSectorsInFrustum(); break;
    default: break;
    }
}

void CQelPLVisualManager::RenderSectorsInFrustum()
{
    if (CQelPLGlobal::m_RwCamera == nullptr)
        return;
    // Two complete walks over the visible sectors: the render callback has been through all of
    // them before the atomic callback starts on the first.
    RwCameraForAllSectorsInFrustum(CQelPLGlobal::m_RwCamera, &QelWorldSectorRenderCallback, nullptr);
    RwCameraForAllSectorsInFrustum(CQelPLGlobal::m_RwCamera, &QelWorldSectorAtomicCallback, nullptr);
}

// Draws an indoor world with its potentially visible set: sets the view position, swaps in the PVS
// sector callback, walks the frustum and puts the old callback back. Without a world, a camera or
// PVS data it draws nothing and still returns 1.
int CQelPLVisualManager::Render4RWWorld()
{
    RpWorld* pWorld = CQelPLGlobal::m_pRpWorld;
    if (pWorld == nullptr || CQelPLGlobal::m_RwCamera == nullptr || !RpPVSQuery(pWorld))
        return 1;
    // With the option on, the sector found earlier stays in m_RpWorldSector, so the view can move
    // while the visible set stays fixed.
    if (!CQelWorldObjVisionAnalyzer::GetInstance()->GetCheck(kIndoorPVSFixed)) {
        const RwV3d vCamera = CameraPosition();
        CQelPLGlobal::m_RpWorldSector = RpPVSSetViewPosition(pWorld, &vCamera);
    }
    // Kept so that the world's own callback can be restored; the PVS one is meant for this walk
    // only. Any early return added below has to restore it and end the sector pass as well.
    const RpWorldSectorCallBackRender pfnSaved = RpWorldGetSectorRenderCallBack(pWorld);
    BeginIndoorRenderSector();
    RpWorldSetSectorRenderCallBack(pWorld, &QelWorldSectorRenderCallBack_PVS);
    RenderSectorsInFrustum();
    RpWorldSetSectorRenderCallBack(pWorld, pfnSaved);
    EndIndoorRenderSector();
    return 1;
}

namespace {

// Null for a missing world and for one whose field manager is not the indoor kind, so the begin
// and end calls then quietly do nothing.
CQelWorldFieldManager4RWWorld* visualIndoorFieldsOf(CQelPLEntity* pWorld)
{
    auto* pEntity = dynamic_cast<CQelPLWorldEntity*>(pWorld);
    return pEntity != nullptr ? dynamic_cast<CQelWorldFieldManager4RWWorld*>(pEntity->GetFieldManager()) : nullptr;
}

} // namespace

void CQelPLVisualManager::BeginIndoorRenderSector()
{
    if (CQelWorldFieldManager4RWWorld* pFields = visualIndoorFieldsOf(m_pWorld))
        pFields->BeginRenderSector();
}

void CQelPLVisualManager::EndIndoorRenderSector()
{
    if (CQelWorldFieldManager4RWWorld* pFields = visualIndoorFieldsOf(m_pWorld))
        pFields->EndRenderSector();
}

// Uses the frame's LTM, so the position is in world space even when the camera hangs under another
// frame. Without a camera or frame it is the origin.
RwV3d CQelPLVisualManager::CameraPosition() const
{
    RwFrame* pFrame = CQelPLGlobal::m_RwCamera != nullptr ? RwCameraGetFrame(CQelPLGlobal::m_RwCamera) : nullptr;
    return pFrame != nullptr ? RwFrameGetLTM(pFrame)->pos : RwV3d{0.0f, 0.0f, 0.0f};
}

// The question most queries ask first. The cast gives null for an empty slot too, so no world
// entity yields 0.
int CQelPLVisualManager::GetActiveWorldType()
{
    const auto* pWorld = dynamic_cast<const CQelPLWorldEntity*>(m_pWorld);
    return pWorld != nullptr ? pWorld->GetActiveWorldType() : 0;
}

namespace {

CQelWorldFieldManager* visualFieldsOf(CQelPLEntity* pWorld)
{
    auto* pEntity = dynamic_cast<CQelPLWorldEntity*>(pWorld);
    return pEntity != nullptr ? pEntity->GetFieldManager() : nullptr;
}

} // namespace

// Reaches the bloom through the world's field manager. If the world, the manager or the bloom is
// absent, the flash is dropped without a sign to the caller.
void CQelPLVisualManager::RunableRainBloomLight(float fFadeIn, float fFadeOut)
{
    CQelWorldFieldManager* pFields = GetActiveWorldType() != AW_NONE ? visualFieldsOf(m_pWorld) : nullptr;
    if (auto* pBloom = pFields != nullptr ? dynamic_cast<CQelPLBloom*>(pFields->m_pBloomEntity) : nullptr)
        pBloom->RunableLightning(fFadeIn, fFadeOut);
}

const sQEL_HEATHAZE* CQelPLVisualManager::GetFirstVisibleHeatHaze()
{
    // Most worlds have no haze area at all: their frames walk no sectors for one.
    if (CQelPLGlobal::m_RwCamera == nullptr || GetActiveWorldType() == AW_NONE ||
        CQelPLHeatHazeObject::GetLiveCount() == 0)
        return nullptr;
    // The walk carries the world type and fields to the sector callback and brings the result
    // back. pFound starts null, so a walk that meets no haze returns null.
    SHeatHazeWalk walk{GetActiveWorldType(), visualFieldsOf(m_pWorld), nullptr};
    RwCameraForAllSectorsInFrustum(CQelPLGlobal::m_RwCamera, &GetFirstHeatHazeObject, &walk);
    return walk.pFound;
}

// Returns -9999 when there is no active world or field manager, a value callers have to tell from
// a real height.
float CQelPLVisualManager::GetWorldWaterHeight(RwV3d vPos)
{
    CQelWorldFieldManager* pFields = GetActiveWorldType() != AW_NONE ? visualFieldsOf(m_pWorld) : nullptr;
    return pFields != nullptr ? pFields->GetWaterHeight(vPos) : -9999.0f;
}

// A result of 0 has two forms: with no active world or no position fHeight is left as it was,
// while a world that is not ready sets it to -999. Only a result of 1 gives a usable height.
int CQelPLVisualManager::GetTerrainHeight(const RwV3d* pPos, float& fHeight)
{
    if (GetActiveWorldType() == AW_NONE || pPos == nullptr)
        return 0;
    CQelWorldFieldManager* pFields = visualFieldsOf(m_pWorld);
    if (!IsWorldReady() || pFields == nullptr) {
        fHeight = -999.0f;
        return 0;
    }
    fHeight = pFields->GetWorldSectorHeight(*pPos);
    return 1;
}

// Gives 0, no attribute bits, when there is no field manager, so a caller testing a bit sees it as
// not set.
unsigned int CQelPLVisualManager::GetWorldAttribute(RwV3d vPos)
{
    CQelWorldFieldManager* pFields = GetActiveWorldType() != AW_NONE ? visualFieldsOf(m_pWorld) : nullptr;
    return pFields != nullptr ? pFields->GetMapTileProp(vPos) : 0;
}

unsigned int CQelPLVisualManager::GetWorldMaterialAttribute(RwV3d vPos)
{
    CQelWorldFieldManager* pFields = GetActiveWorldType() != AW_NONE ? visualFieldsOf(m_pWorld) : nullptr;
    return pFields != nullptr ? pFields->GetMaterialTileProp(vPos) : 0;
}

bool CQelPLVisualManager::GetWorldShadowColor(RwV3d& vPos, RwRGBA* pOut)
{
    CQelWorldFieldManager* pFields = visualFieldsOf(m_pWorld);
    return pFields != nullptr && pFields->GetWorldShadowColor(vPos, pOut);
}

// Needs both an active type and the world's own ready flag: a world can be in its slot and still
// be loading.
int CQelPLVisualManager::IsWorldReady()
{
    const auto* pWorld = dynamic_cast<const CQelPLWorldEntity*>(m_pWorld);
    return GetActiveWorldType() != AW_NONE && pWorld != nullptr && pWorld->GetWorldReady() ? 1 : 0;
}

// Without an active world there is nothing to restrict movement, so any position counts as
// available.
int CQelPLVisualManager::GetAvailablePos(RwV3d& vPos)
{
    return GetActiveWorldType() == AW_NONE || CQelPLWorldEntity::IsAvailablePos(vPos) ? 1 : 0;
}

namespace {

constexpr unsigned int kTileOnMiniIndoor = 0x2000;
constexpr float kLineAbove = 2.0f;
constexpr float kRotateRetryRise = 200.0f;

// A line straight down through the position, starting a little above it so that ground at exactly
// that height is still hit. For y = 50 and a length of 100 it runs from 52 to -50.
RwLine verticalLine(const RwV3d& vPos, float fLineLen)
{
    return RwLine{RwV3d{vPos.x, vPos.y + kLineAbove, vPos.z}, RwV3d{vPos.x, vPos.y - fLineLen, vPos.z}};
}

// The object owning the atomic if it is a mini-indoor building, otherwise null. The class type is
// checked before the cast to CQelPLObject.
CQelPLObject* miniIndoorOwner(const RpAtomic* pAtomic)
{
    // The atomic's data comes back as a plain pointer, so this relies on CQelPLEntity pointers
    // being what is stored there.
    auto* pOwner = pAtomic != nullptr ? static_cast<CQelPLEntity*>(RpQelAtomicGetData(pAtomic)) : nullptr;
    if (pOwner == nullptr || pOwner->GetClassType() != PLENTITY_OBJECT)
        return nullptr;
    auto* pObject = static_cast<CQelPLObject*>(pOwner);
    return pObject->IsMiniIndoor() ? pObject : nullptr;
}

// Left squared because comparing two distances needs no root; take the root before comparing with
// a range.
float squaredDistance(const RwV3d& a, const RwV3d& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

} // namespace

// Null when no world of a known type is active, which the caller has to test before calling
// through it.
CQelPLVisualManager::TerrainLineTest CQelPLVisualManager::ActiveTerrainLineTest()
{
    switch (GetActiveWorldType()) {
    case AW_RWWORLD: return &Collision_IndoorIntersectionLineTopDown;
    case AW_HEIGHTFIELD: return &Collision_HeightFieldIntersectionLineTopDown;
    default: return nullptr;
    }
}

// Picks the terrain test for the world type and the name to put in the trace. With no world it
// returns 0 and touches neither fHeight nor m_pWHEntity.
int CQelPLVisualManager::GetWorldHeight(const RwV3d* pPos, float& fHeight, RwV3d* pNormal, float fLineLen)
{
    switch (GetActiveWorldType()) {
    case AW_NONE: return 0;
    case AW_RWWORLD:
        return GetWorldHeightBy(&Collision_IndoorIntersectionLineTopDown, "GetRWWorldHeight", pPos, fHeight, pNormal,
                                fLineLen);
    default:
        return GetWorldHeightBy(&Collision_HeightFieldIntersectionLineTopDown, "GetHeightFieldWorldHeight", pPos,
                                fHeight, pNormal, fLineLen);
    }
}

// Finds the ground under a position from two tests, placed atomics and terrain, and takes the
// higher hit. If both miss, it retries the terrain from higher up, then falls back to the sector
// height. A result of 1 means that fHeight was filled, not that something was hit.
int CQelPLVisualManager::GetWorldHeightBy(TerrainLineTest pfnTerrain, const char* pName, const RwV3d* pPos,
                                          float& fHeight, RwV3d* pNormal, float fLineLen)
{
    // Cleared first and set only by takeAtomic, so after the call null means that no entity gave
    // the height.
    CQelPLGlobal::m_pWHEntity = nullptr;
    if (!IsWorldReady() || pPos == nullptr) {
        fHeight = 0.0f;
        return 0;
    }
    RwLine line = verticalLine(*pPos, fLineLen);
    _SWorldIntersect atomic{};
    const bool bAtomic = Collision_WorldIntersectionLineTopDown(line, atomic) != 0;
    auto takeAtomic = [&] {
        fHeight = atomic.vCollPos.y;
        if (pNormal != nullptr)
            *pNormal = atomic.vNormal;
        CQelPLGlobal::m_pWHEntity = static_cast<CQelPLEntity*>(RpQelAtomicGetData(atomic.pAtomic));
    };
    // On a mini-indoor tile the building's floor is the ground, whatever the terrain says.
    if (bAtomic && (GetWorldAttribute(*pPos) & kTileOnMiniIndoor) && miniIndoorOwner(atomic.pAtomic) != nullptr) {
        takeAtomic();
        return 1;
    }
    _SWorldIntersect terrain{};
    bool bTerrain = pfnTerrain(line, terrain) != 0;
    auto takeTerrain = [&] {
        fHeight = terrain.vCollPos.y;
        if (pNormal != nullptr)
            *pNormal = terrain.vNormal;
    };
    if (bAtomic && bTerrain) {
        // A building floor at 12.5 over terrain at 10 gives 12.5 and names the entity. Equal
        // heights go to the terrain.
        if (atomic.vCollPos.y > terrain.vCollPos.y)
            takeAtomic();
        else
            takeTerrain();
    } else if (bAtomic) {
        takeAtomic();
    } else if (bTerrain) {
        takeTerrain();
    } else {
        // Perhaps the start lay under the ground: try again from higher up.
        line.start.y += fLineLen;
        // Only the start has been raised: for y = 50 and a length of 100 the line now begins at
        // 152 and still ends at -50. The atomics are not tested again.
        bTerrain = pfnTerrain(line, terrain) != 0;
        if (bTerrain) {
            takeTerrain();
        } else {
            const auto* pWorld = dynamic_cast<const CQelPLWorldEntity*>(m_pWorld);
            fHeight = IsWorldReady() && pWorld != nullptr ? pWorld->GetWorldSectorHeight(*pPos) : -999.0f;
            // With no surface hit there is no normal to report, so the ground is taken as level.
            if (pNormal != nullptr)
                *pNormal = CQelPLGlobal::m_vYAxisV3;
        }
    }
    if (!bAtomic && !bTerrain) {
        // The trace line carries the name of the query that failed, in place of this function's.
        RWS::debug_ostream& trace = RWS::trace_dbg();
        // Held over the whole statement so that output from another thread cannot land in the
        // middle of the line. Being recursive, it can be taken again by the same thread.
        std::lock_guard<std::recursive_mutex> lock(trace.GetBuffer().GetMutex());
        trace << pName << " (" << __LINE__ << "):  GetWorldHeight : Failed : IN(" << pPos->x << "," << pPos->y << ","
              << pPos->z << "), OUT_HEIGHT(" << fHeight << ")" << std::endl
              << std::flush;
    }
    return 1;
}

// Builds the rotation that tilts the Y axis onto the ground's normal, and sets the position on the
// ground if asked. Only terrain counts here, not placed objects. Returns 1 for a hit; either
// output can be left out.
int CQelPLVisualManager::GetWorldTerrainRotate(RwMatrix* pMatrix, RwV3d* pPos, int bPosHeightChange, float fLineLen)
{
    if (pPos == nullptr)
        return 0;
    const TerrainLineTest pfnTerrain = ActiveTerrainLineTest();
    RwLine line = verticalLine(*pPos, fLineLen);
    _SWorldIntersect terrain{};
    bool bHit = pfnTerrain != nullptr && pfnTerrain(line, terrain) != 0;
    if (!bHit) {
        // A start below the ground misses the surface, so the second try begins 200 higher and
        // keeps the same end.
        line.start.y += kRotateRetryRise;
        bHit = pfnTerrain != nullptr && pfnTerrain(line, terrain) != 0;
    }
    // On a miss the position keeps its own height and the normal is the Y axis, so the matrix is
    // still written, without a tilt.
    const float fHeight = bHit ? terrain.vCollPos.y : pPos->y;
    const RwV3d vNormal = bHit ? terrain.vNormal : CQelPLGlobal::m_vYAxisV3;
    if (pMatrix != nullptr)
        CQelMath::MathGetRotationMatrix(pMatrix, &CQelPLGlobal::m_vYAxisV3, &vNormal);
    if (bPosHeightChange)
        pPos->y = fHeight;
    return bHit ? 1 : 0;
}

int CQelPLVisualManager::GetCameraCollision(const RwV3d* pCameraPos, const RwV3d* pLookAt, float fRadius,
                                            RwV3d& vNewPos)
{
    return Collision_WorldIntersectionCameraData(pCameraPos, pLookAt, fRadius, vNewPos);
}

// Picks terrain and entities under a screen point and reports the nearer. The world entity stands
// for a terrain hit. Returns 0 if neither is hit, or if there is only terrain and it lies out of
// range.
int CQelPLVisualManager::PickWorld(int iPosX, int iPosY, _SWorldPickInfo& sPickInfo, float fTerrainRange,
                                   float fEntityRange)
{
    auto* pWorld = dynamic_cast<CQelPLWorldEntity*>(m_pWorld);
    if (GetActiveWorldType() == AW_NONE || pWorld == nullptr)
        return 0;
    bool bTerrain = false;
    RwV3d vTerrain{0.0f, 0.0f, 0.0f};
    if (!sPickInfo.bTerrainExclusion) {
        sPickInfo.pPLEntity = nullptr;
        bTerrain = pWorld->PickTerrain(iPosX, iPosY, sPickInfo.vPickPos);
        // Saved because the entity pick below writes its own point into the same field.
        vTerrain = sPickInfo.vPickPos;
    }
    sPickInfo.pPLEntity = nullptr;
    RwV2d vScreen{static_cast<float>(iPosX), static_cast<float>(iPosY)};
    const bool bEntity =
        m_pPickingObject != nullptr && m_pPickingObject->Pick(CQelPLGlobal::m_RwCamera, CQelPLGlobal::m_pRpWorld,
                                                              vScreen, fEntityRange, sPickInfo) != 0;
    RwLine ray{};
    if (CQelPLGlobal::m_RwCamera != nullptr)
        RwCameraCalcPixelRay(CQelPLGlobal::m_RwCamera, &ray, &vScreen);
    if (bEntity) {
        // The terrain wins only when strictly nearer than the entity's pick point.
        if (bTerrain && squaredDistance(ray.start, vTerrain) < squaredDistance(ray.start, sPickInfo.vPickPos)) {
            sPickInfo.pPLEntity = pWorld;
            sPickInfo.vPickPos = vTerrain;
        }
        return 1;
    }
    // The terrain range applies only when no entity was hit. It is a real distance, hence the
    // root, and a hit at exactly the range is refused.
    if (!bTerrain || !(std::sqrt(squaredDistance(ray.start, vTerrain)) < fTerrainRange))
        return 0;
    sPickInfo.pPLEntity = pWorld;
    sPickInfo.vPickPos = vTerrain;
    return 1;
}

// Picks along a given segment instead of a screen ray, so no range is needed. pPLEntity is cleared
// first and names the world only on a hit.
int CQelPLVisualManager::PickTerrian(RwV3d& vStart, RwV3d& vEnd, _SWorldPickInfo& sPickInfo)
{
    auto* pWorld = dynamic_cast<CQelPLWorldEntity*>(m_pWorld);
    if (GetActiveWorldType() == AW_NONE || pWorld == nullptr)
        return 0;
    sPickInfo.pPLEntity = nullptr;
    if (!pWorld->PickTerrain(vStart, vEnd, sPickInfo.vPickPos))
        return 0;
    sPickInfo.pPLEntity = pWorld;
    return 1;
}

// Works as PickTerrian does, but the water surface can be hit too. The result does not tell which
// of the two it was: pPLEntity is the world either way.
int CQelPLVisualManager::PickTerrianAndWater(RwV3d& vStart, RwV3d& vEnd, _SWorldPickInfo& sPickInfo)
{
    auto* pWorld = dynamic_cast<CQelPLWorldEntity*>(m_pWorld);
    if (GetActiveWorldType() == AW_NONE || pWorld == nullptr)
        return 0;
    sPickInfo.pPLEntity = nullptr;
    if (pWorld->PickTerrainAndWater(vStart, vEnd, sPickInfo.vPickPos) == 0)
        return 0;
    sPickInfo.pPLEntity = pWorld;
    return 1;
}

// False means that pOut was not filled by the fields, as happens when no world is active; the
// caller needs a colour of its own for that case.
bool CQelPLVisualManager::GetWorldLightColor(RwV3d& vPos, RwRGBA* pOut, int bCharacter)
{
    CQelWorldFieldManager* pFields = GetActiveWorldType() != AW_NONE ? visualFieldsOf(m_pWorld) : nullptr;
    return pFields != nullptr && pFields->GetWorldLightColor(vPos, pOut, bCharacter);
}
