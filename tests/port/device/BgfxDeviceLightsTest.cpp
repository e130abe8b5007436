// The engine's lights on the device: record slots kept per light, the commit
// of at most eight device lights, the ambient sum, and local-light records.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/RpLight.h"
#include "engine/RpWorld.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "port/device/BgfxD3D9Lights.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxDevice.h"
#include "port/device/BgfxDeviceLights.h"
#include "port/gpu/rwgpu.h"

namespace {

// Each test runs on an engine opened afresh over the no-op backend, so results are read from the
// GPU layer's shadow state and the light records, not from pixels. Lights made by light() belong
// to m_lights, and TearDown destroys them.
class DeviceLights : public ::testing::Test
{
protected:
    // The plugins are attached between RwEngineInit and RwEngineOpen, and the lights are opened
    // only once the engine has started. A failed ASSERT here makes gtest skip the test body, but
    // TearDown still runs.
    void SetUp() override
    {
        RwBgfxSetBackend(RWGPU_BACKEND_NOOP);
        RwBgfxSetDisplaySize(64, 64);
        ASSERT_NE(RwEngineInit(nullptr, 1, 0x400000), 0);
        ASSERT_TRUE(RpWorldPluginAttach());
        ASSERT_TRUE(_rpD3D9LightPluginAttach());
        RwEngineOpenParams params{nullptr};
        ASSERT_EQ(RwEngineOpen(&params), 1);
        ASSERT_EQ(RwEngineStart(), 1);
        _rwD3D9LightsOpen();
    }
    void TearDown() override
    {
        // The lights and their frames are freed while the engine is still running; the rest is
        // then taken down in the reverse order of SetUp.
        for (auto* l : m_lights)
            destroy(l);
        _rwD3D9LightsClose();
        EXPECT_EQ(RwEngineStop(), 1);
        EXPECT_EQ(RwEngineClose(), 1);
        EXPECT_EQ(RwEngineTerm(), 1);
        _rwDeviceSetEntry(nullptr);
    }
    // Only red varies between lights, so a test can tell from a device record which light landed
    // there. Green stays 0.5 and blue 0.25, and the ambient test counts on that green when it adds
    // two lights.
    RpLight* light(int32_t type, float red = 1.0f)
    {
        RpLight* l = RpLightCreate(type);
        EXPECT_NE(l, nullptr);
        RwRGBAReal c{red, 0.5f, 0.25f, 1.0f};
        RpLightSetColor(l, &c);
        RwFrame* f = RwFrameCreate();
        RpLightSetFrame(l, f);
        m_lights.push_back(l);
        return l;
    }
    // The frame is detached before it is destroyed, so the light is not left pointing at a freed
    // frame. This does not touch m_lights: a test that calls it on listed lights must clear the
    // list itself.
    static void destroy(RpLight* l)
    {
        RwFrame* f = RpLightGetFrame(l);
        RpLightSetFrame(l, nullptr);
        if (f)
            RwFrameDestroy(f);
        RpLightDestroy(l);
    }
    static int enabledLights()
    {
        int n = 0;
        for (const RwGpuLight& l : rwgpuGetShadow()->light)
            n += l.enabled ? 1 : 0;
        return n;
    }
    static DWORD renderState(DWORD s)
    {
        DWORD v = 0;
        RwD3D9GetRenderState(s, &v);
        return v;
    }
    std::vector<RpLight*> m_lights;
};

TEST_F(DeviceLights, TenDirectionalLightsEnableTheFirstEight)
{
    std::vector<RpLight*> global;
    // Red is a tenth of the list position, so record 7 must read 0.7 if the first eight lights are
    // taken in order; lights 8 and 9 are the ones left out.
    for (int i = 0; i < 10; ++i)
        global.push_back(light(LightDirectional, 0.1f * float(i)));
    EXPECT_EQ(BgfxD3D9LightsGlobalEnableFrom(global, LightLightsAtomics), 1);
    _rwD3D9LightsEnable(1, 1);
    EXPECT_EQ(enabledLights(), 8);
    EXPECT_FLOAT_EQ(rwgpuGetShadow()->light[7].diffuse[0], 0.7f) << "world-list order";
    EXPECT_EQ(rwgpuGetShadow()->light[0].type, 3u);
    EXPECT_EQ(renderState(137), 1u);

    // The same lights are committed again through a span of only three, so the five that were on
    // beyond them have to go off.
    EXPECT_EQ(BgfxD3D9LightsGlobalEnableFrom(std::span<RpLight* const>(global.data(), 3), LightLightsAtomics), 1);
    _rwD3D9LightsEnable(1, 1);
    EXPECT_EQ(enabledLights(), 3) << "lights beyond the new count are switched off";
    EXPECT_EQ(BgfxLightDataOf(global[2])->index, 2) << "a light keeps its record slot";
}

TEST_F(DeviceLights, AmbientLightsSumAndAnEmptyListClearsTheAmbient)
{
    std::vector<RpLight*> global = {light(LightAmbient, 0.25f), light(LightAmbient, 0.5f)};
    EXPECT_EQ(BgfxD3D9LightsGlobalEnableFrom(global, LightLightsWorld), 1);
    // Red adds up to 0.25 + 0.5 = 0.75; green is 0.5 in both lights and adds up to 1.0.
    EXPECT_FLOAT_EQ(AmbientSaturated[0], 0.75f);
    EXPECT_FLOAT_EQ(AmbientSaturated[1], 1.0f);
    _rwD3D9LightsEnable(1, -1);
    EXPECT_EQ(enabledLights(), 0);
    EXPECT_EQ(renderState(137), 1u) << "lighting on with the ambient alone";

    // A junk ambient value goes in first, so the zero read back can only come from committing the
    // empty list.
    RwD3D9SetRenderState(139, 0x12345678);
    EXPECT_EQ(BgfxD3D9LightsGlobalEnableFrom({}, LightLightsWorld), 0);
    EXPECT_EQ(renderState(139), 0u);
    // One light has no flags and the other only the atomics bit, so neither matches the world
    // mask. The list is not empty, yet the result is 0, as for an empty one.
    global[0]->object.object.objectFlags = 0;
    global[1]->object.object.objectFlags = LightLightsAtomics;
    EXPECT_EQ(BgfxD3D9LightsGlobalEnableFrom(global, LightLightsWorld), 0) << "no light shares the mask";
    _rwD3D9LightsEnable(0, -1);
    EXPECT_EQ(renderState(137), 0u);
}

TEST_F(DeviceLights, LocalLightsByKind)
{
    RpLight* point = light(LightPoint);
    // With no radius the light is turned down; the same call succeeds below once the radius is 4.
    EXPECT_EQ(_rwD3D9LightLocalEnable(point), 0) << "radius 0";
    RpLightSetRadius(point, 4.0f);
    RwV3d at{1, 2, 3};
    RwFrameTranslate(RpLightGetFrame(point), &at, 0);
    EXPECT_EQ(_rwD3D9LightLocalEnable(point), 1);
    const D3DLIGHT9* r = BgfxDeviceLightRecord(BgfxLightDataOf(point)->index);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Type, 1u);
    EXPECT_EQ(r->Position[2], 3.0f);
    EXPECT_EQ(r->Range, 4.0f);
    EXPECT_EQ(r->Attenuation0, 1.0f);
    // The quadratic term here is 5 over the radius squared: 5 / (4 * 4) = 5/16.
    EXPECT_FLOAT_EQ(r->Attenuation2, 5.0f / 16.0f);

    // The cone is a half angle and phi the full one, so 0.5 gives 1.0. A hard spot of 0.5 has
    // theta equal to phi, while a soft spot has theta 0. At 1.6 theta is expected just under phi,
    // and the tolerance of 1e-4 is tight enough to tell 3.199 from 3.2.
    const struct {
        int32_t type;
        float cone;
        float phi, theta;
    } spots[] = {{LightSpot, 1.6f, 3.2f, 3.199f}, {LightSpot, 0.5f, 1.0f, 1.0f}, {LightSoftSpot, 0.5f, 1.0f, 0.0f}};
    for (const auto& s : spots) {
        RpLight* l = light(s.type);
        RpLightSetRadius(l, 2.0f);
        // The engine's setter stops at a right angle; a streamed light may hold more.
        l->minusCosAngle = float(-std::cos(double(s.cone)));
        ASSERT_EQ(_rwD3D9LightLocalEnable(l), 1);
        const D3DLIGHT9* rec = BgfxDeviceLightRecord(BgfxLightDataOf(l)->index);
        EXPECT_EQ(rec->Type, 2u);
        EXPECT_NEAR(rec->Phi, s.phi, 1e-4f) << s.cone;
        EXPECT_NEAR(rec->Theta, s.theta, 1e-4f) << s.cone;
        EXPECT_EQ(rec->Direction[2], 1.0f) << "the frame's at vector";
    }
    _rwD3D9LightsEnable(1, 1);
    // Local lights add up until the commit: the point light and the three spots make four.
    EXPECT_EQ(enabledLights(), 4);
}

TEST_F(DeviceLights, DestroyingEveryLightResetsTheIndices)
{
    RpLight* a = light(LightDirectional);
    RpLight* b = light(LightDirectional);
    _rwD3D9LightDirectionalEnable(a);
    _rwD3D9LightDirectionalEnable(b);
    EXPECT_EQ(BgfxLightDataOf(b)->index, 1);
    _rwD3D9LightsEnable(1, 1);
    // The lights are destroyed by hand while their records are in use. The list must then be
    // cleared, or TearDown would destroy the same lights again.
    for (auto* l : m_lights)
        destroy(l);
    m_lights.clear();
    RpLight* c = light(LightDirectional);
    _rwD3D9LightDirectionalEnable(c);
    // The earlier lights held indices 0 and 1; with both gone, numbering starts at 0 again instead
    // of going on to 2.
    EXPECT_EQ(BgfxLightDataOf(c)->index, 0);
    _rwD3D9LightsEnable(1, 1);
}

} // namespace
