// CQelPLVisualManager: entity creation and deletion, the groups, the frame's
// update (finished entities leave through RemovePLEntity) and the render
// walk over the layers in ascending order.
#include "presentation/QelPLVisualManager.h"

#include <vector>

#include "core/QelLoadingLock.h"
#include "core/RwsDebugStream.h"
#include "engine/RwEngine.h"
#include "presentation/QelPLEntity.h"
#include "presentation/QelPLEntityFactory.h"
#include "presentation/QelPLGlobal.h"
#include "presentation/QelPLPropertyContainer.h"

namespace {

// Layers drawn through the depth sorter with the translucent geometry.
constexpr unsigned int kSortedLayers = 0x1AC0;
constexpr unsigned int kWorldLayer = 4;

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

} // namespace

CQelPLVisualManager::CQelPLVisualManager() = default;

CQelPLVisualManager::~CQelPLVisualManager() = default;

int CQelPLVisualManager::Create()
{
    return 1;
}

void CQelPLVisualManager::Destroy()
{
    CQelLoadingLock lock;
    for (MapGroup* map : {&m_mapUpdateGroup, &m_mapRenderLayerGroup, &m_mapInstanceGroup}) {
        // Deleting an entity takes it out of every group, so each group is walked from a copy.
        while (!map->empty()) {
            std::list<CQelPLEntity*> members;
            map->begin()->second->Gets(members);
            for (CQelPLEntity* entity : members)
                DeleteEntity(entity);
            map->begin()->second->Destroy();
            map->erase(map->begin());
        }
    }
    m_mapReservedAddUpdate.clear();
    m_mapReservedRemoveUpdate.clear();
}

CQelPLRenderGroup* CQelPLVisualManager::FindOrCreate(MapGroup& map, int iKey)
{
    std::unique_ptr<CQelPLRenderGroup>& group = map[iKey];
    if (!group)
        group = std::make_unique<CQelPLRenderGroup>();
    return group.get();
}

CQelPLRenderGroup* CQelPLVisualManager::FindInstanceGroup(int iType)
{
    auto found = m_mapInstanceGroup.find(iType);
    return found == m_mapInstanceGroup.end() ? nullptr : found->second.get();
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
            entity->SetProperty(property);
        } else {
            RWS_WARNING(false, "CQelPLVisualManager::CreateEntity the property(.xml) find not("
                                   << (pName ? pName : "NULL") << ") type " << static_cast<int>(eType));
            if (eType == PLENTITY_EFFECT) {
                CQelPLEntityFactory::DeleteEntity(entity);
                return nullptr;
            }
        }
    }
    entity->Create(pParam);
    entity->PostCreate();
    if (pName != nullptr)
        entity->SetName(pName);
    AddPLEntity(entity);
    entity->AddWorld();
    return entity;
}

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

int CQelPLVisualManager::AddPLEntity(CQelPLEntity* pEntity)
{
    if (pEntity == nullptr)
        return 0;
    CQelLoadingLock lock;
    if (!pEntity->IsValid())
        RWS_ASSERT(false, "Failed PRE-condition: pEntity->IsValid()");
    const int type = static_cast<int>(pEntity->GetClassType());
    CQelPLRenderGroup* instances = FindOrCreate(m_mapInstanceGroup, type);
    if (CQelPLEntity** slot = SlotOf(type))
        *slot = pEntity;
    instances->AddEntity(pEntity);
    CQelPLRenderGroup* updates = FindOrCreate(m_mapUpdateGroup, type);
    if ((pEntity->GetFlags() & QEL_PLEFLAG_NOT_UPDATE) == 0)
        updates->AddEntity(pEntity);
    if (const unsigned int layer = pEntity->GetLayer(); layer != 0) {
        CQelPLRenderGroup* group = FindOrCreate(m_mapRenderLayerGroup, static_cast<int>(layer));
        group->m_uiLayer = layer;
        group->AddEntity(pEntity);
    }
    return 1;
}

void CQelPLVisualManager::RemovePLEntity(CQelPLEntity* pEntity)
{
    if (pEntity == nullptr)
        return;
    CQelLoadingLock lock;
    if (!pEntity->IsValid())
        RWS_ASSERT(false, "Failed PRE-condition: pEntity->IsValid()");
    const int type = static_cast<int>(pEntity->GetClassType());
    if (CQelPLEntity** slot = SlotOf(type); slot != nullptr && *slot == pEntity)
        *slot = nullptr;
    if (m_pSoundListener == pEntity)
        m_pSoundListener = nullptr;
    if (CQelPLRenderGroup* group = FindInstanceGroup(type))
        group->RemoveEntity(pEntity);
    if (CQelPLRenderGroup* group = FindUpdateGroup(type))
        group->RemoveEntity(pEntity);
    if (CQelPLRenderGroup* group = FindRenderLayerGroup(static_cast<int>(pEntity->GetLayer())))
        group->RemoveEntity(pEntity);
    m_mapReservedAddUpdate.erase(pEntity);
    m_mapReservedRemoveUpdate.erase(pEntity);
}

void CQelPLVisualManager::AddUpdate(CQelPLEntity* pEntity)
{
    CQelLoadingLock lock;
    m_mapReservedAddUpdate[pEntity] = pEntity;
}

void CQelPLVisualManager::RemoveUpdate(CQelPLEntity* pEntity)
{
    CQelLoadingLock lock;
    m_mapReservedRemoveUpdate[pEntity] = pEntity;
}

void CQelPLVisualManager::SetWorldPVSActivation(int bEnable)
{
    CQelPLGlobal::m_UseTerrainPVSMode = bEnable;
}

int CQelPLVisualManager::UpdateBeforeCamera(float)
{
    return 1;
}

void CQelPLVisualManager::UpdateEntities(float fElapsed)
{
    for (auto& [type, group] : m_mapUpdateGroup) {
        // A finished entity leaves every group and slot through RemovePLEntity,
        // so the walk runs over a copy and skips members that left meanwhile.
        std::vector<CQelPLEntity*> members;
        for (const auto& entry : group->GetEntities())
            members.push_back(entry.first);
        for (CQelPLEntity* entity : members) {
            if (!group->Has(entity))
                continue;
            float time = fElapsed;
            if (entity->GetFlags() & QEL_PLEFLAG_WEIGHT_ELAPSED_TIME)
                time *= entity->GetWeightElapsedTime();
            if (entity->Update(time) != 0)
                continue;
            entity->Destroy();
            RemovePLEntity(entity);
            CQelPLEntityFactory::DeleteEntity(entity);
        }
    }
}

void CQelPLVisualManager::ApplyReservedUpdates()
{
    for (const auto& entry : m_mapReservedRemoveUpdate) {
        CQelPLRenderGroup* group = FindUpdateGroup(static_cast<int>(entry.first->GetClassType()));
        if (group == nullptr)
            RWS_ASSERT(false, "Failed PRE-condition: pRenderGroup");
        else
            group->RemoveEntity(entry.first);
    }
    m_mapReservedRemoveUpdate.clear();
    for (const auto& entry : m_mapReservedAddUpdate) {
        CQelPLEntity* entity = entry.first;
        entity->SetFlags(entity->GetFlags() & ~QEL_PLEFLAG_NOT_UPDATE);
        FindOrCreate(m_mapUpdateGroup, static_cast<int>(entity->GetClassType()))->AddEntity(entity);
    }
    m_mapReservedAddUpdate.clear();
}

int CQelPLVisualManager::Update(float fElapsed)
{
    CQelLoadingLock lock;
    if (m_bThreadLoad)
        return 1;
    if (m_bDistanceFilter) {
        if (m_fDistanceFilterTime > m_fDistanceFilterInterval)
            m_fDistanceFilterTime = 0.0f;
        m_fDistanceFilterTime += fElapsed;
    }
    UpdateEntities(fElapsed);
    ApplyReservedUpdates();
    return 1;
}

int CQelPLVisualManager::Render()
{
    CQelLoadingLock lock;
    if (m_bThreadLoad || (CQelPLGlobal::m_uiRenderFlag & 1))
        return 1;
    if (RwEngineInstance != nullptr)
        CQelPLGlobal::m_uiRenderFrame = RwEngineInstance->renderFrameCount;
    for (const auto& [layer, group] : m_mapRenderLayerGroup) {
        // The world's layer is drawn by its sector callbacks, the sorted layers by the depth sorter.
        if (layer == static_cast<int>(kWorldLayer) || (layer <= 12 && (kSortedLayers >> layer & 1)))
            continue;
        for (const auto& entry : group->GetEntities()) {
            if (!entry.first->IsVisible(0xFFFFFFFF))
                continue;
            entry.first->Render();
        }
    }
    return 1;
}
