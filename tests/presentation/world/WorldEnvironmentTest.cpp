// The outdoor world's environment: the entities the field manager makes
// through the scene manager, its planet and weather handlers and the
// managers that live as long as the world, the delayed field message that
// feeds them, the weather level option, and the occluder proxies.
#include <cfloat>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/QelCoreApi.h"
#include "core/RwsEventHandler.h"
#include "core/RwsMsg.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwRaster.h"
#include "engine/types/RwSphere.h"
#include "presentation/core/QelPLGlobal.h"
#include "tests/presentation/FigureWorld.h"
#include "tests/support/SkipUnlessInstalled.h"
#include "presentation/world/OccluderProxy.h"
#include "presentation/world/environment/QelFieldColorManager.h"
#include "presentation/world/environment/QelOccluderManager.h"
#include "presentation/effects/entities/QelPLBloom.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventHandler.h"
#include "presentation/world/environment/QelPLFog.h"
#include "presentation/world/environment/QelPLLight.h"
#include "presentation/world/environment/QelPLOccluder_Quad.h"
#include "presentation/world/QelPLOptionManager.h"
#include "presentation/world/environment/QelPLPlanet.h"
#include "presentation/world/environment/QelPLPlanetHandler.h"
#include "presentation/world/environment/QelPLPlant.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/environment/QelPLSkyDjinn.h"
#include "presentation/world/environment/QelPLSkySphere.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/world/environment/QelPLWater.h"
#include "presentation/world/QelPLPropertyContainer.h"
#include "presentation/world/weather/QelPLWeather.h"
#include "presentation/world/weather/QelPLWeatherController.h"
#include "presentation/core/QelPLEventGenerator.h"
#include "presentation/world/weather/QelPLWeatherHandler.h"
#include "presentation/world/weather/QelPLWeatherProperty.h"
#include "shared/xml/IXMLDOMNodeList.h"
#include "shared/xml/QelXMLDoc.h"
#include "tools/property/PropertyWriter.h"
#include "presentation/world/QelPLWorldEntity.h"
#include "presentation/world/environment/QelSpecularManager.h"
#include "presentation/world/environment/QelWorldBGMManager.h"
#include "presentation/world/QelWorldFieldManager.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/world/QelWorldSector.h"
#include "tests/core/RwsTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tools/terrain/FieldPropertyWriter.h"
#include "tools/terrain/WorldHeaderWriter.h"

namespace {

using vyr::tools::FieldPropertyWriter;

// Counts the map-name messages.
class CMapNameListener : public RWS::CEventHandler
{
public:
    // The payload of a map-name message is read as a pointer to an int code, so the message id has
    // to be checked before the cast.
    void HandleEvents(RWS::CMsg& msg) override
    {
        if (msg.Id != nullptr && msg.Id == NPEI_IS_MAPNAME_CHANGE)
            codes.push_back(*static_cast<int*>(msg.pData));
    }
    // Codes in order of arrival. Tests compare the whole list, so a name announced twice shows up
    // as a second entry.
    std::vector<int> codes;
};

// Everything the field manager reaches through globals is set up here: the event system, the
// option manager, the active scene manager and the world header. A test may still change the
// header before it calls CreateWorld, which is when the environment is made.
class WorldEnvironmentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The event system opens before any handler is created or linked, and closes after the
        // last one is gone.
        RWS::CEventHandler::Open(0, 0);
        ASSERT_EQ(handler.Create(), 1);
        names.LinkMsg(NPEI_IS_MAPNAME_CHANGE, nullptr, 0);
        CQelPLOptionManager::CreateInstance();
        // The field manager makes its entities through the active scene manager, so this must be
        // in place before a world is created.
        CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
        // 16 x 16 fields of 128 units: the world spans -1024 to 1024.
        g_sQelWorldParam = vyr::tools::WorldHeaderWriter::Outdoor(16, 16, 4);
        // Kind 1 gives the sky sphere.
        g_sQelWorldParam.WorldSkyType = 1;
        std::snprintf(g_sQelWorldParam.WorldProjectFolderName, 512, "%s", tmp.Path().string().c_str());
        g_SetElapsedTime(0.1f);
    }
    // Taken down in reverse. The world leaves the scene first, because it is a member of the
    // fixture and the scene deletes the entities it still holds. It is then destroyed while the
    // scene is alive, so its environment can be removed from there.
    void TearDown() override
    {
        scene.RemovePLEntity(&world);
        world.Destroy();
        scene.Destroy();
        CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
        CQelPLOptionManager::DestroyInstance();
        names.UnLinkMsg(NPEI_IS_MAPNAME_CHANGE);
        handler.Destroy();
        RWS::CEventHandler::Close();
        // The header is a global; clearing it keeps this world's size and folder out of the next
        // test.
        g_sQelWorldParam = sQelWorldParam{};
    }
    // Puts the world into the scene before building it. The reference returned is good until the
    // world is destroyed.
    CQelWorldFieldManager& CreateWorld()
    {
        scene.AddPLEntity(&world);
        EXPECT_TRUE(world.CreateWorld(kStart));
        return *world.GetFieldManager();
    }

    static constexpr RwV3d kStart{10, 0, 10};
    // The field under kStart: the world begins at -1024, so (10 + 1024) / 128 gives 8 for both
    // column and row, and the index is row * 16 + column = 136.
    static constexpr int kStartField = 8 * 16 + 8;
    TempFolder tmp{"vyr_world_environment_"};
    CQelPLEventHandler handler;
    CMapNameListener names;
    CQelPLVisualManager scene;
    CQelPLWorldEntity world;
};

TEST_F(WorldEnvironmentTest, EnvironmentLivesAndDiesWithTheWorld)
{
    CQelWorldFieldManager& fields = CreateWorld();
    // The entity pointers are of a common base type, so the casts check which class was really
    // made.
    EXPECT_NE(dynamic_cast<CQelPLSkySphere*>(fields.m_pSkyEntity), nullptr) << "sky kind 1";
    EXPECT_NE(dynamic_cast<CQelPLSkyDjinn*>(fields.m_pDjinnSkyEntity), nullptr);
    EXPECT_NE(dynamic_cast<CQelPLFog*>(fields.m_pFogEntity), nullptr);
    EXPECT_NE(dynamic_cast<CQelPLPlant*>(fields.m_pPlantEntity), nullptr);
    EXPECT_NE(dynamic_cast<CQelPLWater*>(fields.m_pWaterEntity), nullptr);
    EXPECT_NE(dynamic_cast<CQelPLLight*>(fields.m_pLightEntity), nullptr);
    EXPECT_NE(dynamic_cast<CQelPLBloom*>(fields.m_pBloomEntity), nullptr);
    EXPECT_STREQ(fields.m_pPlantEntity->GetName(), "PLPlant");
    EXPECT_STREQ(fields.m_pWaterEntity->GetName(), "QelWorldWater");
    EXPECT_STREQ(fields.m_pLightEntity->GetName(), "PLLight");
    EXPECT_STREQ(fields.m_pBloomEntity->GetName(), "PLBloom");
    EXPECT_EQ(scene.GetSky(), fields.m_pSkyEntity) << "the outdoor sky is the active one, not the djinn's";
    EXPECT_EQ(scene.GetFog(), fields.m_pFogEntity);
    EXPECT_EQ(scene.GetWater(), fields.m_pWaterEntity);
    EXPECT_EQ(scene.GetPlant(), fields.m_pPlantEntity);
    EXPECT_NE(fields.m_pPlanetHandler, nullptr);
    EXPECT_NE(fields.m_pWeatherHandler, nullptr);
    EXPECT_EQ(fields.m_eActiveWorldType, AW_HEIGHTFIELD);
    EXPECT_NE(g_pQelWorldBGMManager, nullptr);
    ASSERT_NE(CQelSpecularManager::GetInstance(), nullptr);
    // Without the "specular" texture in this world's data the highlight stays off.
    EXPECT_EQ(CQelSpecularManager::GetInstance()->IsCreated(), 0);
    EXPECT_NE(CQelFieldColorManager::GetInstance(), nullptr);
    EXPECT_NE(CQelOccluderManager::GetInstance(), nullptr);

    // Creating again replaces: one fog in the scene.
    CQelPLEntity* firstFog = fields.m_pFogEntity;
    ASSERT_TRUE(fields.CreateFog());
    EXPECT_NE(fields.m_pFogEntity, nullptr);
    // Entities are counted instead of comparing pointers, since a new fog may be given the address
    // of the one it replaced.
    EXPECT_EQ(scene.FindInstanceGroup(PLENTITY_FOG)->GetEntities().size(), 1u) << firstFog;

    world.Update(0.25f);
    ASSERT_TRUE(world.GetWorldReady());

    // The world itself is still in the scene here; what must go are the entities and managers it
    // made.
    world.Destroy();
    EXPECT_EQ(scene.GetSky(), nullptr);
    EXPECT_EQ(scene.GetFog(), nullptr);
    EXPECT_EQ(scene.GetWater(), nullptr);
    EXPECT_EQ(scene.GetPlant(), nullptr);
    // A type may have no group at all, which is as good as an empty one. A group that remains must
    // hold nothing.
    for (int type : {PLENTITY_SKY, PLENTITY_FOG, PLENTITY_PLANT, PLENTITY_WATER, PLENTITY_LIGHT, PLENTITY_BLOOM})
        if (CQelPLRenderGroup* group = scene.FindInstanceGroup(type)) {
            EXPECT_EQ(group->GetEntities().size(), 0u) << type;
        }
    EXPECT_EQ(g_pQelWorldBGMManager, nullptr);
    EXPECT_EQ(CQelSpecularManager::GetInstance(), nullptr);
    EXPECT_EQ(CQelFieldColorManager::GetInstance(), nullptr);
    EXPECT_EQ(CQelOccluderManager::GetInstance(), nullptr);
}

TEST_F(WorldEnvironmentTest, FieldOffsetsAndTheSharedTextureCoordinates)
{
    CQelWorldFieldManager& fields = CreateWorld();
    struct Case {
        int a, b;
        RwV3d offset;
    };
    // Offsets lead from the first field to the second: the next index is 128 along x, and 16 less
    // is one row back, -128 along z. Valid indices run from 0 to 255, so -1 and 256 are outside
    // the world and give a zero offset.
    for (Case c : {Case{kStartField, kStartField + 1, {128, 0, 0}}, Case{kStartField, kStartField - 16, {0, 0, -128}},
                   Case{kStartField, -1, {0, 0, 0}}, Case{256, 0, {0, 0, 0}}}) {
        const RwV3d d = fields.GetFieldRelativeCoord(c.a, c.b);
        EXPECT_EQ(d.x, c.offset.x) << c.a << "->" << c.b;
        EXPECT_EQ(d.z, c.offset.z) << c.a << "->" << c.b;
    }
    const int verts = g_sQelWorldParam.WorldSectorVertNum;
    // Two floats, u and v, for each vertex of a sector.
    ASSERT_EQ(QelCommonTexCoord.size(), static_cast<std::size_t>(verts * verts * 2));
    // The share of the texture one tile covers. The coordinates start at 1 and fall by this step
    // from vertex to vertex.
    const float step = static_cast<float>(g_sQelWorldParam.WorldSectorTileSize) / g_sQelWorldParam.WorldSectorSize;
    EXPECT_EQ(QelCommonTexCoord[0], 1.0f);
    EXPECT_FLOAT_EQ(QelCommonTexCoord[2], 1.0f - step) << "(0, 1): u steps along j";
    // Vertex (1, 0) comes after one full row of vertices, so its pair starts at verts * 2, and the
    // 1 added picks v.
    EXPECT_FLOAT_EQ(QelCommonTexCoord[static_cast<std::size_t>(verts) * 2 + 1], 1.0f - step) << "(1, 0): v along i";
    // The last vertex is verts - 1 steps away from the first.
    EXPECT_FLOAT_EQ(QelCommonTexCoord.back(), 1.0f - (verts - 1) * step);
    EXPECT_TRUE(fields.DeleteFieldThenCreateNew(kStartField));
    // The fields reference is dead after this line; the coordinates are a global and can still be
    // looked at.
    world.Destroy();
    EXPECT_TRUE(QelCommonTexCoord.empty());
}

// A world entity on the ordinary heap, so the scene can delete it without the entity pools.
struct CHeapWorld : CQelPLWorldEntity {
    // Both operators are replaced together, so the memory goes back to the heap it came from.
    static void* operator new(std::size_t size) { return ::operator new(size); }
    static void operator delete(void* p) { ::operator delete(p); }
};

TEST_F(WorldEnvironmentTest, ASceneTornDownWithTheWorldInItFreesEachEntityOnce)
{
    // The sky (type 0) goes before the world (type 1): the world must not delete it again.
    auto* pWorld = new CHeapWorld;
    // The scene owns the world from here on, and the test has no delete of its own. The fixture's
    // own world is left out of this test.
    scene.AddPLEntity(pWorld);
    ASSERT_TRUE(pWorld->CreateWorld(kStart));
    ASSERT_NE(pWorld->GetFieldManager()->m_pSkyEntity, nullptr);
    // This deletes the world together with its environment, so pWorld must not be used below.
    // TearDown will call Destroy on the emptied scene a second time.
    scene.Destroy();
    EXPECT_EQ(scene.GetSky(), nullptr);
    EXPECT_EQ(g_pQelWorldBGMManager, nullptr) << "the world's Free ran";
}

TEST_F(WorldEnvironmentTest, AnUnknownSkyKindLeavesNoSkyAndTheRestIsMade)
{
    // Changed before CreateWorld, which makes the sky while it builds the world.
    g_sQelWorldParam.WorldSkyType = 3;
    // The capture has to exist before the world is created, because the report is made during the
    // build.
    rwstest::ReportCapture reports;
    CQelWorldFieldManager& fields = CreateWorld();
    EXPECT_EQ(fields.m_pSkyEntity, nullptr);
    // The failure is reported and the build carries on, as the entities checked below show.
    EXPECT_NE(reports.Text().find("Entity create failed."), std::string::npos);
    EXPECT_EQ(scene.GetSky(), nullptr);
    EXPECT_NE(fields.m_pDjinnSkyEntity, nullptr);
    EXPECT_NE(fields.m_pBloomEntity, nullptr);
    EXPECT_NE(fields.m_pPlanetHandler, nullptr);
}

TEST_F(WorldEnvironmentTest, AMissingHandlerIsReportedAndTheOtherStillUpdated)
{
    CQelWorldFieldManager& fields = CreateWorld();
    {
        rwstest::ReportCapture reports;
        // With both handlers present the update reports nothing, which makes the reports further
        // down meaningful.
        fields.UpdateEntityHandler(0.1f);
        EXPECT_EQ(reports.Text(), "");
    }
    delete fields.m_pPlanetHandler;
    // Cleared after the delete, so neither the next update nor the world's own teardown touches
    // the freed handler.
    fields.m_pPlanetHandler = nullptr;
    {
        rwstest::ReportCapture reports;
        fields.UpdateEntityHandler(0.1f);
        EXPECT_NE(reports.Text().find("[ASSERT] m_pPlanetHandler Failed"), std::string::npos);
        // Only the missing handler is named; the search for the other one's name must come up
        // empty.
        EXPECT_EQ(reports.Text().find("m_pWeatherHandler"), std::string::npos);
    }
    delete fields.m_pWeatherHandler;
    fields.m_pWeatherHandler = nullptr;
    rwstest::ReportCapture reports;
    // This time the update goes through the world entity, with both handlers gone.
    world.Update(0.1f);
    EXPECT_NE(reports.Text().find("[ASSERT] m_pPlanetHandler Failed"), std::string::npos);
    EXPECT_NE(reports.Text().find("[ASSERT] m_pWeatherHandler Failed"), std::string::npos);
    EXPECT_TRUE(world.GetWorldReady()) << "the frame goes on";
}

TEST_F(WorldEnvironmentTest, TheDelayedFieldMessageFeedsTheHandlers)
{
    // The start field gets values that differ from the untouched state, so each one that arrives
    // can be told from a default.
    sQEL_FIELD_PROP prop = sQEL_FIELD_PROP::Defaults(1024, true);
    std::strcpy(prop.m_acName, "4010");
    const std::int32_t weather[5] = {7, 8, 9, 10, 11};
    // The source array must be as long as the property's list of five ids, since its size decides
    // how much is copied.
    std::memcpy(prop.m_aiWeatherId, weather, sizeof weather);
    prop.m_iBgmId = 42;
    prop.m_FieldColor = {255, 0, 51, 255};
    prop.m_aPlanet[1].m_vPos.x = 5.5f;
    std::strcpy(prop.m_aPlanet[1].m_acTexName, "moon");
    // Written before the world exists, because the field records are read when the first update
    // loads the window.
    ASSERT_TRUE(FieldPropertyWriter::Write(FieldPropertyWriter::PathOf(tmp.Path(), kStartField), prop, 1024));

    // Covers both updates, so the reports about the planet and the music are still there when they
    // are searched for.
    rwstest::ReportCapture reports;
    CQelWorldFieldManager& fields = CreateWorld();
    // The first update loads the window and arms the delay; the message itself is not out yet, so
    // the weather ids are still all -1.
    world.Update(0.1f);
    EXPECT_EQ(fields.m_fAnotherFieldTime, 0.01f) << "armed short by the first build";
    EXPECT_EQ(fields.m_pWeatherHandler->GetWeatherIds(), (std::array<std::int32_t, 5>{-1, -1, -1, -1, -1}));
    // 0.1 s is more than the 0.01 s armed, so the delay runs out in this frame and the message
    // goes to the handlers.
    world.Update(0.1f);
    // -999 is the value at rest, with no message pending.
    EXPECT_EQ(fields.m_fAnotherFieldTime, -999.0f);
    EXPECT_EQ(fields.m_bAnotherFieldChanged, 0) << "raised in the same frame";
    EXPECT_EQ(fields.m_pWeatherHandler->GetWeatherIds(), (std::array<std::int32_t, 5>{7, 8, 9, 10, 11}));
    // Without the engine's pools the field's planet cannot be made: said, and its slot stays empty.
    EXPECT_NE(reports.Text().find("Entity create failed."), std::string::npos);
    EXPECT_EQ(fields.m_pPlanetHandler->GetPlanet(1), nullptr);
    // No sound property names music 42: said, and no field music plays.
    EXPECT_NE(reports.Text().find("FIELD BGM ERROR.(42)"), std::string::npos);
    EXPECT_EQ(g_pQelWorldBGMManager->GetMusicId(), -1);
    // Three seconds in one step take the fade to its end, so the target colour itself can be
    // compared.
    CQelFieldColorManager::GetInstance()->Update(3.0f); // the tint's fade
    const RwRGBAReal c = CQelFieldColorManager::GetInstance()->GetFieldColorf();
    EXPECT_FLOAT_EQ(c.red, 1.0f);
    EXPECT_FLOAT_EQ(c.green, 0.0f);
    // Colour bytes become fractions of 255: 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(c.blue, 0.2f);
    EXPECT_FLOAT_EQ(c.alpha, 1.0f);
    // The field's name is text, and the message carries it as the number 4010.
    EXPECT_EQ(names.codes, std::vector<int>{4010});
    EXPECT_EQ(fields.m_CurMapNameNum, 4010);

    // Armed again on the same field: the code already announced raises nothing.
    fields.SetAnotherField(1);
    // The delay armed by SetAnotherField runs out within this frame. The weather ids stay the
    // same, and the list of codes does not grow because 4010 is already the current one.
    world.Update(0.1f);
    EXPECT_EQ(fields.m_pWeatherHandler->GetWeatherIds(), (std::array<std::int32_t, 5>{7, 8, 9, 10, 11}));
    EXPECT_EQ(names.codes, std::vector<int>{4010});
}

TEST_F(WorldEnvironmentTest, TheWeatherLevelOptionRefreshesTheWorldsWeather)
{
    CQelPLOptionManager& options = *CQelPLOptionManager::g_pOptionManager;
    options.SetWeatherLevel(1); // no world yet: nothing to refresh
    CQelWorldFieldManager& fields = CreateWorld();
    // Levels above 2 are brought down to 2, and the weather handler receives the limited value.
    options.SetWeatherLevel(7);
    EXPECT_EQ(options.GetWeatherLevel(), 2u);
    EXPECT_EQ(fields.m_pWeatherHandler->GetWeatherLevel(), 2u);
    options.SetWeatherLevel(0);
    EXPECT_EQ(fields.m_pWeatherHandler->GetWeatherLevel(), 0u);
    // The option reaches the weather through the scene. Removing the world does not destroy it, so
    // its handler can still be read and keeps level 0.
    scene.RemovePLEntity(&world);
    options.SetWeatherLevel(1);
    EXPECT_EQ(fields.m_pWeatherHandler->GetWeatherLevel(), 0u) << "the scene has no world";
}

TEST_F(WorldEnvironmentTest, BloomDjinnSkyAndPlanetsThroughTheScene)
{
    // Before a world is created the entity answers with 2.4, the same factor a new world starts
    // with below.
    EXPECT_EQ(world.GetMonoFactor(), 2.4f) << "no field manager";
    CQelWorldFieldManager& fields = CreateWorld();
    EXPECT_EQ(scene.GetActiveBloomFactor(), 2.4f);
    // 1 starts the fade in and 0 the fade out. The first call goes through the world entity, the
    // second straight to the field manager, and both reach the same sky.
    world.OnDjinnSkyAppearence(1);
    auto* djinn = dynamic_cast<CQelPLSkyDjinn*>(fields.m_pDjinnSkyEntity);
    ASSERT_NE(djinn, nullptr);
    EXPECT_EQ(djinn->GetFade(), CQelPLSkyDjinn::FADE_IN);
    EXPECT_TRUE(fields.OnDjinnSkyAppearence(0));
    EXPECT_EQ(djinn->GetFade(), CQelPLSkyDjinn::FADE_OUT);
    // The scene passes the visibility on to the planet handler of the world it holds.
    scene.SetVisiblePlanet(0);
    EXPECT_EQ(fields.m_pPlanetHandler->IsVisible(), 0);
    scene.SetVisiblePlanet(1);
    EXPECT_EQ(fields.m_pPlanetHandler->IsVisible(), 1);
    scene.DeleteEntity(fields.m_pDjinnSkyEntity);
    // The pointer is cleared by hand after the delete, since the field manager would otherwise go
    // on using a sky that is gone.
    fields.m_pDjinnSkyEntity = nullptr;
    EXPECT_FALSE(fields.OnDjinnSkyAppearence(1)) << "no djinn sky";
}

// A weather controller whose particle events can be fired by hand.
class CFiringWeather : public CQelPLWeatherController
{
public:
    using CQelPLWeatherController::SendParticleEvent;
};

// The bloom follows the field: a value that agrees to a tenth starts no
// blend, another is reached over a second; lightning from the weather drops
// it to nothing and lets it climb back over two seconds.
TEST_F(WorldEnvironmentTest, TheBloomBlendsToTheNewFieldAndFlashesWithLightning)
{
    CQelWorldFieldManager& fields = CreateWorld();
    ASSERT_NE(dynamic_cast<CQelPLBloom*>(fields.m_pBloomEntity), nullptr);
    // Read through the scene, so the way from the scene over the world to the bloom entity is
    // covered too.
    auto factor = [&] { return scene.GetActiveBloomFactor(); };
    // Stands in for walking into a field with this bloom value. The property lives only as long as
    // the call, so the bloom has to take its value during it.
    auto enter = [&](float mono) {
        sQEL_FIELD_PROP prop = sQEL_FIELD_PROP::Defaults(1024, true);
        prop.m_fMonoFactor = mono;
        CQelPLEventGenerator::IsAnotherFieldChanged(&prop);
    };
    // Runs the bloom alone, without the world or the scene. The global elapsed time is set to the
    // same step as the argument.
    auto frames = [&](int count, float dt) {
        g_SetElapsedTime(dt);
        for (int i = 0; i < count; ++i)
            fields.m_pBloomEntity->Update(dt);
    };
    enter(2.45f);
    // Twenty frames are two seconds, twice the length of a blend, so a blend started by mistake
    // would be finished and visible.
    frames(20, 0.1f);
    EXPECT_FLOAT_EQ(factor(), 2.4f) << "both are 24 tenths";
    enter(2.5f);
    // Half a second of a one second blend from 2.4 to 2.5 gives 2.45.
    frames(5, 0.1f);
    EXPECT_NEAR(factor(), 2.45f, 1e-4f) << "half way";
    // Now 1.1 s in all, past the end of the blend: the factor must stop at the target and not
    // overshoot.
    frames(6, 0.1f);
    EXPECT_FLOAT_EQ(factor(), 2.5f);

    CFiringWeather weather;
    weather.SendParticleEvent(nullptr, 3);
    frames(1, 0.1f);
    EXPECT_FLOAT_EQ(factor(), 2.5f) << "not a lightning event";
    // Event 1 is the number the weather property gives to the lightning keyword.
    weather.SendParticleEvent(nullptr, 1);
    frames(1, 0.1f);
    // The climb starts from zero: 0.1 s of 2 s is a twentieth of 2.5, which is 0.125.
    EXPECT_NEAR(factor(), 0.1f / 2.0f * 2.5f, 1e-4f);
    frames(10, 0.1f);
    // After 1.1 s the factor is 0.55 * 2.5 = 1.375.
    EXPECT_NEAR(factor(), 1.1f / 2.0f * 2.5f, 1e-4f) << "climbing back";
    frames(10, 0.1f);
    EXPECT_FLOAT_EQ(factor(), 2.5f) << "back two seconds after the strike";
}

// A quad whose test says what the case needs, announced by hand.
class CTestOccluder : public CQelPLOccluder_Quad
{
public:
    // The sphere is ignored; the answer is whatever the test has put into hides.
    int OccluderTestSphere(const RwSphere*) const override { return hides; }
    void Announce(CQelOccluderManager* pManager)
    {
        // The quad is marked runable here because these tests do not run its own update.
        m_bRunable = 1;
        pManager->AddOccluderVisiblity(this);
    }
    // 1 hides everything it is asked about, 0 hides nothing.
    int hides = 1;
};

// The quad is registered once for the whole test but has to be announced anew in each frame, which
// Frame does. Time reaches the proxies through the manager's Update.
class OccluderProxyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CQelOccluderManager::CreateInstance();
        manager = CQelOccluderManager::GetInstance();
        manager->Create();
        manager->RegisterOccluder(&quad);
    }
    void TearDown() override
    {
        manager->Destroy();
        CQelOccluderManager::DestroyInstance();
    }
    // One frame: the list emptied, the quad announced again.
    void Frame(float fElapsed)
    {
        // The order matters: Update empties the list, so a quad announced before it would be lost
        // for the frame.
        manager->Update(fElapsed);
        quad.Announce(manager);
    }
    // The last argument of a proxy's query is a slot, whereas the manager's own query takes the
    // number of spheres there.
    int Query(COccluderProxy& proxy, unsigned int slot = 0, unsigned int kinds = 2)
    {
        return proxy.OccluderQuery(0, kinds, &sphere, slot);
    }
    CQelOccluderManager* manager = nullptr;
    RwSphere sphere{{0, 0, 0}, 1};
    CTestOccluder quad;
};

TEST_F(OccluderProxyTest, AVisibleSlotSearchesOncePerIntervalAndAHiddenOneRetestsEachFrame)
{
    COccluderProxy proxy;
    // Two slots, searched at intervals of 0.5 s.
    proxy.CreateOccluderProxy(0.5f, 2);
    // Slots 0 and 1 exist; asking for slot 2 answers visible instead of reading past the end.
    EXPECT_EQ(Query(proxy, 2), 0) << "slot equal to the count";
    // Three frames of 0.2 s: the interval is not over at 0.4 s, and at 0.6 s the slot searches and
    // finds the quad.
    Frame(0.2f);
    EXPECT_EQ(Query(proxy), 0) << "the first interval has not run out";
    Frame(0.2f);
    EXPECT_EQ(Query(proxy), 0);
    Frame(0.2f);
    ASSERT_EQ(Query(proxy), 1) << "searched: hidden";
    // The pair is recorded on both sides: the slot points to the occluder, and the manager counts
    // the slot among those the quad hides.
    EXPECT_EQ(proxy.m_pSlots[0].pOccluder, &quad);
    EXPECT_EQ(proxy.m_pSlots[0].iResult, COccluderProxy::kOccluded);
    EXPECT_EQ(manager->GetHiddenCount(&quad), 1u);
    quad.hides = 0;
    // 0.02 s is far below the interval, so a visible answer here can only come from testing the
    // remembered occluder again.
    Frame(0.02f);
    EXPECT_EQ(Query(proxy), 0) << "a hidden slot is tested again the next frame";
    EXPECT_EQ(proxy.m_pSlots[0].iResult, 0);
    EXPECT_EQ(manager->GetHiddenCount(&quad), 0u);
    quad.hides = 1;
    // After being hidden the slot waits twice 0.5 s. At 0.5 s it is still too early, and the next
    // frame brings the wait to 1.1 s.
    Frame(0.5f);
    EXPECT_EQ(Query(proxy), 0) << "two intervals before the next search";
    Frame(0.6f);
    EXPECT_EQ(Query(proxy), 1);
    // Slot 1 asks with kind 8, which the quad's initial flags do not cover, although its sphere
    // test would say hidden.
    EXPECT_EQ(Query(proxy, 1, 8), 0) << "characters are no kind the quad hides yet";
    // With the flags at 0 no kind is left out any more, so the same question succeeds after the
    // next interval.
    quad.SetOccluderFuncFlag(0);
    Frame(0.6f);
    EXPECT_EQ(Query(proxy, 1, 8), 1) << "a loaded occluder hides every kind";
    // Both slots were hidden by the quad, and both pairs must go.
    proxy.DestroyOccluderProxy();
    EXPECT_EQ(manager->GetHiddenCount(&quad), 0u) << "a proxy going away takes its pairs";
}

TEST_F(OccluderProxyTest, WithoutAnAnnouncementNothingIsHidden)
{
    // The interval of a proxy that was not created is the largest float, and it has no slots to
    // answer from.
    COccluderProxy none;
    EXPECT_EQ(none.m_fInterval, FLT_MAX);
    EXPECT_EQ(Query(none), 0) << "never created";
    COccluderProxy proxy;
    proxy.CreateOccluderProxy(0.1f, 1);
    // 0.2 s is longer than the interval of 0.1 s, so the search does run; it finds an empty list.
    manager->Update(0.2f);
    EXPECT_EQ(Query(proxy), 0) << "registered but not announced this frame";
    EXPECT_EQ(manager->OccluderQuery(0, 2, &sphere, 1), 0);
    quad.Announce(manager);
    // The manager's query covers a group of spheres and says hidden when each of them is.
    RwSphere two[2] = {sphere, sphere};
    EXPECT_EQ(manager->OccluderQuery(0, 2, two, 2), 1) << "every item hidden";
    // The quad is still announced, so the change in the answer comes from the switch alone.
    manager->SetEnable(0);
    EXPECT_EQ(manager->OccluderQuery(0, 2, two, 2), 0) << "switched off";
}

TEST_F(OccluderProxyTest, UnregisteringForgetsTheOccluderOnBothSides)
{
    COccluderProxy a, b;
    a.CreateOccluderProxy(0.1f, 1);
    b.CreateOccluderProxy(0.1f, 1);
    // One frame of 0.2 s runs out the interval of both proxies at once.
    Frame(0.2f);
    ASSERT_EQ(Query(a), 1);
    ASSERT_EQ(Query(b), 1);
    // Takes out the pair of this one proxy. The quad hid two slots before, and b's must remain.
    manager->UnRegisterProxyInOccluder(&a);
    EXPECT_EQ(a.m_pSlots[0].pOccluder, nullptr);
    EXPECT_EQ(manager->GetHiddenCount(&quad), 1u);
    // Works from the other end: the occluder goes, and the slot of b that still pointed to it is
    // cleared.
    manager->UnRegisterOccluder(&quad);
    EXPECT_EQ(manager->GetOccluderCount(), 0u);
    EXPECT_EQ(b.m_pSlots[0].pOccluder, nullptr);
    EXPECT_EQ(b.m_pSlots[0].iResult, 0) << "back to untested";
    manager->Update(0.2f);
    EXPECT_EQ(Query(b), 0) << "the occluder gone, the proxy is not hidden";
    b.DestroyOccluderProxy();
    a.DestroyOccluderProxy();
}

// A proxy that goes while an occluder hides it leaves that occluder: nothing keeps a pointer to it.
TEST_F(OccluderProxyTest, AProxyThatGoesLeavesTheOccludersThatHideIt)
{
    {
        // The proxy lives in a block of its own and is not destroyed by hand, so its destructor
        // has to take the pair away.
        COccluderProxy gone;
        gone.CreateOccluderProxy(0.1f, 1);
        Frame(0.2f);
        ASSERT_EQ(Query(gone), 1);
        ASSERT_EQ(manager->GetHiddenCount(&quad), 1u);
    }
    EXPECT_EQ(manager->GetHiddenCount(&quad), 0u) << "the occluder forgot the proxy with it";
}

// A quad in the plane z = 10, its front towards an eye at the origin.
void testQuad(CQelPLOccluder_Quad& quad, std::uint32_t planeType)
{
    // Corners around the quad's own centre, in order: bottom left, top left, top right, bottom
    // right. The edges are told apart by this order, so shuffling it would change which one counts
    // as the bottom.
    const RwV3d corners[4] = {{-5, -5, 0}, {-5, 5, 0}, {5, 5, 0}, {5, -5, 0}};
    for (int i = 0; i < 4; ++i)
        quad.SetVertexOriginal(i, corners[i]);
    quad.SetOccluderPlaneType(planeType);
    const RwV3d at{0, 0, 10};
    // Moves the corners from z = 0 to z = 10 and brings the bounding sphere along; no Update is
    // needed for that.
    quad.SetPosition(&at);
}

TEST(OccluderQuadTest, AQuadHidesWhatLiesWhollyBehindItInsideItsSideAndTopEdgesOrBelowIt)
{
    CQelPLOccluder_Quad oneSided, twoSided, portal;
    testQuad(oneSided, 0);
    testQuad(twoSided, 1);
    testQuad(portal, 0);
    // A portal turns the edges round: it hides what lies outside the opening and lets through what
    // is seen in it.
    portal.SetOccluderFuncFlag(CQelPLOccluder_Base::kFuncPortal, 1);
    EXPECT_NEAR(oneSided.GetBoundingSphere()->center.z, 10.0f, 1e-5f);
    // Half the diagonal of a 10 x 10 square: the root of 200, halved, about 7.07.
    EXPECT_NEAR(oneSided.GetBoundingSphere()->radius, std::sqrt(200.0f) / 2.0f, 1e-4f);
    // Two eye points, each paired with a viewing direction: front looks along +z, back looks along
    // -z from z = 40.
    const RwV3d front{0, 0, 0}, back{0, 0, 40}, ahead{0, 0, 1}, behind{0, 0, -1};
    // Seen from the origin, the 5 unit half width at z = 10 has grown to 15 at z = 30. A sphere of
    // radius 20 sticks out there, and one of radius 1 at x = 20 lies wholly beside it. The bottom
    // edge sets no limit, so the sphere at y = -20 is hidden while the one at y = 20 is not.
    const struct {
        const char* name;
        RwSphere sphere;
        RwV3d eye, at;
        int oneSided, twoSided, portal;
    } cases[] = {
        {"behind, small", {{0, 0, 30}, 1}, front, ahead, 1, 1, 0},
        {"straddling the quad plane", {{0, 0, 10}, 0.5f}, front, ahead, 0, 0, 0},
        {"wholly in front", {{0, 0, 5}, 1}, front, ahead, 0, 0, 0},
        {"too big for the opening", {{0, 0, 30}, 20}, front, ahead, 0, 0, 0},
        {"beside the quad", {{20, 0, 30}, 1}, front, ahead, 0, 0, 1},
        {"below the bottom edge", {{0, -20, 30}, 1}, front, ahead, 1, 1, 1},
        {"above the top edge", {{0, 20, 30}, 1}, front, ahead, 0, 0, 1},
        {"seen from behind", {{0, 0, 0}, 0.5f}, back, behind, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The planes depend on the eye, so they are rebuilt for each case before any test is made.
        for (CQelPLOccluder_Quad* q : {&oneSided, &twoSided, &portal})
            q->UpdatePlanes(c.eye, c.at);
        EXPECT_EQ(oneSided.OccluderTestSphere(&c.sphere), c.oneSided);
        EXPECT_EQ(twoSided.OccluderTestSphere(&c.sphere), c.twoSided);
        EXPECT_EQ(portal.OccluderTestSphere(&c.sphere), c.portal);
    }
    // The last case left the planes set for an eye behind the quad; the boxes below need the eye
    // at the origin again.
    oneSided.UpdatePlanes(front, ahead);
    // A box is given by its upper corner, then its lower one. The second box spans z from 9 to 11
    // and so cuts the quad's plane.
    const RwBBox boxBehind{{1, 1, 31}, {-1, -1, 29}}, boxAcross{{1, 1, 11}, {-1, -1, 9}}, flat{{1, 1, 30}, {1, 1, 30}};
    EXPECT_EQ(oneSided.OccluderTestBox(&boxBehind), 1);
    EXPECT_EQ(oneSided.OccluderTestBox(&boxAcross), 0);
    EXPECT_EQ(oneSided.OccluderTestBox(&flat), 0) << "a box of no size";
    // The same heights as the spheres above: around -20, under the lower edge, and around 20, over
    // the top edge.
    const RwBBox boxBelow{{1, -19, 31}, {-1, -21, 29}}, boxAbove{{1, 21, 31}, {-1, 19, 29}};
    EXPECT_EQ(oneSided.OccluderTestBox(&boxBelow), 1) << "below the lower edge counts as behind the quad";
    EXPECT_EQ(oneSided.OccluderTestBox(&boxAbove), 0);
    // The quad reaching down through the ground: a line under it still crosses.
    const RwV3d from{0, -100, -10}, to{0, -100, 30}, over{0, 100, 30};
    EXPECT_EQ(oneSided.PVSTest(&from, &to), 1);
    // This line crosses z = 10 at a height of about 33, far above the top edge at 5.
    EXPECT_EQ(oneSided.PVSTest(&front, &over), 0);
}

TEST(OccluderQuadTest, ATriggerNameWaitsForItsObject)
{
    CQelPLOccluder_Quad quad;
    // The trigger fires on an equal name only. An empty trigger name does not fire, whether a name
    // or none is entered.
    const struct {
        const char* trigger;
        const char* entered;
        int runable;
    } cases[] = {
        {"house", "house", 1}, {"house", "cave", 0}, {"house", nullptr, 0}, {"", "house", 0}, {"", nullptr, 0},
    };
    for (const auto& c : cases) {
        // Setting the name also takes back the runable state, so the result of the case before
        // does not carry over to the same quad.
        quad.SetTriggerName(c.trigger);
        EXPECT_EQ(quad.IsTriggerRunable(), 0) << "a new name waits again";
        quad.RunableTrigger(c.entered);
        EXPECT_EQ(quad.IsTriggerRunable(), c.runable) << c.trigger << " / " << (c.entered ? c.entered : "none");
    }
    quad.SetTriggerName(std::string(200, 'a').c_str());
    // Longer names are cut to 127 characters.
    EXPECT_EQ(quad.GetTriggerName().size(), 127u);
}

TEST_F(OccluderProxyTest, AnUnloadedSectorHasNoSlots)
{
    CQelWorldSector sector;
    // The sector has a proxy of its own and answers queries through it, with the same intervals as
    // above.
    sector.CreateOccluderProxy(0.1f, 1);
    Frame(0.2f);
    ASSERT_EQ(sector.OccluderQuery(0, 2, &sphere, 0), 1);
    // Unloading drops the slots. The quad is still announced and still hides, so the answer 0 that
    // follows is due to the missing slot.
    sector.MaterialDestructor(0);
    EXPECT_EQ(sector.m_uiSlotNum, 0u);
    EXPECT_EQ(sector.OccluderQuery(0, 2, &sphere, 0), 0);
}

} // namespace

// The place's weather: one entity per weather id at the option's level,
// shown and hidden whole, and retired entities go once faded and empty.
TEST_F(WorldEnvironmentTest, ThePlacesWeatherIsMadeFadedAndDropped)
{
    CQelPLPropertyContainer container;
    auto* rain = new CQelPLWeatherProperty;
    {
        // One emitter with index 7, the number the field's weather ids refer to. Its texture and
        // global sound are blanked.
        const std::string xml = vyr_property::CPropertyWriter::WeatherXml("sound\\weather\\", "texture\\weather\\", [] {
            vyr_property::CPropertyWriter::WeatherEmitter emitter;
            emitter.index = 7;
            emitter.Set("particle", "texture", "");
            emitter.Set("sound", "global_sound", "");
            return std::vector<vyr_property::CPropertyWriter::WeatherEmitter>{emitter};
        }());
        CQelXMLDoc doc;
        doc.Create();
        ASSERT_TRUE(doc.LoadXML(xml.c_str()));
        ASSERT_TRUE(VyrXmlForEachNode(doc.SelectNodeList("/weather_property/weather"),
                                      [&](IXMLDOMNode* node) { return rain->Load(&doc, node) == 1; }));
    }
    rain->SetName("PLWeather_0");
    ASSERT_EQ(container.AddProp(PLENTITY_WEATHER, rain), 1);

    sQEL_FIELD_PROP prop = sQEL_FIELD_PROP::Defaults(1024, true);
    // -1 is an empty place. The three others give three entities: two for emitter 7 and one for id
    // 3, which the property does not have.
    const std::int32_t weather[5] = {7, -1, 7, 3, -1};
    std::memcpy(prop.m_aiWeatherId, weather, sizeof weather);
    ASSERT_TRUE(FieldPropertyWriter::Write(FieldPropertyWriter::PathOf(tmp.Path(), kStartField), prop, 1024));
    CQelWorldFieldManager& fields = CreateWorld();
    world.Update(0.1f);
    // The second update is needed: the first loads the window and arms the delay, and this one
    // raises the field message that makes the weather.
    world.Update(0.1f);
    // This name hides the fixture's event handler for the rest of the test.
    CQelPLWeatherHandler& handler = *fields.m_pWeatherHandler;
    ASSERT_EQ(handler.GetCurrent().size(), 3u) << "one entity per id, a repeated one and one without an emitter too";
    CQelPLWeather* first = handler.GetCurrent()[0];
    EXPECT_EQ(first->GetFadeState(), CQelPLWeather::FADE_IN);
    EXPECT_NE(first->GetWeatherEmitter(), nullptr);
    EXPECT_EQ(handler.GetCurrent()[2]->GetWeatherEmitter(), nullptr) << "emitter 3 is not in the file";
    // 0.005 s is half of the 0.01 s fade.
    first->Update(0.005f);
    EXPECT_FLOAT_EQ(first->GetFadeWeight(), 0.5f) << "the first load fades in 0.01 s";
    first->Update(0.01f);
    EXPECT_EQ(first->GetFadeState(), CQelPLWeather::FADE_IN_DONE);
    EXPECT_GT(first->GetCountParticle(), 0);

    // A fade-out half way through a fade-in falls from where it stood.
    CQelPLWeather* second = handler.GetCurrent()[1];
    // A fade in over one second stands at 0.3 after 0.3 s. The fade out must start from there, not
    // from 1, so 0.1 s later the weight is 0.2.
    second->SetFadeState(CQelPLWeather::FADE_IN, 1.0f);
    second->Update(0.3f);
    second->SetFadeState(CQelPLWeather::FADE_OUT, 1.0f);
    second->Update(0.1f);
    EXPECT_NEAR(second->GetFadeWeight(), 0.2f, 1e-5f);

    // Hiding empties the current list, so the pointers first and second are not used below this
    // line. Hiding a second time must change nothing.
    handler.SetVisible(0);
    EXPECT_TRUE(handler.GetCurrent().empty());
    handler.SetVisible(0);
    EXPECT_EQ(handler.GetVisible(), 0);
    handler.SetVisible(1);
    ASSERT_EQ(handler.GetCurrent().size(), 3u) << "rebuilt from the camera's place";
    for (CQelPLWeather* shown : handler.GetCurrent())
        shown->Update(0.02f);

    // Retired: kept while particles fall, dropped once faded and empty.
    CQelPLWeather* retired = handler.GetCurrent()[2];
    retired->SetFadeState(CQelPLWeather::FADE_OUT, 0.0f);
    retired->Update(0.1f);
    EXPECT_EQ(retired->GetFadeState(), CQelPLWeather::FADE_OUT_DONE);
    const std::int32_t none[5] = {-1, -1, -1, -1, -1};
    std::memcpy(prop.m_aiWeatherId, none, sizeof none);
    // The message is handed straight to the weather handler, without the delay or the other
    // listeners.
    RWS::CMsg change(NPEI_IS_ANOTHER_FIELD_CHANGED, &prop);
    handler.HandleEvents(change);
    EXPECT_TRUE(handler.GetCurrent().empty()) << "a place without weather makes none";
    // All three move from the current list to the fading one, including the one that had already
    // finished its fade.
    EXPECT_EQ(handler.GetFading().size(), 3u);
    for (CQelPLWeather* fading : handler.GetFading())
        fading->Update(0.1f);
    // The handler's update is what removes finished entities. The entities are stepped by hand
    // above it, because this test does not run the scene.
    handler.Update(0.1f);
    ASSERT_EQ(handler.GetFading().size(), 2u) << "the emitters' particles are still falling";
    // Forty frames of 0.1 s give the remaining particles four seconds to fall.
    for (int frame = 0; frame < 40; ++frame) {
        for (CQelPLWeather* fading : handler.GetFading())
            fading->Update(0.1f);
        // Kept outside the inner loop, since it may take entities out of the list that loop walks
        // over.
        handler.Update(0.1f);
    }
    EXPECT_TRUE(handler.GetFading().empty());
    // Both weather lists are empty by now, so no entity is left that draws on the property.
    container.Destroy();
}

// A map editor's click picks a quad occluder: its face from either side, a corner the ray passes within
// a unit of, and nothing beside it.
TEST(OccluderPick, TheClicksRayPicksTheQuadAndTheCornerItPassesBy)
{
    FigureWorld world;
    VYR_SKIP_UNLESS_INSTALLED(world.Started(), "the engine's device driver is not built");
    // A bare camera with a frame at the origin and a 64 x 64 raster, so pixel (32, 32) is the
    // middle of the view.
    RwCamera* camera = RwCameraCreate();
    RwCameraSetFrame(camera, RwFrameCreate());
    camera->frameBuffer = RwRasterCreate(64, 64, 0, rwRASTERTYPECAMERA);
    RwCameraSetFarClipPlane(camera, 300.0f);
    // Pick is given neither camera nor click; it takes both from globals, which is why they are
    // set here and put back at the end.
    CQelPLGlobal::SetActiveCamera(camera);
    const SQelScreenPos savedClick = *g_Mouse.GetPosClicked();
    CQelPLOccluder_Quad quad;
    const RwV3d corners[4] = {{-5, -5, 0}, {-5, 5, 0}, {5, 5, 0}, {5, -5, 0}};
    for (int i = 0; i < 4; ++i)
        quad.SetVertexOriginal(i, corners[i]);
    quad.SetOccluderPlaneType(CQelPLOccluder_Base::kTwoSided);
    // The centre's ray runs along the view; the corner's is found by projecting it.
    const struct {
        const char* name;
        RwV3d quadAt;
        int x, y;
        // Decides whether Pick is asked for a corner or gets a null pointer in its place.
        bool askCorner;
        int picked;
        // -1 means that no corner is near. It is also the starting value, so it holds when no
        // corner was asked for.
        int corner;
    } cases[] = {
        {"the face ahead", {0, 0, 20}, 32, 32, false, 1, -1},
        {"the face ahead, no corner near", {0, 0, 20}, 32, 32, true, 1, -1},
        {"beside the quad", {200, 0, 20}, 32, 32, true, 0, -1},
        {"behind the camera", {0, 0, -20}, 32, 32, true, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quad.SetPosition(&c.quadAt);
        // The quad is updated after each move and before the pick, so the pick works with its new
        // place.
        quad.Update(0.016f);
        *g_Mouse.GetPosClicked() = SQelScreenPos{c.x, c.y};
        float dist = -1.0f;
        int corner = -1;
        EXPECT_EQ(quad.Pick(&dist, c.askCorner ? &corner : nullptr), c.picked);
        EXPECT_EQ(corner, c.corner);
        if (c.picked) {
            EXPECT_GT(dist, 0.0f);
        }
    }
    // A click on the corner's own pixel: the ray passes through it.
    const RwV3d at{0, 0, 20};
    quad.SetPosition(&at);
    quad.Update(0.016f);
    // Corner 2 in world space, (5, 5) moved out to z = 20. It is read after the update that moves
    // it.
    const RwV3d corner2 = quad.GetVertices()[2];
    int nearCorner = 0;
    // The pixel of the corner is not computed; all 64 x 64 are tried, and those whose ray passes
    // close by are kept.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            *g_Mouse.GetPosClicked() = SQelScreenPos{x, y};
            RwLine ray{};
            const RwV2d pixel{static_cast<float>(x), static_cast<float>(y)};
            RwCameraCalcPixelRay(camera, &ray, &pixel);
            // How far along the ray it meets the corner's z plane, as a fraction from start to
            // end. The next two lines give the distance from the corner in that plane.
            const float t = (corner2.z - ray.start.z) / (ray.end.z - ray.start.z);
            const float px = ray.start.x + (ray.end.x - ray.start.x) * t - corner2.x;
            const float py = ray.start.y + (ray.end.y - ray.start.y) * t - corner2.y;
            // 0.25 is half a unit squared. That is well inside the one unit a corner is picked at,
            // so each ray kept here has to report the corner.
            if (px * px + py * py > 0.25f)
                continue;
            ++nearCorner;
            float dist = -1.0f;
            int corner = -1;
            // A ray kept here may pass just outside the face and must still pick the quad by its
            // corner.
            EXPECT_EQ(quad.Pick(&dist, &corner), 1);
            EXPECT_EQ(corner, 2) << x << "," << y;
        }
    // Without this the loop could skip each pixel and the test would pass having checked nothing.
    EXPECT_GT(nearCorner, 0);
    *g_Mouse.GetPosClicked() = savedClick;
    // The global must let go of the camera before it is destroyed.
    CQelPLGlobal::SetActiveCamera(nullptr);
    // The frame is fetched while still attached, because destroying the camera does not free it.
    // It is detached first and destroyed last.
    RwFrame* frame = RwCameraGetFrame(camera);
    RwRasterDestroy(camera->frameBuffer);
    RwCameraSetFrame(camera, nullptr);
    RwCameraDestroy(camera);
    RwFrameDestroy(frame);
}
