// Dojos on real models through the visual manager: the object of the level
// shows at once, a level change plays the level's effect and fades the new
// object in and the old one out, quick changes and zero fades, levels out of
// range, emblems, and the container's entries.
#include "presentation/world/object/QelPLDojo.h"

#include <cstdio>
#include <functional>
#include <string>

#include "presentation/world/QelPLPropertyContainer.h"
#include "presentation/core/QelPLRenderGroup.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/effects/records/QelResourceEffect.h"
#include "presentation/world/object/QelPLDojoContainer.h"
#include "presentation/world/object/QelPLObject.h"
#include "presentation/world/object/QelPLObjectProperty.h"
#include "tests/presentation/FigureWorld.h"
#include "tools/engine/PropModelWriter.h"

namespace {

using vyr::tools::PropBox;
using vyr::tools::PropModel;

// Small models are written to disk and registered as properties, and a dojo made from them is
// driven through a real visual manager. The dojo takes its level and emblem from the container
// entry with its id, when it is created and again on a refresh, while SetLevel changes the entity
// directly. The level picks the model and the effect from the tables in the parameters. Tests
// watch the fades through the objects' alpha and count the entities in the scene's groups. The
// container tests at the end need neither models nor a scene.
class DojoTest : public FigureWorldTest
{
protected:
    void SetUp() override
    {
        FigureWorldTest::SetUp();
        // A skip or a fatal failure in the base leaves just the base's function, so it has to be
        // asked for here before the setup goes on.
        if (IsSkipped() || HasFatalFailure())
            return;
        CQelPLObjectProperty::m_strMeshPath = "object\\";
        // Models exist for levels 1 and 3 alone; the table entry for level 0 is left without a
        // name.
        for (int level : {1, 3}) {
            const std::string name = "dojo_l" + std::to_string(level);
            PropModel model;
            model.boxes = {PropBox{"hall", {0, 2, 0}, {3, 2, 3}, {120, 120, 120, 255}, 0x100000}};
            FigureWorld::write(world.Root(), "object/" + name + ".dff", vyr::tools::PropModelWriter::Clump(model));
            auto* pProperty = new CQelPLObjectProperty;
            // This name links the parts: the parameter tables give it for a level, and the
            // property found under it names the mesh file.
            pProperty->SetName(name);
            pProperty->m_strMeshFileName = name + ".dff";
            properties.AddProp(PLENTITY_OBJECT, pProperty);
        }
        for (const char* effect : {"rise_3", "fall_1"})
            properties.AddProp(PLENTITY_EFFECT, new CQelResourceEffect(effect));
        ASSERT_EQ(scene.Create(), 1);
        CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
        param.iDojoID = 7;
        // The two times differ, so a test can tell which of them an object is fading by.
        param.fFadeInTime = 1.0f;
        param.fFadeOutTime = 2.0f;
        std::snprintf(param.szObject[1], 128, "%s", "dojo_l1");
        std::snprintf(param.szObject[3], 128, "%s", "dojo_l3");
        // Effects are filed under the level that is reached, not the one that is left: slot 3 for
        // rising to 3, slot 1 for falling to 1.
        std::snprintf(param.szUpEffect[3], 128, "%s", "rise_3");
        std::snprintf(param.szDownEffect[1], 128, "%s", "fall_1");
        // The parameters hold a pointer, so the position is a member of the fixture and lasts as
        // long as they do.
        param.pPos = &at;
    }
    void TearDown() override
    {
        // The dojo goes first, while its scene is still there, and the properties go after the
        // scene that used them.
        if (dojo != nullptr)
            scene.DeleteEntity(dojo);
        scene.Destroy();
        CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
        properties.Destroy();
        FigureWorldTest::TearDown();
    }
    CQelPLDojo* Make()
    {
        dojo = static_cast<CQelPLDojo*>(scene.CreateEntity(PLENTITY_DOJO, "NULL", &param));
        return dojo;
    }
    std::size_t Count(EQelPLEntityType type)
    {
        // A type without a group in the scene counts as 0 entities.
        CQelPLRenderGroup* pGroup = scene.FindInstanceGroup(type);
        return pGroup != nullptr ? pGroup->GetEntities().size() : 0;
    }
    int Alpha(CQelPLObject* pObject) { return pObject->GetColor().alpha; }

    CQelPLPropertyContainer properties;
    CQelPLVisualManager scene;
    SPLDojoParam param;
    RwV3d at{4, 0, 9};
    CQelPLDojo* dojo = nullptr;
};

TEST_F(DojoTest, TheLevelsObjectShowsAtOnceAndAChangeFadesItsSuccessorIn)
{
    sEmblemFactor none{255, 255, 255, 0, 0, 0};
    // The entry has to be there before the dojo is made, or the dojo would start at level 0. A
    // first emblem part of 255 means no emblem.
    scene.GetDojoContainer()->SetDojo(7, 1, &none);
    CQelPLDojo* pDojo = Make();
    ASSERT_NE(pDojo, nullptr);
    CQelPLObject* pFirst = pDojo->GetDojoObject();
    ASSERT_NE(pFirst, nullptr);
    EXPECT_STREQ(pFirst->GetName(), "dojo_l1");
    EXPECT_EQ(Alpha(pFirst), 255) << "no fade at creation";
    EXPECT_EQ(Count(PLENTITY_EFFECT), 0u) << "and no effect";
    EXPECT_NEAR(pFirst->GetPosition().x, 4.0f, 1e-4f);

    pDojo->SetLevel(3);
    EXPECT_EQ(Count(PLENTITY_EFFECT), 1u) << "rising to 3 plays level 3's effect";
    CQelPLObject* pSecond = pDojo->GetDojoObject();
    ASSERT_NE(pSecond, pFirst);
    EXPECT_STREQ(pSecond->GetName(), "dojo_l3");
    pDojo->Update(0.5f);
    // Half a second is half of the one-second fade in, about 127, and a quarter of the two-second
    // fade out, about 255 * 0.75 = 191.
    EXPECT_NEAR(Alpha(pSecond), 127, 1) << "half way in";
    EXPECT_NEAR(Alpha(pFirst), 191, 1) << "a quarter of the way out";
    // The total is now 2.1 seconds, past both fades. The old object is fully transparent but still
    // held; the next update deletes it.
    pDojo->Update(1.6f);
    EXPECT_EQ(Alpha(pSecond), 255);
    EXPECT_EQ(Alpha(pFirst), 0);
    pDojo->Update(0.1f);
    EXPECT_EQ(pDojo->GetFadeOut().GetObject(), nullptr) << "deleted once faded out";
    EXPECT_EQ(Count(PLENTITY_OBJECT), 1u);

    pDojo->SetLevel(3);
    EXPECT_EQ(pDojo->GetDojoObject(), pSecond) << "the same model: no new object";
    pDojo->SetLevel(9);
    EXPECT_EQ(pDojo->GetLevel(), 3) << "a level past the tables is ignored";
    pDojo->SetLevel(1);
    EXPECT_EQ(Count(PLENTITY_EFFECT), 2u) << "falling to 1 plays level 1's effect";
    // This comes before any update, with the level 3 object still fading out. The dojo keeps one
    // object on its way out, so that one is deleted to make room for the level 1 object, which
    // leaves two objects and not three.
    pDojo->SetLevel(3);
    EXPECT_EQ(Count(PLENTITY_OBJECT), 2u) << "the object still fading out went at once";
}

TEST_F(DojoTest, AZeroFadeShowsAtOnceAndDeletesTheOldOneAtTheNextUpdate)
{
    param.fFadeInTime = 0.0f;
    param.fFadeOutTime = 0.0f;
    scene.GetDojoContainer()->SetDojo_Level(7, 1);
    CQelPLDojo* pDojo = Make();
    pDojo->SetLevel(3);
    EXPECT_EQ(Alpha(pDojo->GetDojoObject()), 255);
    EXPECT_EQ(Count(PLENTITY_OBJECT), 2u);
    // Even an update of no time ends the fade out; SetLevel itself left both objects in the scene.
    pDojo->Update(0.0f);
    EXPECT_EQ(Count(PLENTITY_OBJECT), 1u);
}

TEST_F(DojoTest, AnUnknownDojoStartsAtLevelZeroAndTheEmblemWaitsForItsObject)
{
    CQelPLDojo* pDojo = Make();
    EXPECT_EQ(pDojo->GetLevel(), 0);
    EXPECT_EQ(pDojo->GetDojoObject(), nullptr) << "level 0 names no model";
    EXPECT_EQ(pDojo->IsEmblemPending(), 1);
    sEmblemFactor emblem{1, 2, 3, 4, 5, 6};
    scene.GetDojoContainer()->SetDojo(7, 1, &emblem);
    // Changing the entry does not reach a dojo that already exists; the refresh hands it the new
    // level and emblem. Level 1 names a model, so the object appears here.
    scene.GetDojoContainer()->RefreshDojo();
    ASSERT_NE(pDojo->GetDojoObject(), nullptr);
    pDojo->Update(0.1f);
    EXPECT_EQ(pDojo->IsEmblemPending(), 0) << "applied once the object is there";
    sEmblemFactor cleared{255, 2, 3, 4, 5, 6};
    scene.GetDojoContainer()->SetDojo_Emblem(7, &cleared);
    scene.GetDojoContainer()->RefreshDojo();
    EXPECT_EQ(pDojo->IsEmblemPending(), 1);
    // Taking an emblem off is also left pending until an update carries it out.
    pDojo->Update(0.1f);
    EXPECT_EQ(pDojo->IsEmblemPending(), 0) << "a part of 255 takes the emblem off";
}

// A negative id given to a dojo setter is reported under the setter's own name and line, and stored all the same.
TEST(DojoContainerTest, ANegativeIdGivenToASetterIsReportedUnderItsNameAndStored)
{
    sEmblemFactor emblem{1, 2, 3, 4, 5, 6};
    const struct {
        const char* name;
        std::function<void(CQelPLDojoContainer&)> set;
    } cases[] = {
        {"SetDojo", [&](CQelPLDojoContainer& d) { d.SetDojo(-3, 2, &emblem); }},
        {"SetDojo_Level", [](CQelPLDojoContainer& d) { d.SetDojo_Level(-3, 2); }},
        {"SetDojo_Emblem", [&](CQelPLDojoContainer& d) { d.SetDojo_Emblem(-3, &emblem); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new container for each setter, so the count of 1 below is that setter's own entry.
        CQelPLDojoContainer dojos;
        testing::internal::CaptureStdout();
        c.set(dojos);
        const std::string report = testing::internal::GetCapturedStdout();
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the report begins with the setter's name.
        EXPECT_EQ(report.rfind(std::string(c.name) + " (", 0), 0u) << report;
        // Only the two ends of the report are compared. The line number between them is left open,
        // so the setters may move within their source.
        const std::string tail = ") : [ASSERT] [ASSERT] iID >= 0 Failed\n";
        ASSERT_GE(report.size(), tail.size()) << report;
        EXPECT_EQ(report.substr(report.size() - tail.size()), tail) << report;
        EXPECT_EQ(dojos.GetDojoCount(), 1u) << "stored under its own id";
        testing::internal::CaptureStdout();
        dojos.SetDojo_Level(3, 1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "an id of 0 or more is not reported";
    }
}

TEST(DojoContainerTest, ANegativeIdReadsTheDojoWorldsEntry)
{
    CQelPLDojoContainer dojos;
    SQelPLDojoProp prop;
    EXPECT_FALSE(dojos.GetDojo(-5, &prop));
    dojos.SetDojoWorld_Level(4);
    // The id -5 was never stored. After the dojo world's level is set, the same lookup succeeds
    // and gives that entry.
    ASSERT_TRUE(dojos.GetDojo(-5, &prop));
    EXPECT_EQ(prop.iLevel, 4);
    EXPECT_EQ(prop.sEmblem.byTypeA, 255) << "a new entry has no emblem";
    sEmblemFactor emblem{1, 2, 3, 4, 5, 6};
    dojos.SetDojo_Emblem(2, &emblem);
    ASSERT_TRUE(dojos.GetDojo(2, &prop));
    // This differs from a dojo with no entry at all, which starts at level 0.
    EXPECT_EQ(prop.iLevel, 1) << "an entry made by its emblem starts at level 1";
    EXPECT_EQ(prop.sEmblem.byTypeC, 3);
    dojos.Clear();
    EXPECT_EQ(dojos.GetDojoCount(), 0u);
}

} // namespace
