// A scene for the character proxy's tests: it makes entities straight
// through the factory, gives characters and items the properties the test
// names, can refuse names, keeps what it made and deleted, and ends the
// effects the test names finite. Characters
// are the real figure and items a hat on its head bone, loaded over frames
// until the test lets them arrive.
#pragma once
#include "presentation/character/QelPLCharacter.h"
#include "presentation/character/QelPLCharacterProperty.h"
#include "presentation/QelPLEntityFactory.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/character/QelPLItem.h"
#include "presentation/character/QelPLItemProperty.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/core/QelResourceScheduleManager.h"
#include "presentation/effects/instances/QelInstanceEffect.h"
#include "tests/presentation/FigureWorld.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace proxytest {

// An effect of the scene: it runs until its owner deletes it, as one with an
// eternal part does, or, given a number of updates, ends by itself after them.
class SceneEffect : public CQelInstanceEffect
{
public:
    explicit SceneEffect(int updates) : m_iUpdatesLeft(updates) {}
    static void* operator new(std::size_t size) { return ::operator new(size); }
    static void operator delete(void* effect) { ::operator delete(effect); }
    int IsAutoDelete() override { return m_iUpdatesLeft > 0 ? 1 : 0; }
    int Update(float) override { return m_iUpdatesLeft <= 0 || --m_iUpdatesLeft > 0 ? 1 : 0; }
    void Finish() override
    {
        finished = true;
        CQelInstanceEffect::Finish();
    }
    // Told to end (a finished effect fades out by itself).
    bool finished = false;

private:
    int m_iUpdatesLeft;
};

class RecordingScene : public CQelPLVisualManager
{
    // First, so the engine outlives every entity.
    FigureWorld figure;

public:
    RecordingScene()
    {
        m_bOwnSchedule = CQelResourceScheduleManager::AllocFreeList();
        CQelPLResourceManager::GetInstance()->m_bLoadScheduling = 1;
        m_bOwnPools = CQelPLEntityFreeList::AllocFreeList() != 0;
        if (CQelPLAttach::m_pAttachAttrFreeList == nullptr)
            m_bOwnAttach = CQelPLAttach::AllocFreeList() != 0;
        CQelPLSceneManagerFactory::ActiveSceneManager(this);
        FigureWorld::write(figure.Root(), "item/hat.dff", vyr::tools::FigureModelWriter::Hat({200, 30, 30, 255}));
    }
    // The folder the scene's engine loads its models from.
    const std::filesystem::path& Root() const { return figure.Root(); }
    ~RecordingScene() override
    {
        for (CQelPLEntity* entity : std::vector<CQelPLEntity*>(live.begin(), live.end()))
            DeleteEntity(entity);
        CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
        CQelPLResourceManager::GetInstance()->m_bLoadScheduling = 0;
        if (m_bOwnSchedule)
            CQelResourceScheduleManager::DeAllocFreeList();
        if (m_bOwnAttach)
            CQelPLAttach::DeAllocFreeList();
        if (m_bOwnPools)
            CQelPLEntityFreeList::DeAllocFreeList();
    }

    CQelPLEntity* CreateEntity(EQelPLEntityType type, const char* name, const _SPLEntityCreateParam* param) override
    {
        const std::string key = name ? name : "";
        if (refused.count(key))
            return nullptr;
        const auto life = finite.find(key);
        CQelPLEntity* entity = type == PLENTITY_EFFECT ? new SceneEffect(life == finite.end() ? 0 : life->second)
                                                       : CQelPLEntityFactory::CreateEntity(type, param);
        if (!entity)
            return nullptr;
        if (type == PLENTITY_CHARACTER)
            entity->SetProperty(&character);
        if (type == PLENTITY_ITEM && items.count(key)) {
            CQelPLItemProperty& item = items[key];
            if (item.m_strMeshFileName.empty()) {
                item.m_strMeshPath = "item\\";
                item.m_strMeshFileName = "hat.dff";
                item.m_eResType = 1;
            }
            entity->SetProperty(&item);
        }
        entity->Create(param);
        entity->SetName(name);
        made.push_back({type, key});
        live.insert(entity);
        return entity;
    }
    void DeleteEntity(CQelPLEntity* entity) override
    {
        if (!entity || !live.erase(entity))
            return;
        deleted.push_back(entity->GetName());
        entity->Destroy();
        CQelPLEntityFactory::DeleteEntity(entity);
    }
    // A frame of the scene: a finite effect whose time is up ends and is freed, as the scene does.
    void UpdateEffects()
    {
        for (CQelPLEntity* entity : std::vector<CQelPLEntity*>(live.begin(), live.end()))
            if (entity->GetClassType() == PLENTITY_EFFECT && entity->Update(0.05f) == 0) {
                live.erase(entity);
                ended.push_back(entity->GetName());
                entity->Destroy();
                CQelPLEntityFactory::DeleteEntity(entity);
            }
    }
    int GetWorldHeight(const RwV3d* pos, float& height, RwV3d*, float) override
    {
        height = ground ? ground(*pos) : pos->y;
        return 1;
    }
    float GetWorldWaterHeight(RwV3d pos) override
    {
        return water ? water(pos) : CQelPLVisualManager::GetWorldWaterHeight(pos);
    }
    unsigned int GetWorldNormalAttribute(RwV3d pos) override
    {
        return attribute ? attribute(pos) : CQelPLVisualManager::GetWorldNormalAttribute(pos);
    }

    int Count(EQelPLEntityType type, const std::string& name) const
    {
        return static_cast<int>(std::count_if(made.begin(), made.end(),
                                              [&](const auto& m) { return m.first == type && m.second == name; }));
    }
    // The live entity of that type and name made last; null when none lives.
    template <typename T = CQelPLEntity>
    T* Find(EQelPLEntityType type, const std::string& name) const
    {
        for (CQelPLEntity* entity : live)
            if (entity->GetClassType() == type && name == entity->GetName())
                return dynamic_cast<T*>(entity);
        return nullptr;
    }
    int Live(EQelPLEntityType type) const
    {
        return static_cast<int>(
            std::count_if(live.begin(), live.end(), [type](CQelPLEntity* e) { return e->GetClassType() == type; }));
    }
    // Every model and item the scene made has arrived.
    void LoadAll()
    {
        CQelPLResourceManager* manager = CQelPLResourceManager::GetInstance();
        for (int i = 0; i < 400 && !ModelsLoaded(); ++i)
            manager->Update(0.05f);
        EXPECT_TRUE(ModelsLoaded());
    }
    bool ModelsLoaded() const
    {
        return std::all_of(live.begin(), live.end(), [](CQelPLEntity* e) {
            return (e->GetClassType() != PLENTITY_CHARACTER && e->GetClassType() != PLENTITY_ITEM) ||
                   e->IsSchedulingLoadingComplete();
        });
    }

    CQelPLCharacterProperty& character = figure.property;
    std::map<std::string, CQelPLItemProperty> items;
    std::set<std::string> refused;
    // Effects that end by themselves, by name: the number of updates they live.
    std::map<std::string, int> finite;
    std::vector<std::string> ended;
    std::vector<std::pair<EQelPLEntityType, std::string>> made;
    std::vector<std::string> deleted;
    std::set<CQelPLEntity*> live;
    float (*ground)(const RwV3d&) = nullptr;
    // The water surface and the ground attributes, where the test gives them.
    float (*water)(const RwV3d&) = nullptr;
    unsigned int (*attribute)(const RwV3d&) = nullptr;

private:
    bool m_bOwnPools = false;
    bool m_bOwnSchedule = false;
    bool m_bOwnAttach = false;
};

} // namespace proxytest
