// The world light manager: at most 8 requested lights in the world, chosen
// by priority; global lights push out the lowest; lights without lighting
// flags stay in the world; proxies may drop their lights while being told.
#include <cfloat>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/RwsEventHandler.h"
#include "engine/RpLight.h"
#include "engine/RpWorld.h"
#include "engine/RpWorldObject.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventHandler.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/world/QelWorldFieldManager.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/world/terrain/QelWorldPathEngineManager.h"
#include "presentation/world/terrain/QelWorldRpLightManager.h"
#include "presentation/world/terrain/QelWorldRpLightProxy.h"
#include "tests/core/RwsTestSupport.h"
#include "tests/engine/SceneModelFixture.h"
#include "tools/terrain/WorldHeaderWriter.h"

namespace {

// Order matters in the log, so the tests compare it whole. Updates are only counted, not logged;
// otherwise the expected logs would depend on how many frames ran. The two hooks let a test call
// back into the manager from inside a notification.
class RecordingProxy : public CQelWorldRpLightProxy
{
public:
    // The value is the light's rank: the smaller it is, the earlier the light gets a place.
    explicit RecordingProxy(float fValue) { m_fLightValue = fValue; }
    void OnAddRpLight(RpLight*) override { log.push_back("add"); }
    void OnRemoveRpLight(RpLight*) override { log.push_back("remove"); }
    void OnRequestRemoveRpLight(RpLight* pLight) override
    {
        log.push_back("request-remove");
        // An empty std::function throws when called, so a proxy without a hook only records.
        if (onRequestRemove)
            onRequestRemove(pLight);
    }
    void OnUpdate(RpLight* pLight, float) override
    {
        ++updates;
        if (onUpdate)
            onUpdate(pLight);
    }
    std::vector<std::string> log;
    int updates = 0;
    std::function<void(RpLight*)> onRequestRemove;
    std::function<void(RpLight*)> onUpdate;
};

class WorldLightManagerTest : public SceneEngine
{
protected:
    void SetUp() override
    {
        SceneEngine::SetUp();
        // A skip inside the base SetUp returns only from that function, so it has to be checked
        // again here. The manager then stays null, which TearDown allows for.
        if (IsSkipped())
            return;
        // The upper corner comes first, then the lower one.
        RwBBox box{{100, 100, 100}, {-100, -100, -100}};
        world = RpWorldCreate(&box);
        ASSERT_NE(world, nullptr);
        CQelPLGlobal::SetActiveWorld(world);
        CQelWorldRpLightManager::CreateInstance();
        manager = CQelWorldRpLightManager::GetInstance();
    }
    // Takes things down in order of dependence: the manager lets go of the lights, then the
    // manager, the lights and the world are destroyed. The proxies are fixture members and outlive
    // all of these calls.
    void TearDown() override
    {
        if (manager != nullptr) {
            // Withdraws each light first, because the manager reports lights it still holds when
            // it is destroyed.
            for (auto& light : lights)
                manager->RequestDestroyRpLight(light.first);
            CQelWorldRpLightManager::DestroyInstance();
        }
        for (auto& light : lights)
            RpLightDestroy(light.first);
        if (world != nullptr)
            RpWorldDestroy(world);
        CQelPLGlobal::SetActiveWorld(nullptr);
        SceneEngine::TearDown();
    }
    // A light of `type` with the lighting flags or without, its proxy at `fValue`.
    std::pair<RpLight*, RecordingProxy*> makeLight(int32_t type, float fValue, bool bFlags = true)
    {
        RpLight* pLight = RpLightCreate(type);
        EXPECT_NE(pLight, nullptr);
        // Has to happen before the light is handed to the manager, which looks at the flags on
        // creation: an unflagged light enters the world at once, without a request or an update.
        if (!bFlags)
            pLight->object.object.objectFlags = 0;
        // The manager and the tests hold raw proxy pointers. Owning each proxy through a
        // unique_ptr keeps its address the same while the vector grows.
        proxies.push_back(std::make_unique<RecordingProxy>(fValue));
        lights.emplace_back(pLight, proxies.back().get());
        manager->RequestCreateRpLight(pLight, proxies.back().get());
        // Returned by value, so a test's copy stays usable when later calls grow the list or
        // forget() erases from it.
        return lights.back();
    }
    void request(const std::pair<RpLight*, RecordingProxy*>& light)
    {
        manager->RequestAddRpLight(light.first, light.second);
    }
    bool inWorld(const std::pair<RpLight*, RecordingProxy*>& light) const
    {
        return RpLightGetWorld(light.first) == world;
    }
    // Takes a light out of the manager before freeing it, then drops its entry so that TearDown
    // doesn't destroy it a second time. The proxy is kept, so a proxy may call this from its own
    // notification and still exist when the call returns.
    void forget(RpLight* pLight)
    {
        manager->RequestDestroyRpLight(pLight);
        for (auto it = lights.begin(); it != lights.end(); ++it)
            if (it->first == pLight) {
                RpLightDestroy(pLight);
                lights.erase(it);
                // The erase has invalidated the iterator, so the loop must not go on.
                return;
            }
    }

    RpWorld* world = nullptr;
    CQelWorldRpLightManager* manager = nullptr;
    std::vector<std::unique_ptr<RecordingProxy>> proxies;
    std::vector<std::pair<RpLight*, RecordingProxy*>> lights;
};

TEST_F(WorldLightManagerTest, TheEightSmallestOfTenLocalLightsEnterTheWorld)
{
    // Requested in an order unrelated to the priorities.
    const float values[] = {9, 3, 7, 1, 10, 5, 2, 8, 4, 6};
    for (float v : values)
        request(makeLight(LightPoint, v));
    manager->Update(0.016f);
    for (const auto& light : lights) {
        // The values are 1 to 10 without repeats, so this picks exactly eight lights and leaves
        // out 9 and 10.
        const bool first8 = light.second->GetLightValue() <= 8.0f;
        EXPECT_EQ(inWorld(light), first8) << light.second->GetLightValue();
        EXPECT_EQ(light.second->log, first8 ? std::vector<std::string>{"add"} : std::vector<std::string>{});
        EXPECT_EQ(light.second->updates, 1) << "every created local light with flags is updated";
    }
    EXPECT_EQ(manager->m_listActiveRpLight.size(), 8u);
    // An active light keeps its request: the ten entries are the eight active lights plus the two
    // waiting.
    EXPECT_EQ(manager->m_listRequestRpLight.size(), 10u) << "the other two stay requested";
    manager->Update(0.016f);
    EXPECT_EQ(manager->m_listActiveRpLight.size(), 8u) << "a second frame changes nothing";
}

TEST_F(WorldLightManagerTest, ALightFallingBehindIsAskedToLeaveAndLeavesOnlyWhenItAsks)
{
    for (int i = 0; i < 9; ++i)
        request(makeLight(LightSpot, static_cast<float>(i + 1)));
    manager->Update(0.0f);
    auto first = lights[0];
    ASSERT_TRUE(inWorld(first));
    // The values were 1 to 9, with 9 waiting. Now 2 to 9 are the eight smallest and this light
    // ranks last, yet it holds its place until it gives it up.
    first.second->SetLightValue(100.0f);
    manager->Update(0.0f);
    EXPECT_EQ(first.second->log, (std::vector<std::string>{"add", "request-remove"}));
    EXPECT_TRUE(inWorld(first)) << "the entity fades it out first";
    EXPECT_FALSE(inWorld(lights[8])) << "no place was freed";
    // Takes effect at once, without an update; only the refilling of the place waits for the next
    // one.
    manager->RequestRemoveRpLight(first.first);
    EXPECT_FALSE(inWorld(first));
    EXPECT_EQ(first.second->log.back(), "remove");
    manager->Update(0.0f);
    EXPECT_TRUE(inWorld(lights[8])) << "the freed place goes to the next request";
}

TEST_F(WorldLightManagerTest, AGlobalLightEvictsTheLowestActiveLightInTheSameUpdate)
{
    for (int i = 0; i < 8; ++i)
        request(makeLight(LightPoint, static_cast<float>(i + 1)));
    manager->Update(0.0f);
    // Appended as the ninth entry, so lights[7] is still the point light with value 8.
    auto sun = makeLight(LightDirectional, 0.5f);
    request(sun);
    manager->Update(0.0f);
    EXPECT_TRUE(inWorld(sun));
    EXPECT_EQ(sun.second->log, std::vector<std::string>{"add"});
    EXPECT_FALSE(inWorld(lights[7])) << "the largest value is evicted";
    // There is no "request-remove" here: a global light takes the place at once, with no time to
    // fade out.
    EXPECT_EQ(lights[7].second->log, (std::vector<std::string>{"add", "remove"}));
    EXPECT_EQ(manager->m_listActiveRpLight.size(), 8u);
    // Eight requests, plus the directional light, minus the evicted one.
    EXPECT_EQ(manager->m_listRequestRpLight.size(), 8u) << "the evicted light is no longer requested";
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(inWorld(lights[i]));
}

TEST_F(WorldLightManagerTest, FltMinComesFirstAndKeepsTheOrderOfItsPeers)
{
    using Data = CQelWorldRpLightManager::SRpLightData;
    // FLT_MIN is the smallest positive normal float, not the most negative one. By plain
    // comparison -1000 would come before it, so the comparator has to treat it as a special value.
    RecordingProxy least(FLT_MIN), small(-1000.0f), big(5.0f);
    const Data a{nullptr, &least}, b{nullptr, &small}, c{nullptr, &big};
    struct Case {
        const Data& x;
        const Data& y;
        bool before;
    };
    // The pair of equal elements must give false, as sorting needs a strict ordering.
    for (const Case& k : {Case{a, b, true}, Case{b, a, false}, Case{a, a, false}, Case{b, c, true}, Case{c, b, false},
                          Case{a, c, true}})
        EXPECT_EQ(CQelWorldRpLightManager::Compare_RpLight_Dist(k.x, k.y), k.before);

    auto l1 = makeLight(LightPoint, 3.0f);
    auto l2 = makeLight(LightPoint, FLT_MIN);
    auto l3 = makeLight(LightPoint, FLT_MIN);
    auto l4 = makeLight(LightPoint, -7.0f);
    for (const auto& l : {l1, l2, l3, l4})
        request(l);
    manager->Update(0.0f);
    std::vector<RpLight*> order;
    for (const auto& d : manager->m_listRequestRpLight)
        order.push_back(d.pRpLight);
    // Requested as 3, FLT_MIN, FLT_MIN, -7. The two FLT_MIN lights come first in the order of
    // their requests, then -7, then 3. Update leaves the request list itself sorted.
    EXPECT_EQ(order, (std::vector<RpLight*>{l2.first, l3.first, l4.first, l1.first}));
}

TEST_F(WorldLightManagerTest, RequestingTwiceLeavesOneEntryAndUnflaggedLightsAreOutsideTheLimit)
{
    auto twice = makeLight(LightPoint, 1.0f);
    request(twice);
    request(twice);
    EXPECT_EQ(manager->m_listRequestRpLight.size(), 1u);

    auto plain = makeLight(LightPoint, 0.0f, false);
    auto plainSun = makeLight(LightAmbient, 0.0f, false);
    EXPECT_TRUE(inWorld(plain)) << "in the world from its creation";
    EXPECT_TRUE(inWorld(plainSun));
    request(plain);
    EXPECT_EQ(manager->m_listRequestRpLight.size(), 1u) << "requests without lighting flags are ignored";
    // With the light of value 1 this makes ten flagged requests, 1 to 10, so all eight places are
    // taken while the unflagged lights are in the world as well.
    for (int i = 0; i < 9; ++i)
        request(makeLight(LightPoint, static_cast<float>(i + 2)));
    manager->Update(0.0f);
    EXPECT_EQ(manager->m_listActiveRpLight.size(), 8u);
    EXPECT_TRUE(inWorld(plain));
    EXPECT_EQ(plain.second->updates, 0) << "unflagged lights are not updated";
    manager->RequestRemoveRpLight(plain.first);
    EXPECT_TRUE(inWorld(plain)) << "removal requests without lighting flags are ignored";
}

TEST_F(WorldLightManagerTest, GlobalLightsGoToTheFrontOfTheirList)
{
    auto point = makeLight(LightPoint, 1.0f);
    auto sun = makeLight(LightDirectional, 1.0f);
    auto spot = makeLight(LightSpot, 1.0f);
    EXPECT_EQ(manager->AddRpLightList(manager->m_listActiveRpLight, point.first, point.second), 1);
    EXPECT_EQ(manager->AddRpLightList(manager->m_listActiveRpLight, sun.first, sun.second), 1);
    EXPECT_EQ(manager->AddRpLightList(manager->m_listActiveRpLight, spot.first, spot.second), 1);
    // Zero means the light was already listed; nothing is added or moved.
    EXPECT_EQ(manager->AddRpLightList(manager->m_listActiveRpLight, sun.first, sun.second), 0);
    std::vector<RpLight*> order;
    for (const auto& d : manager->m_listActiveRpLight)
        order.push_back(d.pRpLight);
    EXPECT_EQ(order, (std::vector<RpLight*>{sun.first, point.first, spot.first}));
    // These entries were put in by hand and their lights never entered the world, so they are
    // removed before TearDown works on the manager.
    manager->m_listActiveRpLight.clear();
}

TEST_F(WorldLightManagerTest, ProxiesMayDropTheirLightsWhileTheyAreTold)
{
    for (int i = 0; i < 11; ++i)
        request(makeLight(LightPoint, static_cast<float>(i + 1)));
    manager->Update(0.0f);
    // Copies, not references: forget() erases from lights during the update and shifts the later
    // entries.
    auto leaving = lights[2];
    auto dying = lights[3];
    leaving.second->onRequestRemove = [this](RpLight* p) { manager->RequestRemoveRpLight(p); };
    dying.second->onRequestRemove = [this](RpLight* p) { forget(p); };
    leaving.second->SetLightValue(50.0f);
    dying.second->SetLightValue(60.0f);
    // An update that destroys a light further on in the list, once.
    RpLight* victim = lights[5].first;
    RecordingProxy* killer = lights[4].second;
    killer->onUpdate = [this, victim, killer](RpLight*) {
        forget(victim);
        // Must stay the last statement, since it destroys the running lambda together with its
        // captures.
        killer->onUpdate = nullptr;
    };
    manager->Update(0.0f);
    EXPECT_FALSE(inWorld(leaving));
    EXPECT_EQ(leaving.second->log, (std::vector<std::string>{"add", "request-remove", "remove"}));
    // Only the pointer's value is compared; the light itself is already freed.
    EXPECT_EQ(manager->FindRpLightList(manager->m_listRequestRpLight, dying.first),
              manager->m_listRequestRpLight.end());
    // Of the eleven requests, values 3, 4 and 6 are gone, leaving 1, 2, 5 and 7 to 11: just enough
    // for every place.
    EXPECT_EQ(manager->m_listRequestRpLight.size(), 8u);
    manager->Update(0.0f);
    EXPECT_EQ(manager->m_listActiveRpLight.size(), 8u);
    for (const auto& light : lights) {
        // The leaving light still exists but has no request. The two destroyed ones are no longer
        // in the list.
        if (light.first != leaving.first) {
            EXPECT_TRUE(inWorld(light)) << light.second->GetLightValue();
        }
    }
}

TEST_F(WorldLightManagerTest, NullLightsAndLeftoversAreReported)
{
    rwstest::ReportCapture reports;
    manager->RequestAddRpLight(nullptr, nullptr);
    manager->RequestRemoveRpLight(nullptr);
    manager->RequestCreateRpLight(nullptr, nullptr);
    manager->RequestDestroyRpLight(nullptr);
    std::string text = reports.Text();
    int count = 0;
    for (std::size_t at = text.find("[ASSERT] Parameter invalid."); at != std::string::npos;
         at = text.find("[ASSERT] Parameter invalid.", at + 1))
        ++count;
    EXPECT_EQ(count, 4);
    EXPECT_TRUE(manager->m_listRequestRpLight.empty());

    auto kept = makeLight(LightPoint, 1.0f);
    (void)kept;
    // The light was created but never requested, so being registered is enough to count as a
    // leftover.
    manager->Destroy();
    EXPECT_NE(reports.Text().find("[ASSERT] light not empty."), std::string::npos);
}

TEST(WorldLightManagerInstance, OneInstanceLinkedToTheSectorChangeWhileItLives)
{
    // The event system has to be up before the manager is created, because the manager links
    // itself to an event; it is closed in reverse order at the end.
    RWS::CEventHandler::Open(0, 0);
    CQelPLEventHandler events;
    ASSERT_EQ(events.Create(), 1);
    CQelWorldRpLightManager::CreateInstance();
    CQelWorldRpLightManager* first = CQelWorldRpLightManager::GetInstance();
    CQelWorldRpLightManager::CreateInstance();
    EXPECT_EQ(CQelWorldRpLightManager::GetInstance(), first);
    // The second CreateInstance neither replaced the instance nor linked it again.
    EXPECT_EQ(NPEI_IS_ANOTHER_SECTOR_CHANGED_WITHOUT_DELAY.m_linked_count, 1);
    {
        rwstest::ReportCapture reports;
        CQelWorldRpLightManager::DestroyInstance();
        EXPECT_EQ(reports.Text(), "") << "empty lists are no leftovers";
    }
    EXPECT_EQ(CQelWorldRpLightManager::GetInstance(), nullptr);
    EXPECT_EQ(NPEI_IS_ANOTHER_SECTOR_CHANGED_WITHOUT_DELAY.m_linked_count, 0);
    // Destroying when there is no instance is allowed.
    CQelWorldRpLightManager::DestroyInstance();
    events.Destroy();
    RWS::CEventHandler::Close();
}

TEST(WorldLightManagerInstance, TheOutdoorWorldOwnsTheLightAndPathManagers)
{
    // Set before Init, which builds the managers from these global parameters.
    g_sQelWorldParam = vyr::tools::WorldHeaderWriter::Outdoor(2, 8, 4);
    {
        CQelWorldFieldManager fields;
        fields.Init(nullptr, RwV3d{0.0f, 0.0f, 0.0f});
        EXPECT_NE(CQelWorldRpLightManager::GetInstance(), nullptr);
        ASSERT_NE(CQelWorldPathEngineManager::GetInstance(), nullptr);
        EXPECT_EQ(CQelWorldPathEngineManager::GetInstance()->m_iTileSize, g_sQelWorldParam.WorldSectorTileSize);
        EXPECT_EQ(CQelWorldPathEngineManager::GetInstance()->m_pTiles, nullptr);
        fields.Free();
        EXPECT_EQ(CQelWorldRpLightManager::GetInstance(), nullptr);
        EXPECT_EQ(CQelWorldPathEngineManager::GetInstance(), nullptr);
    }
    // Restores the defaults for later tests, after the field manager has gone out of scope.
    g_sQelWorldParam = sQelWorldParam{};
}

} // namespace
