// The world's light and placed lights: the field's colours and angles fade in
// over three seconds and darken with the night; a placed light sorts by its
// distance to the camera, fades its radius in and out around the manager's
// adds and drops, and tints what stands within its range.
#include <array>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/QelCoreApi.h"
#include "core/RwsEventHandler.h"
#include "core/RwsMsg.h"
#include "engine/RpWorldObject.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "engine/types/RwMatrixRules.h"
#include "presentation/world/environment/QelPLLight.h"
#include "presentation/world/environment/QelPLLightObject.h"
#include "presentation/world/terrain/QelWorldRpLightManager.h"
#include "presentation/core/QelFieldProp.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventHandler.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelWorldParam.h"
#include "tests/presentation/ResourceManagerFixture.h"

namespace {

class WorldLightsTest : public ResourceManagerFixture
{
protected:
    void SetUp() override
    {
        ResourceManagerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        RWS::CEventHandler::Open(0, 0);
        ASSERT_EQ(events.Create(), 1);
        CQelWorldRpLightManager::CreateInstance();
        const RwBBox box{{512.0f, 512.0f, 512.0f}, {-512.0f, -512.0f, -512.0f}};
        world = RpWorldCreate(&box);
        CQelPLGlobal::m_pRpWorld = world;
        camera = RwCameraCreate();
        RwCameraSetFrame(camera, RwFrameCreate());
        CQelPLGlobal::m_RwCamera = camera;
    }
    void TearDown() override
    {
        if (started) {
            CQelWorldRpLightManager::DestroyInstance();
            CQelPLGlobal::m_RwCamera = nullptr;
            RwFrame* frame = RwCameraGetFrame(camera);
            RwCameraSetFrame(camera, nullptr);
            RwFrameDestroy(frame);
            RwCameraDestroy(camera);
            CQelPLGlobal::m_pRpWorld = nullptr;
            RpWorldDestroy(world);
            g_sQelWorldParam.WorldDNEffect = 0;
            g_SetElapsedTime(0.0f);
            events.Destroy();
            RWS::CEventHandler::Close();
        }
        ResourceManagerFixture::TearDown();
    }
    static void Send(CQelPLLight& light, const sQEL_FIELD_PROP& prop)
    {
        RWS::CMsg msg(NPEI_IS_ANOTHER_FIELD_CHANGED);
        msg.pData = const_cast<sQEL_FIELD_PROP*>(&prop);
        light.HandleEvents(msg);
    }
    static void Frame(CQelPLLight& light, float dt)
    {
        g_SetElapsedTime(dt);
        light.Update(dt);
    }
    void PlaceCamera(const RwV3d& at)
    {
        RwMatrixTranslate(RwFrameGetMatrix(RwCameraGetFrame(camera)), &at, CombineReplace);
        RwFrameUpdateObjects(RwCameraGetFrame(camera));
    }
    static std::array<int, 3> Bytes(const RwRGBAReal& c)
    {
        return {static_cast<int>(std::lround(c.red * 255)), static_cast<int>(std::lround(c.green * 255)),
                static_cast<int>(std::lround(c.blue * 255))};
    }
    CQelPLEventHandler events;
    RpWorld* world = nullptr;
    RwCamera* camera = nullptr;
};

TEST_F(WorldLightsTest, TheWorldLightFadesToTheFieldsSettingsInThreeSecondsAndDarkensWithTheNight)
{
    CQelPLLight light;
    ASSERT_EQ(light.Create(nullptr), 1);
    ASSERT_NE(light.GetAmbientLight(), nullptr);
    sQEL_FIELD_PROP prop;
    prop.m_AmbientColor = RwRGBAReal{0.6f, 0.3f, 0.0f, 1.0f};
    prop.m_aDirLightColor[0] = RwRGBAReal{1.0f, 1.0f, 1.0f, 1.0f};
    prop.m_avDirLightAngle[0] = RwV3d{45.0f, 90.0f, 0.0f};
    Send(light, prop);
    Frame(light, 1.5f);
    EXPECT_EQ(Bytes(light.GetAmbientColor()), (std::array<int, 3>{77, 38, 0})) << "half way";
    EXPECT_NEAR(light.GetDirectionalAngle(0).x, 90.0f, 1e-3f) << "from 135 to 45";
    Frame(light, 1.6f);
    EXPECT_EQ(Bytes(light.GetAmbientColor()), (std::array<int, 3>{153, 77, 0}));
    EXPECT_EQ(Bytes(light.GetDirectionalColor(0)), (std::array<int, 3>{255, 255, 255}));
    EXPECT_FLOAT_EQ(light.GetDirectionalAngle(0).y, 90.0f);

    // What differs only in alpha, or by less than a degree, starts nothing.
    prop.m_AmbientColor.alpha = 0.2f;
    prop.m_avDirLightAngle[0].x = 45.3f;
    Send(light, prop);
    Frame(light, 1.0f);
    EXPECT_FLOAT_EQ(light.GetDirectionalAngle(0).x, 45.0f);

    // At the night's level 255 every shown colour is black; at 0 it is the current one.
    g_sQelWorldParam.WorldDNEffect = 0xFFFFFF;
    Frame(light, 0.0f);
    EXPECT_EQ(Bytes(light.GetDisplayedAmbient()), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(Bytes(light.GetDisplayedDirectional(0)), (std::array<int, 3>{0, 0, 0}));
    g_sQelWorldParam.WorldDNEffect = 0;
    Frame(light, 0.0f);
    EXPECT_EQ(Bytes(light.GetDisplayedDirectional(0)), (std::array<int, 3>{255, 255, 255}));

    // A directional light faded to black leaves the engine world at the end of its fade.
    CQelWorldRpLightManager::GetInstance()->Update(0.0f);
    ASSERT_NE(RpLightGetWorld(light.GetDirectionalLight(0)), nullptr);
    prop.m_aDirLightColor[0] = RwRGBAReal{0.0f, 0.0f, 0.0f, 1.0f};
    Send(light, prop);
    Frame(light, 3.1f);
    EXPECT_EQ(RpLightGetWorld(light.GetDirectionalLight(0)), nullptr);
    light.Destroy();
}

TEST_F(WorldLightsTest, APlacedLightSortsByItsDistanceAndFadesItsRadiusAroundTheManagersCalls)
{
    SPLLightObjectCreateParam param;
    const RwV3d at{0.0f, 0.0f, 0.0f};
    param.pPos = &at;
    param.iLightType = LightPoint;
    param.fRadius = 100.0f;
    param.sColor = RwRGBAReal{1.0f, 0.5f, 0.0f, 1.0f};
    param.bRealLight = 1;
    param.bWorldLight = 1;
    CQelPLLightObject lamp;
    ASSERT_EQ(lamp.Create(&param), 1);
    ASSERT_NE(lamp.GetLight(), nullptr);
    CQelWorldRpLightManager& lights = *CQelWorldRpLightManager::GetInstance();

    PlaceCamera(RwV3d{250.0f, 0.0f, 0.0f});
    lamp.OnUpdate(lamp.GetLight(), 0.0f);
    EXPECT_FLOAT_EQ(lamp.GetLightValue(), 250.0f * 250.0f - 100.0f * 100.0f);
    lights.Update(0.0f);
    ASSERT_EQ(RpLightGetWorld(lamp.GetLight()), world) << "asked in, and admitted";
    EXPECT_EQ(lamp.GetFadeState(), CQelPLLightObject::FADE_IN);
    // The radius reaches its full value half a second after the manager adds it.
    struct Step {
        float dt, radius;
    };
    for (const Step& s : {Step{0.25f, 50.0f}, Step{0.2f, 90.0f}, Step{0.1f, 100.0f}}) {
        lamp.OnUpdate(lamp.GetLight(), s.dt);
        EXPECT_NEAR(lamp.GetCurrentRadius(), s.radius, 1e-3f) << s.dt;
    }
    // At the light: its colour; at the rim: the colour coming in.
    RwRGBAReal out{};
    const RwRGBAReal base{0.0f, 0.0f, 1.0f, 1.0f};
    ASSERT_TRUE(lamp.GetWorldLightColorf(&at, &out, const_cast<RwRGBAReal*>(&base)));
    EXPECT_EQ(Bytes(out), (std::array<int, 3>{255, 128, 0}));
    const RwV3d rim{100.0f, 0.0f, 0.0f};
    ASSERT_TRUE(lamp.GetWorldLightColorf(&rim, &out, const_cast<RwRGBAReal*>(&base)));
    EXPECT_EQ(Bytes(out), (std::array<int, 3>{0, 0, 255}));

    // Pushed out: the radius falls to 0 within a quarter second, then it leaves.
    lamp.OnRequestRemoveRpLight(lamp.GetLight());
    lamp.OnUpdate(lamp.GetLight(), 0.125f);
    EXPECT_NEAR(lamp.GetCurrentRadius(), 50.0f, 1e-3f);
    lamp.OnUpdate(lamp.GetLight(), 0.2f);
    EXPECT_FLOAT_EQ(lamp.GetCurrentRadius(), 0.0f);
    EXPECT_EQ(RpLightGetWorld(lamp.GetLight()), nullptr);

    // 300 away or more it is asked to leave the engine world.
    PlaceCamera(RwV3d{0.0f, 0.0f, 300.0f});
    lights.RequestAddRpLight(lamp.GetLight(), &lamp);
    EXPECT_FALSE(lights.m_listRequestRpLight.empty());
    lamp.OnUpdate(lamp.GetLight(), 0.0f);
    EXPECT_TRUE(lights.m_listRequestRpLight.empty());
}

TEST_F(WorldLightsTest, ASpotWeighsByItsAxisAndALightThatIsNotRealLightsNothing)
{
    SPLLightObjectCreateParam param;
    const RwV3d at{0.0f, 0.0f, 0.0f};
    param.pPos = &at;
    param.iLightType = LightSpot;
    param.fRadius = 100.0f;
    param.fConeAngle = 30.0f;
    param.sColor = RwRGBAReal{1.0f, 1.0f, 1.0f, 1.0f};
    param.bRealLight = 1;
    param.bWorldLight = 1;
    CQelPLLightObject spot;
    ASSERT_EQ(spot.Create(&param), 1);
    // With no rotation its axis runs along +z: the camera on it weighs the whole radius.
    PlaceCamera(RwV3d{0.0f, 0.0f, 200.0f});
    spot.OnUpdate(spot.GetLight(), 0.0f);
    EXPECT_NEAR(spot.GetLightValue(), 200.0f * 200.0f - 100.0f * 100.0f, 1.0f);
    // Behind it, beyond its cone: more than its squared distance.
    PlaceCamera(RwV3d{0.0f, 0.0f, -200.0f});
    spot.OnUpdate(spot.GetLight(), 0.0f);
    EXPECT_GT(spot.GetLightValue(), 200.0f * 200.0f);
    RpWorldAddLight(world, spot.GetLight());
    RwRGBAReal out{};
    const RwRGBAReal base{0.0f, 0.0f, 0.0f, 1.0f};
    const RwV3d inside{0.0f, 0.0f, 50.0f}, outside{50.0f, 0.0f, 10.0f};
    EXPECT_TRUE(spot.GetWorldLightColorf(&inside, &out, const_cast<RwRGBAReal*>(&base)));
    EXPECT_FALSE(spot.GetWorldLightColorf(&outside, &out, const_cast<RwRGBAReal*>(&base))) << "outside the cone";
    RpWorldRemoveLight(world, spot.GetLight());

    // A decal flag without a real light gives no decal, lights nothing and tints nothing.
    param.bRealLight = 0;
    param.bDecal = 1;
    CQelPLLightObject prop;
    ASSERT_EQ(prop.Create(&param), 1);
    EXPECT_EQ(prop.IsEnabledDecal(), 0);
    EXPECT_EQ(prop.IsEnabledWorldLight(), 0);
    EXPECT_EQ(prop.GetLight()->object.object.objectFlags, 0);
    EXPECT_EQ(prop.GetDecalFlag(), 1) << "kept for the file";
    prop.OnAddRpLight(prop.GetLight());
    EXPECT_EQ(prop.GetFadeState(), CQelPLLightObject::FADE_NONE);
}

// The roll turns the pitch's axis and its own about the world's z before they are applied: a spot
// pitched down onto -y and rolled a quarter turn about z ends with its axis along x.
TEST_F(WorldLightsTest, APlacedLightsRollTurnsItsAxesAboutTheWorldsZFirst)
{
    struct Case {
        RwV3d rotation; // pitch, yaw, roll
        RwV3d axis;
    };
    for (const Case& c : {Case{{90, 0, 0}, {0, -1, 0}}, Case{{0, 0, 90}, {0, 0, 1}}, Case{{90, 0, 90}, {1, 0, 0}},
                          Case{{0, 90, 0}, {1, 0, 0}}}) {
        SPLLightObjectCreateParam param;
        const RwV3d at{10.0f, 20.0f, 30.0f};
        param.pPos = &at;
        param.iLightType = LightSpot;
        param.fRadius = 100.0f;
        param.fConeAngle = 30.0f;
        param.vRotate = c.rotation;
        param.bRealLight = 1;
        CQelPLLightObject spot;
        ASSERT_EQ(spot.Create(&param), 1);
        const RwMatrix& m = spot.GetMatrix();
        const std::string label = std::to_string(c.rotation.x) + " " + std::to_string(c.rotation.y) + " " +
                                  std::to_string(c.rotation.z);
        EXPECT_NEAR(m.at.x, c.axis.x, 1e-4f) << label;
        EXPECT_NEAR(m.at.y, c.axis.y, 1e-4f) << label;
        EXPECT_NEAR(m.at.z, c.axis.z, 1e-4f) << label;
        EXPECT_NEAR(m.pos.x, 10.0f, 1e-4f) << label;
        EXPECT_NEAR(m.pos.z, 30.0f, 1e-4f) << label;
        spot.Destroy();
    }
}

} // namespace
