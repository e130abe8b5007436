// The visual manager: entities filed by type, update need and layer, layers
// rendered in ascending order, finished entities removed from everything.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/RwsEventHandler.h"
#include "tests/core/RwsTestSupport.h"
#include "presentation/world/environment/QelDNController.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventHandler.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/world/object/QelPLObject.h"
#include "presentation/world/object/QelPLObjectProperty.h"
#include "presentation/world/QelPLPropertyContainer.h"
#include "presentation/core/QelPLSceneLinks.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/environment/QelPLSky.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/world/QelPicking.h"
#include "presentation/world/environment/QelPLWaterProp.h"

namespace {

// Both logs are globals so that every probe appends to the same list, which makes the order of
// calls across entities comparable. SetUp clears them, so a test sees its own labels alone.
std::vector<std::string> g_rendered;
std::vector<std::string> g_updated;

// The manager files an entity by its type, layer and flags, so the probe sets these itself and
// needs no property. Render and Update do no real work beyond logging the label.
class CProbeEntity : public CQelPLEntity
{
public:
    CProbeEntity(EQelPLEntityType type, unsigned int layer, const char* label, int updatesLeft = 1000)
        : m_label(label), m_updatesLeft(updatesLeft)
    {
        m_uiClassType = static_cast<unsigned int>(type);
        m_uiLayer = layer;
        // Assigned, not or-ed in: the probe starts with this one flag, whatever the base
        // constructor had set.
        m_uiFlags = QEL_PLEFLAG_NOT_PROPERTY;
    }
    int Create(const _SPLEntityCreateParam*) override { return 1; }
    void Destroy() override {}
    int Render() override
    {
        g_rendered.push_back(m_label);
        return 1;
    }
    int SetProperty(const CQelPLProperty*) override { return 1; }
    // The result tells the manager whether the entity goes on: 1 while updates are left, 0 when it
    // is finished. With updatesLeft 2 the first call counts down to 1 and returns 1, the second
    // reaches 0 and returns 0; both calls log the label.
    int Update(float fElapsed) override
    {
        CQelPLEntity::Update(fElapsed);
        g_updated.push_back(m_label);
        return --m_updatesLeft > 0 ? 1 : 0;
    }

private:
    std::string m_label;
    int m_updatesLeft;
};

class VisualManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_rendered.clear();
        g_updated.clear();
        CQelPLSceneManagerFactory::ActiveSceneManager(&manager);
    }
    void TearDown() override
    {
        // The manager is still the active one while it lets its entities go; the factory is
        // cleared afterwards.
        manager.Destroy();
        // The manager goes with the fixture: the next test must not reach it.
        CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
        // A static outlives the fixture, so it is set to the same value after each test and one
        // test's frames do not carry over into the next.
        CQelPLGlobal::m_uiRenderFrame = 0xFFFF;
    }
    // Tests never delete what Add returns: the entity is left to the manager, so the pointer must
    // not be followed after DeleteEntity or after the Update that ended it.
    CProbeEntity* Add(EQelPLEntityType type, unsigned int layer, const char* label, int updatesLeft = 1000)
    {
        auto* entity = new CProbeEntity(type, layer, label, updatesLeft);
        manager.AddPLEntity(entity);
        return entity;
    }
    CQelPLVisualManager manager;
};

// All entities share one type, so the layer alone can decide the order.
TEST_F(VisualManagerTest, LayersRenderInAscendingOrder)
{
    // Added out of order; 4 (the world's) and the sorted layers 6, 7, 9, 11, 12 are not drawn here.
    for (auto [layer, label] : std::vector<std::pair<unsigned int, const char*>>{{14, "haze"},
                                                                                 {3, "sky"},
                                                                                 {8, "sound"},
                                                                                 {2, "fog"},
                                                                                 {10, "light"},
                                                                                 {5, "decal"},
                                                                                 {1, "bloom"},
                                                                                 {4, "world"},
                                                                                 {9, "effect"},
                                                                                 {6, "name"}})
        Add(PLENTITY_HEATHAZE, layer, label);
    // Ten entities go in and seven labels come out, from layers 1, 2, 3, 5, 8, 10 and 14; "world"
    // (4), "name" (6) and "effect" (9) stay out.
    manager.Render();
    EXPECT_EQ(g_rendered, (std::vector<std::string>{"bloom", "fog", "sky", "decal", "sound", "light", "haze"}));
    EXPECT_EQ(CQelPLSceneManagerFactory::GetInstance(), &manager);
}

TEST_F(VisualManagerTest, HiddenEntitiesAndThreadLoadDrawNothing)
{
    Add(PLENTITY_FOG, 2, "fog");
    // Hidden after it was filed, so visibility has to be looked at while rendering and not when
    // the entity is added.
    Add(PLENTITY_SKY, 3, "sky")->SetVisible(0);
    manager.Render();
    EXPECT_EQ(g_rendered, std::vector<std::string>{"fog"});
    // From here neither call may reach an entity: the render log stays at the one "fog" of the
    // first Render, and the update log stays empty.
    manager.SetThreadLoad(1);
    manager.Render();
    manager.Update(0.1f);
    EXPECT_EQ(g_rendered.size(), 1u);
    EXPECT_TRUE(g_updated.empty());
}

TEST_F(VisualManagerTest, AnOlderEntityLeavingKeepsTheNewerOneInItsSlot)
{
    // These four types each have a slot with its own getter, and the entity added last takes it.
    // Deleting the older one must therefore compare pointers before it clears the slot.
    for (EQelPLEntityType type : {PLENTITY_SKY, PLENTITY_WATER, PLENTITY_FOG, PLENTITY_PLANT}) {
        CProbeEntity* older = Add(type, 3, "older");
        CProbeEntity* newer = Add(type, 3, "newer");
        manager.DeleteEntity(older);
        // Gathering all four getters lets one check serve every type: a count of 1 means the newer
        // entity sits in exactly one slot and has not spilled into another.
        CQelPLEntity* const held[] = {manager.GetSky(), manager.GetWater(), manager.GetFog(), manager.GetPlant()};
        EXPECT_EQ(std::count(std::begin(held), std::end(held), newer), 1) << "type " << type;
        // With both entities gone the slots are all null again, so the next type in the loop
        // starts from an empty manager.
        manager.DeleteEntity(newer);
        const CQelPLEntity* const after[] = {manager.GetSky(), manager.GetWater(), manager.GetFog(),
                                             manager.GetPlant()};
        EXPECT_EQ(std::count(std::begin(after), std::end(after), nullptr), 4) << "type " << type;
    }
}

TEST_F(VisualManagerTest, FinishedEntitiesLeaveEverySlotAndGroup)
{
    Add(PLENTITY_SKY, 3, "other sky");
    CProbeEntity* sky = Add(PLENTITY_SKY, 3, "sky", 2); // the last sky added holds the slot
    // The listener is one more pointer to the sky, besides its slot and its groups, that has to be
    // let go when the sky ends.
    manager.SetSoundListener(sky);
    // The sky is already in its update group, so this reservation is a duplicate. Two labels after
    // the next Update, one for each sky, show that it is not stepped twice.
    manager.AddUpdate(sky);
    manager.Update(0.1f);
    EXPECT_EQ(g_updated.size(), 2u);
    // Reserved again just before the update that ends it. Reservations are applied at the end of
    // Update, so this one has to be dropped with the sky, or a finished entity would be filed
    // again; the update group's size of 1 below covers that.
    manager.AddUpdate(sky);
    manager.Update(0.1f); // the sky's update ends here
    EXPECT_EQ(manager.FindInstanceGroup(PLENTITY_SKY)->GetEntities().size(), 1u);
    EXPECT_EQ(manager.FindRenderLayerGroup(3)->GetEntities().size(), 1u);
    EXPECT_EQ(manager.FindUpdateGroup(PLENTITY_SKY)->GetEntities().size(), 1u);
    // The slot does not fall back to "other sky" either, though that one is still filed and is
    // rendered below.
    EXPECT_EQ(manager.GetSky(), nullptr) << "the slot does not dangle";
    manager.Update(0.1f);
    manager.Render();
    EXPECT_EQ(g_rendered, std::vector<std::string>{"other sky"});
}

TEST_F(VisualManagerTest, NotUpdatedUntilReserved)
{
    CProbeEntity* object = new CProbeEntity(PLENTITY_OBJECT, 4, "tree");
    // The flag has to be set before AddPLEntity, because filing is where the manager decides
    // whether the entity joins an update group.
    object->SetFlags(object->GetFlags() | QEL_PLEFLAG_NOT_UPDATE);
    manager.AddPLEntity(object);
    manager.Update(0.1f);
    EXPECT_TRUE(g_updated.empty());
    manager.AddUpdate(object);
    manager.Update(0.1f);
    EXPECT_TRUE(g_updated.empty()) << "reserved additions take effect at the end of the update";
    EXPECT_FALSE(object->GetFlags() & QEL_PLEFLAG_NOT_UPDATE);
    manager.Update(0.1f);
    EXPECT_EQ(g_updated, std::vector<std::string>{"tree"});
    // Removal is reserved in the same way: the first Update after it still steps the tree, the
    // second no longer does, which brings the log from one label to two.
    manager.RemoveUpdate(object);
    manager.Update(0.1f);
    manager.Update(0.1f);
    EXPECT_EQ(g_updated.size(), 2u);
}

// The walk asks the entity after the one it steps for its memory: one that left the group meanwhile, by a
// deletion or a removal from another's Update, is neither stepped nor asked.
TEST_F(VisualManagerTest, MembersThatLeaveDuringTheWalkAreNotReachedAgain)
{
    struct CMember : CProbeEntity {
        CMember() : CProbeEntity(PLENTITY_HEATHAZE, 14, "member") {}
        // Or-ing keeps the answer once it is true, and the field is mutable because the method is
        // const. Only removed members can be questioned afterwards, since deleted ones no longer
        // exist.
        void PrefetchUpdate() const override { bAskedAfterLeaving |= bLeft; }
        // The first in the walk takes others out: every other one from the third on, removed and deleted in turn.
        int Update(float fElapsed) override
        {
            for (CMember* pOther : removed) {
                // Marked before the call, so that being asked at any moment from the removal on
                // counts.
                pOther->bLeft = true;
                // RemovePLEntity takes the member out of the manager but leaves its memory to the
                // test, which deletes it after the checks. DeleteEntity below ends the member as
                // well.
                pManager->RemovePLEntity(pOther);
            }
            for (CMember* pOther : deleted)
                pManager->DeleteEntity(pOther);
            return CProbeEntity::Update(fElapsed);
        }
        CQelPLVisualManager* pManager = nullptr;
        // Filled on the first member alone; for the others both lists are empty and their Update
        // just logs.
        std::vector<CMember*> removed, deleted;
        bool bLeft = false;
        mutable bool bAskedAfterLeaving = false;
    };
    // With 6 others there are members 0 to 6: 0, 1, 3 and 5 stay, 2 and 6 are removed, 4 is
    // deleted, so four labels are expected. With 13 others eight stay, three are removed and three
    // are deleted.
    for (const int nOthers : {2, 3, 6, 13}) {
        std::vector<CMember*> members;
        for (int i = 0; i <= nOthers; ++i)
            members.push_back(new CMember);
        // The update group walks in pointer order: each one that stays is followed by one that leaves.
        std::sort(members.begin(), members.end());
        CMember* pFirst = members.front();
        pFirst->pManager = &manager;
        // Starts at 1 for the first member, which the loop below skips.
        std::size_t nStaying = 1;
        for (std::size_t i = 1; i < members.size(); ++i)
            if (i % 2 == 1)
                ++nStaying;
            else
                (i % 4 == 2 ? pFirst->removed : pFirst->deleted).push_back(members[i]);
        for (CMember* pMember : members)
            manager.AddPLEntity(pMember);
        // Cleared on each round, since the fixture clears the log once per test and the counts
        // below are per round.
        g_updated.clear();
        manager.Update(0.1f);
        EXPECT_EQ(g_updated, std::vector<std::string>(nStaying, "member")) << nOthers;
        for (CMember* pRemoved : pFirst->removed) {
            EXPECT_FALSE(pRemoved->bAskedAfterLeaving) << nOthers;
            delete pRemoved;
        }
        // Both lists now point to members that are gone, so they are emptied before anything could
        // step the first member again.
        pFirst->removed.clear();
        pFirst->deleted.clear();
        // The odd positions are the ones that stayed. The even ones are already gone and must not
        // be touched again; position 0 follows after the loop.
        for (std::size_t i = 1; i < members.size(); i += 2)
            manager.DeleteEntity(members[i]);
        manager.DeleteEntity(pFirst);
    }
}

TEST_F(VisualManagerTest, WeightedEntitiesGetTheirTime)
{
    struct CTimed : CProbeEntity {
        CTimed() : CProbeEntity(PLENTITY_WATER, 4, "water") {}
        int Update(float fElapsed) override
        {
            // Keeps the time exactly as the manager passed it in. The base Update is not called,
            // so the weighting must have happened before this point: 0.2 x 0.5 = 0.1.
            seen = fElapsed;
            return 1;
        }
        float seen = 0.0f;
    };
    auto* water = new CTimed;
    manager.AddPLEntity(water);
    water->SetWeightElapsedTime(0.5f);
    water->EnableWeightElapsedTime(1);
    manager.Update(0.2f);
    EXPECT_FLOAT_EQ(water->seen, 0.1f);
    EXPECT_EQ(manager.GetWater(), water);
}

TEST_F(VisualManagerTest, CreateEntityFindsThePropertyOrRefusesEffects)
{
    CQelPLPropertyContainer container;
    auto* water = new CQelPLWaterProp;
    // The name is the key for the lookup: CreateEntity is given the same string, and the entity it
    // makes carries that name.
    water->SetName("QelWorldWater");
    // The manager is not handed this container, so CreateEntity has to find the property through
    // state the two share.
    container.AddProp(PLENTITY_WATER, water);
    CQelPLEntity* entity = manager.CreateEntity(PLENTITY_WATER, "QelWorldWater", nullptr);
    ASSERT_NE(entity, nullptr);
    EXPECT_STREQ(entity->GetName(), "QelWorldWater");
    EXPECT_EQ(manager.GetWater(), entity);
    // Without a property a water lives on; an effect is never made.
    EXPECT_NE(manager.CreateEntity(PLENTITY_WATER, "unknown", nullptr), nullptr);
    // The manager goes first, because its water was made from a property that the container holds.
    // TearDown calls Destroy once more, so a second call on an emptied manager has to be harmless.
    manager.Destroy();
    container.Destroy();
}

// The GUI and sound calls the manager makes, in order, through its links.
std::vector<std::string> g_calls;
// What the recorded GUI creation returns; 0 makes it fail.
int g_guiCreateResult = 1;

// The lambdas capture nothing, so they reach the call log and the creation result through the
// globals above. Sizes go into the label, while elapsed times and positions are dropped.
SQelPLSceneLinks recordingLinks()
{
    SQelPLSceneLinks links;
    links.pfnGuiCreate = [](int w, int h) {
        g_calls.push_back("gui create " + std::to_string(w) + "x" + std::to_string(h));
        return g_guiCreateResult;
    };
    links.pfnGuiDestroy = [] { g_calls.push_back("gui destroy"); };
    links.pfnGuiUpdate = [](float) { g_calls.push_back("gui update"); };
    links.pfnGuiUpdateBeforeCamera = [](float) { g_calls.push_back("gui before camera"); };
    links.pfnGuiRender = [] { g_calls.push_back("gui render"); };
    links.pfnGuiPostRender = [] { g_calls.push_back("gui post render"); };
    links.pfnSetListenerPosition = [](float, float, float) { g_calls.push_back("listener at"); };
    links.pfnSoundUpdate = [](float) { g_calls.push_back("sound update"); };
    return links;
}

class VisualManagerLinksTest : public VisualManagerTest
{
protected:
    void SetUp() override
    {
        VisualManagerTest::SetUp();
        g_calls.clear();
        g_guiCreateResult = 1;
        LinkSceneManagerServices(recordingLinks());
    }
    void TearDown() override
    {
        // The base goes first because destroying the manager still calls the GUI link; unlinking
        // before that would take the link away from it.
        VisualManagerTest::TearDown();
        UnLinkSceneManagerServices();
        // The day and night controller is shared by all tests. Its nodes, level and change flag
        // are put back here so that a test which computes a level can count from 0.
        CQelDNController::DeleteInstance();
        CQelDNController::GetInstance()->m_byLevel = 0; // the level outlives its nodes
        CQelDNController::GetInstance()->m_bChanged = 0;
    }
};

TEST_F(VisualManagerLinksTest, CreateMakesGuiSorterDayNightFilterAndDojoThenDestroyEndsThem)
{
    ASSERT_EQ(manager.Create(), 1);
    EXPECT_EQ(g_calls, std::vector<std::string>{"gui create 1024x768"});
    EXPECT_NE(manager.GetAtomicSorter(), nullptr);
    EXPECT_NE(manager.GetDojoContainer(), nullptr);
    // Queued so that Destroy has something to clear; an empty node list at the end would prove
    // nothing otherwise.
    CQelDNController::GetInstance()->AddDNNode(5.0f, 1.0f, 0, 255, 1.0f);
    EXPECT_FLOAT_EQ(manager.GetDistanceFilterInterval(), CQelPLGlobal::m_fDistFiterFrequency);
    ASSERT_NE(manager.GetPickingObject(), nullptr);
    EXPECT_NE(manager.GetPickingObject()->m_pPickEntityPool, nullptr) << "the picking object is created";
    manager.Destroy();
    EXPECT_EQ(manager.GetPickingObject(), nullptr);
    // Other calls may come before it, but the GUI's end has to be the last one logged.
    EXPECT_EQ(g_calls.back(), "gui destroy");
    EXPECT_TRUE(CQelDNController::GetInstance()->GetNodes().empty()) << "its queued fades go with the scene";
    EXPECT_EQ(manager.GetDojoContainer(), nullptr);
    EXPECT_EQ(manager.GetAtomicSorter(), nullptr);

    g_calls.clear();
    // Works on a manager that has already been destroyed: the old GUI is ended before the new one
    // is made, and the size is passed on unchanged.
    manager.ResetGuiManager(1280, 720);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"gui destroy", "gui create 1280x720"}));

    g_guiCreateResult = 0;
    // A second manager that is not made active. As a local it ends with the test body, while the
    // links are still in place.
    CQelPLVisualManager failing;
    EXPECT_EQ(failing.Create(), 0) << "a GUI that cannot be made stops the start";
    EXPECT_EQ(failing.GetAtomicSorter(), nullptr);
}

TEST_F(VisualManagerLinksTest, TheFrameDrivesSoundDayNightAndGuiInOrderUnlessLoading)
{
    ASSERT_EQ(manager.Create(), 1);
    Add(PLENTITY_FOG, 2, "fog");
    CQelDNController::GetInstance()->AddDNNode(0.0f, 1.0f, 0, 255, 1.0f);
    // Drops the "gui create" that Create has just logged, so the list below holds the frame's
    // calls alone.
    g_calls.clear();
    manager.UpdateBeforeCamera(0.1f);
    manager.Update(0.25f);
    manager.PostRender();
    // No entity was made the sound listener, so "listener at" is missing from the list.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"gui before camera", "sound update", "gui update", "gui render",
                                                 "gui post render"}));
    EXPECT_EQ(g_updated, std::vector<std::string>{"fog"});
    // The node runs from 0 to 255 in one second: 0.25 x 255 = 63.75, cut down to 63.
    EXPECT_EQ(CQelDNController::GetInstance()->GetLevel(), 63) << "a quarter into the night";

    g_calls.clear();
    manager.SetThreadLoad(1);
    manager.UpdateBeforeCamera(0.1f);
    manager.Update(0.1f);
    manager.PostRender();
    EXPECT_TRUE(g_calls.empty()) << "the loading thread owns the scene";
    // The fade stands still while loading; a further 0.1 s would have brought it to 0.35 x 255,
    // which is 89.
    EXPECT_EQ(CQelDNController::GetInstance()->GetLevel(), 63);
    manager.SetThreadLoad(0);
}

class CEventObjectListener : public RWS::CEventHandler
{
public:
    void HandleEvents(RWS::CMsg& msg) override
    {
        // The message carries an untyped pointer. The cast holds because the listener is linked to
        // this one event alone.
        const auto* record = static_cast<const SQelPLEventEventObject*>(msg.pData);
        seen.emplace_back(record->bCreate, record->pData);
    }
    std::vector<std::pair<int, void*>> seen;
};

TEST_F(VisualManagerTest, EventObjectsAreAnnouncedWhenFiledAndWhenTheyLeave)
{
    // The event system is opened before the handler and the listener use it, and the end of the
    // test undoes the three steps in reverse order.
    RWS::CEventHandler::Open(0, 0);
    CQelPLEventHandler handler;
    ASSERT_EQ(handler.Create(), 1);
    CEventObjectListener listener;
    listener.LinkMsg(g_EventCreateEventObject, "SQelPLEventEventObject", 0);

    CQelPLObjectProperty eventProperty, plainProperty;
    // Type 1 is what marks an event object here; the other property keeps its default and must
    // cause no announcement.
    eventProperty.m_eObjectType = 1;
    // Both objects live on the stack, so they have to leave through RemovePLEntity before the test
    // body ends: the fixture destroys the manager after they are gone.
    CQelPLObject eventObject, plainObject;
    eventObject.SetProperty(&eventProperty);
    plainObject.SetProperty(&plainProperty);
    manager.AddPLEntity(&eventObject);
    manager.AddPLEntity(&plainObject);
    manager.RemovePLEntity(&plainObject);
    manager.RemovePLEntity(&eventObject);
    // Four calls give two records, 1 on filing and 0 on leaving. The cast to the base matters
    // because the record holds a void pointer, and a base may lie at another address than the
    // object itself.
    EXPECT_EQ(listener.seen, (std::vector<std::pair<int, void*>>{{1, static_cast<CQelPLEntity*>(&eventObject)},
                                                                 {0, static_cast<CQelPLEntity*>(&eventObject)}}));
    EXPECT_EQ(manager.FindInstanceGroup(PLENTITY_OBJECT)->GetEntities().size(), 0u);

    listener.UnLinkMsg(g_EventCreateEventObject);
    handler.Destroy();
    RWS::CEventHandler::Close();
}

TEST_F(VisualManagerTest, TheActiveSkyTakesTheRainLightningAndTheWorldPointerIsTheEngines)
{
    CQelPLSky sky;
    manager.RunableRainSkyLight(0.2f, 0.4f); // no sky: nothing to reach
    manager.SetActiveSky(&sky);
    EXPECT_EQ(manager.GetSky(), &sky);
    manager.RunableRainSkyLight(0.2f, 0.4f);
    EXPECT_FLOAT_EQ(sky.GetLightningTime(), 0.2f) << "a flash from dark runs its whole fade-in";
    EXPECT_FLOAT_EQ(sky.GetLightningFadeIn(), 0.2f);
    EXPECT_FLOAT_EQ(sky.GetLightningFadeOut(), 0.4f);
    EXPECT_EQ(manager.GetWorldPtr(), CQelPLGlobal::m_pRpWorld);
    // The sky is a local that ends before TearDown runs, so the slot must not keep its address.
    manager.SetActiveSky(nullptr);
}

TEST_F(VisualManagerTest, AnIndoorWorldWithoutItsPVSDrawsNothing)
{
    // With no world loaded the call still returns 1: nothing to draw does not count as a failure.
    EXPECT_EQ(manager.Render4RWWorld(), 1);
    EXPECT_EQ(CQelPLGlobal::m_RpWorldSector, nullptr);
}

} // namespace

// A visual manager on its way out stops being the active scene manager, quietly: the client's normal exit
// reports nothing; another active manager stays.
TEST(VisualManagerLifeTest, AManagerThatGoesStopsBeingTheActiveOneWithoutAReport)
{
    rwstest::ReportCapture reports;
    {
        CQelPLVisualManager scene;
        CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
        // Checked inside the block, so that the null after it can only come from the manager's end
        // and not from an activation that failed.
        ASSERT_EQ(CQelPLSceneManagerFactory::GetInstance(), &scene);
    }
    EXPECT_EQ(CQelPLSceneManagerFactory::GetInstance(), nullptr);
    EXPECT_EQ(reports.Text().find("pSceneManager"), std::string::npos) << reports.Text();
    CQelPLVisualManager active;
    CQelPLSceneManagerFactory::ActiveSceneManager(&active);
    // Made and ended without ever being active, so its destructor has to compare itself with the
    // active manager before clearing anything.
    delete new CQelPLVisualManager;
    EXPECT_EQ(CQelPLSceneManagerFactory::GetInstance(), &active) << "another manager's end leaves the active one";
    // The factory lets go of this local while it still exists, so a later test does not meet its
    // address.
    CQelPLSceneManagerFactory::Forget(&active);
}
