// The sky's domes from their model files: the gradient by vertex height and
// its two-second blend, the cloud pairs' three-second cross-fades, the speed
// blends and the angle's wrap, the undelayed switch off and on, the flash of
// lightning; the sphere's at-once switches and the event sky's fades.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "presentation/core/QelPLApiHelpers.h"
#include "core/QelCoreApi.h"
#include "core/RwsEventHandler.h"
#include "core/RwsMsg.h"
#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpMaterial.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "presentation/world/environment/QelPLSky.h"
#include "presentation/world/environment/QelPLSkyDjinn.h"
#include "presentation/world/environment/QelPLSkySphere.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/core/QelFieldProp.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventHandler.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "tests/core/RwsTestSupport.h"
#include "tests/presentation/ResourceManagerFixture.h"
#include "tools/engine/SkyDomeWriter.h"

namespace {

using vyr::tools::SkyDome;
using vyr::tools::SkyDomeWriter;

// Drives the sky classes through field-change messages and frame updates, then reads the result
// from the layers' vertices, materials and texture names. Set-up writes small dome models to disk
// and replaces the texture reader with one that makes textures by name, so that Create runs its
// normal loading path. Time comes from the global elapsed time, half a second a frame unless a
// test changes it, and not from the argument of Update. Send hands over a field's settings, Frames
// lets time pass, and VertexAt and Alpha read what would be drawn. Global callbacks and settings
// are put back after each test.
class SkyTest : public ResourceManagerFixture
{
protected:
    void SetUp() override
    {
        ResourceManagerFixture::SetUp();
        // An assertion or a skip in the base set-up returns only from that function, so it has to
        // be asked about here before going on.
        if (IsSkipped() || HasFatalFailure())
            return;
        RWS::CEventHandler::Open(0, 0);
        ASSERT_EQ(events.Create(), 1);
        // Kept so that the tear-down can restore it, whichever reader a test has installed in the
        // meantime.
        previous = RwTextureGetReadCallBack();
        RwTextureSetReadCallBack(&NamedTexture);
        // The gradient dome with one more ring at a height the gradient does not name.
        SkyDome gradient = SkyDomeWriter::Gradient(100);
        // This ring has its own colour, 9, 9, 9, which must survive the recolouring.
        gradient.rings.insert(gradient.rings.begin() + 2, vyr::tools::SkyRing{100, 90, {9, 9, 9, 255}});
        Write("sky_diffuse", gradient);
        SkyDome clouds = SkyDomeWriter::Gradient(100);
        // The name of the texture the meshes bring with them, told apart from the names a field
        // asks for.
        clouds.texture = "brought";
        // No model is written for the sphere's diffuse dome: the sphere is expected to leave that
        // layer empty without reporting it.
        for (const char* name : {"sky_base", "sky_blended0", "sky_blended1", "sky_blended0T", "sky_blended1T",
                                 "Sphere_sky_base", "Sphere_sky_blended0", "Sphere_sky_blended1"})
            Write(name, clouds);
        g_SetElapsedTime(0.5f);
    }
    void TearDown() override
    {
        // If the base set-up did not get as far as starting, there is nothing of this fixture's to
        // undo.
        if (started) {
            RwTextureSetReadCallBack(previous);
            events.Destroy();
            RWS::CEventHandler::Close();
            g_SetElapsedTime(0.0f);
            CQelPLGlobal::m_bWorldSkyVisible = 1;
        }
        ResourceManagerFixture::TearDown();
    }
    static void Write(const char* name, const SkyDome& dome)
    {
        std::filesystem::create_directories("world/mesh");
        const vyr::tools::Bytes bytes = SkyDomeWriter::Clump(dome);
        std::ofstream(std::string("world/mesh/") + name + ".dff", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Calls the handler directly, so the change has been taken in when this returns. The
    // const_cast is there because the message holds a non-const pointer; prop may be a temporary,
    // which lives until the end of the calling statement.
    static void Send(CQelPLSky& sky, const sQEL_FIELD_PROP& prop, bool undelayed = false)
    {
        RWS::CMsg msg(undelayed ? NPEI_IS_ANOTHER_FIELD_CHANGED_WITHOUT_DELAY : NPEI_IS_ANOTHER_FIELD_CHANGED);
        msg.pData = const_cast<sQEL_FIELD_PROP*>(&prop);
        sky.HandleEvents(msg);
    }
    // A field with the gradient sky and, unless named, no clouds: "null" is the name that stands
    // for none. Names are cut to nine characters and a terminator.
    static sQEL_FIELD_PROP Field(const char* cloud0 = "null", const char* cloud1 = "null")
    {
        sQEL_FIELD_PROP prop;
        prop.m_iBaseSkyMode = 1;
        prop.m_aSkyColor[0] = {200, 100, 0, 255};
        prop.m_aSkyColor[1] = {100, 50, 250, 255};
        prop.m_aSkyColor[2] = {0, 250, 100, 255};
        std::snprintf(prop.m_acBlendedTex[0], 10, "%s", cloud0);
        std::snprintf(prop.m_acBlendedTex[1], 10, "%s", cloud1);
        return prop;
    }
    // Heights are compared exactly, which works because the tests ask for the very values the dome
    // was built with. A height that is not found records a failure and gives zeros, so the checks
    // after it fail as well.
    static RwRGBA VertexAt(const CQelPLSky::sSKY_LAYER* layer, float height)
    {
        const RpGeometry* g = RpAtomicGetGeometry(layer->m_pAtomic);
        for (int i = 0; i < g->numVertices; ++i)
            if (g->morphTarget[0].verts[i].y == height)
                return g->preLitLum[i];
        ADD_FAILURE() << "no vertex at " << height;
        return {};
    }
    // The opacity of a layer is held in the alpha of its material.
    static unsigned char Alpha(const CQelPLSky::sSKY_LAYER* layer)
    {
        return API_PL_AtomicGetMaterial(layer->m_pAtomic)->color.alpha;
    }
    // At the fixture's 0.5 s a frame, two frames are one second.
    static void Frames(CQelPLSky& sky, int n)
    {
        for (int i = 0; i < n; ++i)
            sky.Update(0.0f);
    }
    // A texture named "gone..", or the one named here, is not there; the others load under their names.
    static const char*& Missing()
    {
        // Returned by reference so that a test can assign to it. It outlives the test, so whoever
        // sets a name must set it back to the empty one.
        static const char* name = "";
        return name;
    }
    static RwTexture* GappedTexture(const char* name, const char* folder)
    {
        const bool gone = std::strncmp(name, "gone", 4) == 0 || std::strcmp(name, Missing()) == 0;
        return gone ? nullptr : NamedTexture(name, folder);
    }
    CQelPLEventHandler events;
    RwTextureCallBackRead previous = nullptr;
};

TEST_F(SkyTest, TheGradientColoursTheDomeByHeightAndBlendsOverTwoSeconds)
{
    CQelPLSky sky;
    ASSERT_EQ(sky.Create(nullptr), 1);
    ASSERT_NE(sky.GetDiffuseLayer()->m_pAtomic, nullptr);
    EXPECT_EQ(sky.GetBaseSkyMode(), 1);
    EXPECT_EQ(VertexAt(sky.GetDiffuseLayer(), 0).red, 255) << "white until a field says otherwise";
    EXPECT_STREQ(CQelPLSky::LayerTextureName(sky.GetShownLayer(0)), "null") << "the mesh's own texture renamed";

    Send(sky, Field());
    EXPECT_EQ(sky.GetVariationFlags() & CQelPLSky::VARIATION_COLOR, CQelPLSky::VARIATION_COLOR);
    Frames(sky, 2); // one second of two
    // The horizon's green goes from 255 to 250. Half of -5 is -2.5, cut to -2, which gives 253.
    EXPECT_EQ(VertexAt(sky.GetDiffuseLayer(), 0).green, 253) << "half the way down, in whole steps";
    // 2.5 s in all, past the end of the blend, so this also checks that it stops at the target.
    Frames(sky, 3);
    // height: top 200,100,0  middle 100,50,250  horizon 0,250,100
    const struct {
        // The colours go by fixed heights and not by distance: 40 takes the plain mean of horizon
        // and middle, (0 + 100) / 2 = 50 for red, though it is nowhere near half way up to 140.
        // Likewise 210 is the mean of middle and top. Heights beyond the ends take the end
        // colours, and 100, which the gradient does not name, keeps what the mesh gave it.
        float height;
        RwRGBA colour;
    } cases[] = {{-180, {0, 250, 100, 255}}, {0, {0, 250, 100, 255}},    {40, {50, 150, 175, 255}},
                 {140, {100, 50, 250, 255}}, {210, {150, 75, 125, 255}}, {280, {200, 100, 0, 255}},
                 {300, {200, 100, 0, 255}},  {100, {9, 9, 9, 255}}};
    for (const auto& c : cases) {
        const RwRGBA v = VertexAt(sky.GetDiffuseLayer(), c.height);
        EXPECT_EQ(v.red, c.colour.red) << c.height;
        EXPECT_EQ(v.green, c.colour.green) << c.height;
        EXPECT_EQ(v.blue, c.colour.blue) << c.height;
    }
    EXPECT_EQ(sky.GetDiffuseLayer()->m_CurColor[1].blue, 250);
    Send(sky, Field());
    EXPECT_EQ(sky.GetVariationFlags(), 0u) << "the same colours start nothing";
    sky.Destroy();
}

TEST_F(SkyTest, CloudTexturesCrossFadeOverThreeSecondsAndANullNameFadesThePairOut)
{
    CQelPLSky sky;
    ASSERT_EQ(sky.Create(nullptr), 1);
    // Both pointers stay good for the whole test: the layers keep their roles, and at the end of a
    // fade the texture passes from the incoming layer to the shown one.
    CQelPLSky::sSKY_LAYER* shown = sky.GetShownLayer(0);
    CQelPLSky::sSKY_LAYER* incoming = sky.GetIncomingLayer(0);

    Send(sky, Field("cloudA"));
    EXPECT_TRUE(incoming->m_bEnable);
    EXPECT_STREQ(CQelPLSky::LayerTextureName(incoming), "cloudA");
    EXPECT_EQ(Alpha(incoming), 0);
    Frames(sky, 3);
    // 1.5 s of 3 gives 127.5, cut to 127.
    EXPECT_EQ(Alpha(incoming), 127) << "half way";
    // After 3.5 s the fade is over: the shown layer has the new texture at full opacity, and the
    // incoming one is switched off with no texture, ready for the next change.
    Frames(sky, 4);
    EXPECT_TRUE(shown->m_bEnable);
    EXPECT_STREQ(CQelPLSky::LayerTextureName(shown), "cloudA");
    EXPECT_EQ(Alpha(shown), 255);
    EXPECT_FALSE(incoming->m_bEnable);
    EXPECT_EQ(API_PL_AtomicGetTexture(incoming->m_pAtomic), nullptr);

    Send(sky, Field("cloudA"));
    EXPECT_EQ(sky.GetVariationFlags() & CQelPLSky::VARIATION_TEX0, 0u) << "the same name starts no fade";

    Send(sky, Field("cloudB"));
    EXPECT_TRUE(shown->m_bFadeOut);
    Frames(sky, 3);
    // The two opacities add up to 255, here 128 and 127, because one fades out by what the other
    // has gained.
    EXPECT_EQ(Alpha(shown), 128) << "the old clouds fade out as the new fade in";
    EXPECT_EQ(Alpha(incoming), 127);
    Frames(sky, 4);
    EXPECT_STREQ(CQelPLSky::LayerTextureName(shown), "cloudB");
    EXPECT_TRUE(shown->m_bEnable);
    EXPECT_EQ(Alpha(shown), 255);

    Send(sky, Field("null"));
    // With no new texture there is nothing to fade in; only the shown layer changes.
    EXPECT_FALSE(incoming->m_bEnable);
    Frames(sky, 7);
    EXPECT_FALSE(shown->m_bEnable) << "a null name leaves the pair empty";
    sky.Destroy();
}

TEST_F(SkyTest, SpeedsBlendOverFourSecondsAndTheAngleWrapsPastAFullTurn)
{
    CQelPLSky sky;
    ASSERT_EQ(sky.Create(nullptr), 1);
    sQEL_FIELD_PROP prop = Field("cloudA");
    prop.m_afBlendedTexSpeed[0] = 200.0f;
    Send(sky, prop);
    Frames(sky, 4); // two seconds of four
    // From 0 to 200 over 4 s, so 100 after 2 s.
    EXPECT_FLOAT_EQ(sky.GetShownLayer(0)->m_fSpeed, 100.0f);
    EXPECT_FLOAT_EQ(sky.GetIncomingLayer(0)->m_fSpeed, 100.0f) << "both layers of the pair turn together";
    Frames(sky, 5);
    EXPECT_FLOAT_EQ(sky.GetShownLayer(0)->m_fSpeed, 200.0f);
    const float before = sky.GetShownLayer(0)->m_fAngle;
    Frames(sky, 1);
    const float after = sky.GetShownLayer(0)->m_fAngle;
    // The angle grows by the whole speed in each update, not by speed times elapsed time. The wrap
    // is made before the step: 400 would become 40 and then 240.
    EXPECT_FLOAT_EQ(after, (before > 360.0f ? before - 360.0f : before) + 200.0f);
    for (int i = 0; i < 50; ++i) {
        sky.Update(0.0f);
        // As the wrap comes first, an angle may stand above 360 until the next update: at most 360
        // + 200 = 560.
        EXPECT_LE(sky.GetShownLayer(0)->m_fAngle, 560.0f);
    }
    sky.Destroy();
}

TEST_F(SkyTest, AnUndelayedFieldWithoutSkyHidesItAndOneWithSkyShowsItAtOnce)
{
    CQelPLSky sky;
    ASSERT_EQ(sky.Create(nullptr), 1);
    sQEL_FIELD_PROP none = Field();
    // Mode 0 is a field without a sky; sent undelayed, it hides the sky at once.
    none.m_iBaseSkyMode = 0;
    Send(sky, none, true);
    EXPECT_TRUE(sky.IsHidden());
    Send(sky, Field("cloudA"));
    EXPECT_EQ(sky.GetVariationFlags(), 0u) << "a delayed change does not reach a hidden sky";

    Send(sky, Field("cloudA"), true);
    EXPECT_FALSE(sky.IsHidden());
    // One frame is 0.5 s, far less than the usual 2 s for colours and 3 s for clouds, so this
    // shows that the undelayed form skips the blends.
    Frames(sky, 1);
    EXPECT_EQ(VertexAt(sky.GetDiffuseLayer(), 0).green, 250) << "all at the next update";
    EXPECT_STREQ(CQelPLSky::LayerTextureName(sky.GetShownLayer(0)), "cloudA");
    Send(sky, Field("cloudA"), true);
    EXPECT_EQ(sky.GetVariationFlags(), 0u) << "a shown sky ignores the undelayed form";
    sky.Destroy();
}

TEST_F(SkyTest, ATexturedFieldSwitchesTheBaseAndAGradientFieldBlendsFromTheOldColours)
{
    CQelPLSky sky;
    ASSERT_EQ(sky.Create(nullptr), 1);
    sQEL_FIELD_PROP textured = Field();
    // Mode 2 takes the base from a named texture instead of the gradient, without waiting for an
    // update.
    textured.m_iBaseSkyMode = 2;
    std::snprintf(textured.m_acBaseSkyTex, 10, "%s", "stars");
    Send(sky, textured);
    EXPECT_EQ(sky.GetBaseSkyMode(), 2);
    EXPECT_STREQ(CQelPLSky::LayerTextureName(sky.GetBaseLayer()), "stars");

    sQEL_FIELD_PROP gradient = Field();
    Send(sky, gradient);
    EXPECT_EQ(sky.GetBaseSkyMode(), 1);
    EXPECT_EQ(VertexAt(sky.GetDiffuseLayer(), 0).green, 250) << "coloured at once";
    // The vertices already show the new colours while the stored ones are still the white from
    // creation, and the blend starts from the stored ones.
    EXPECT_EQ(sky.GetDiffuseLayer()->m_CurColor[2].green, 255) << "its stored colours are the old ones";
    Frames(sky, 1);
    // Red goes from 255 to 0 in 2 s. After 0.5 s a quarter is gone, 63.75 cut to 63, which leaves
    // 192.
    EXPECT_EQ(VertexAt(sky.GetDiffuseLayer(), 0).red, 192) << "then blended from them";
    sky.Destroy();
}

TEST_F(SkyTest, LightningFadesInAndOutAndANewFlashGoesOnFromTheCurrentOpacity)
{
    CQelPLSky sky;
    ASSERT_EQ(sky.Create(nullptr), 1);
    sky.SetRenderFlag(1);
    // The flash advances in Render, not in Update, by this much each time.
    g_SetElapsedTime(0.25f);
    sky.RunableLightning(1.0f, 0.5f);
    // The fade-in takes four frames of 63.75 each, cut to whole values; the fade-out of 0.5 s
    // takes two. The last 0 shows that a finished flash stays finished.
    const unsigned char expected[] = {63, 127, 191, 255, 127, 0, 0};
    for (unsigned char a : expected) {
        sky.Render();
        EXPECT_EQ(sky.GetLightningAlpha(), a);
    }
    sky.RunableLightning(1.0f, 0.5f);
    sky.Render();
    sky.Render();
    // Two frames have brought the opacity to 127. The new flash takes over from there, with about
    // 0.502 s of its one-second fade-in left, so there is no jump back to dark.
    sky.RunableLightning(1.0f, 0.0f);
    EXPECT_NEAR(sky.GetLightningTime(), 1.0f - 127.0f / 255.0f, 1e-6f) << "the fade-in left from its opacity";
    sky.Render();
    sky.Render();
    // 127/255 and two more quarters make 0.998 of full opacity, that is 254.5, cut to 254. The
    // next frame passes the end.
    EXPECT_EQ(sky.GetLightningAlpha(), 254);
    sky.Render();
    EXPECT_EQ(sky.GetLightningAlpha(), 0) << "no fade-out: it ends with the fade-in";
    sky.Destroy();
}

// A rain scene may ask for a flash with no fade-in; a frame of no elapsed time then stands at its start.
TEST_F(SkyTest, AFlashWithoutFadeInIsFullAtOnceThenFadesOut)
{
    CQelPLSky sky;
    ASSERT_EQ(sky.Create(nullptr), 1);
    // No elapsed time and a fade-in of zero length: the opacity cannot come from dividing one by
    // the other, and must still be full.
    g_SetElapsedTime(0.0f);
    sky.RunableLightning(0.0f, 0.5f);
    sky.Render();
    EXPECT_EQ(sky.GetLightningAlpha(), 255);
    g_SetElapsedTime(0.25f);
    sky.Render();
    EXPECT_EQ(sky.GetLightningAlpha(), 127) << "half the fade-out";
    sky.Render();
    EXPECT_EQ(sky.GetLightningAlpha(), 0);
    sky.Destroy();
}

TEST_F(SkyTest, TheSphereSwitchesAtOnceAndNeverHides)
{
    CQelPLSkySphere sphere;
    ASSERT_EQ(sphere.Create(nullptr), 1);
    // Callers must expect a null atomic in this layer of a sphere.
    EXPECT_EQ(sphere.GetDiffuseLayer()->m_pAtomic, nullptr) << "an empty record";
    EXPECT_FALSE(sphere.GetBaseLayer()->m_bEnable);
    sQEL_FIELD_PROP prop = Field("cloudA");
    // In the normal sky this mode, sent undelayed, hides everything; the sphere must stay visible
    // with it.
    prop.m_iBaseSkyMode = 0;
    std::snprintf(prop.m_acBaseSkyTex, 10, "%s", "brought");
    prop.m_afBlendedTexSpeed[0] = 3.0f;
    // No frames follow before the checks: the sphere has applied texture and speed by the time the
    // message returns.
    Send(sphere, prop);
    EXPECT_FALSE(sphere.GetBaseLayer()->m_bEnable) << "its own mesh's name: left alone";
    EXPECT_TRUE(sphere.GetShownLayer(0)->m_bEnable);
    EXPECT_STREQ(CQelPLSky::LayerTextureName(sphere.GetShownLayer(0)), "cloudA");
    EXPECT_FLOAT_EQ(sphere.GetShownLayer(0)->m_fSpeed, 3.0f);
    EXPECT_FALSE(sphere.IsHidden());
    Send(sphere, Field("null"));
    EXPECT_FALSE(sphere.GetShownLayer(0)->m_bEnable);
    sphere.Destroy();
}

TEST_F(SkyTest, TheEventSkyFadesOverTheNormalSkyAndHandsItBack)
{
    CQelPLVisualManager scene;
    // The event sky reaches the normal one through the active scene, so both registrations come
    // before its creation and its fades.
    CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
    CQelPLSky normal;
    ASSERT_EQ(normal.Create(nullptr), 1);
    scene.SetActiveSky(&normal);
    CQelPLSkyDjinn djinn;
    ASSERT_EQ(djinn.Create(nullptr), 1);
    EXPECT_EQ(djinn.GetRenderFlag(), 0);
    EXPECT_STREQ(CQelPLSky::LayerTextureName(djinn.GetBaseLayer()), "sky01.png");

    djinn.FadeIn();
    EXPECT_EQ(djinn.GetRenderFlag(), 1);
    djinn.Update(0.0f);
    // 0.5 s of a two-second fade: 63.75, cut to 63.
    EXPECT_EQ(Alpha(djinn.GetBaseLayer()), 63);
    EXPECT_EQ(normal.GetRenderFlag(), 1) << "shown until the event sky is opaque";
    // 2.5 s in all, enough to finish the fade; only then may the normal sky stop being drawn, as
    // it is no longer seen behind the event sky.
    for (int i = 0; i < 4; ++i)
        djinn.Update(0.0f);
    EXPECT_EQ(Alpha(djinn.GetShownLayer(0)), 255);
    EXPECT_EQ(normal.GetRenderFlag(), 0);
    EXPECT_EQ(djinn.GetFade(), CQelPLSkyDjinn::FADE_NONE);

    djinn.FadeOut();
    // The normal sky is drawn again from the very start of the fade-out, because the event sky
    // lets it show through from then on.
    EXPECT_EQ(normal.GetRenderFlag(), 1);
    djinn.Update(0.0f);
    // Turning round in the middle of a fade, twice: the last call decides, and the fade must still
    // end with the event sky off and the normal one shown.
    djinn.FadeIn();
    djinn.FadeOut();
    for (int i = 0; i < 5; ++i)
        djinn.Update(0.0f);
    EXPECT_EQ(djinn.GetRenderFlag(), 0);
    EXPECT_FALSE(djinn.GetBaseLayer()->m_bEnable);
    EXPECT_EQ(normal.GetRenderFlag(), 1);

    djinn.Destroy();
    normal.Destroy();
    // The scene and the normal sky are local to this test, so the pointers to them are cleared
    // before they go out of scope.
    scene.SetActiveSky(nullptr);
    scene.Destroy();
    CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
}

// Counts the reports in which the function name, followed by a blank and a bracket, comes before
// the given message on the same line. Both parts must share a line, so a report by one operation
// is not credited to another.
std::size_t skyTestReports(const std::string& text, const std::string& where, const std::string& what)
{
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = text.find(where + " (", at)) != std::string::npos; ++at) {
        // If the last line has no line break, end is npos and substr simply takes the rest of the
        // text.
        const std::size_t end = text.find('\n', at);
        if (text.substr(at, end - at).find("[ASSERT] " + what) != std::string::npos)
            ++lines;
    }
    return lines;
}

// Each failed load is reported by the operation that asked for it: the skies' creation for
// a mesh or a texture they bring, the field change for a texture a field names.
TEST_F(SkyTest, FailedLoadsAreReportedByTheOperationThatAskedForThem)
{
    RwTextureSetReadCallBack(&GappedTexture);
    // Removed after set-up has written it, so exactly one mesh of the sphere is missing.
    std::filesystem::remove("world/mesh/Sphere_sky_blended1.dff");
    {
        // Each block has its own capture, so the counts start again from nothing.
        rwstest::ReportCapture reports;
        CQelPLSkySphere sphere;
        ASSERT_EQ(sphere.Create(nullptr), 1);
        EXPECT_EQ(sphere.GetShownLayer(1)->m_pAtomic, nullptr);
        // Exactly one report: the empty diffuse layer is not counted as a failed load. Creation
        // still succeeds and leaves the missing layer without an atomic.
        EXPECT_EQ(skyTestReports(reports.Text(), "Create", "Resource load failed."), 1u) << reports.Text();
        // Two missing names, one for the clouds and one for the base, give the two reports below.
        // The second cloud name exists but belongs to the pair whose shown mesh is missing, and
        // that must cause no third report.
        sQEL_FIELD_PROP prop = Field("gone1", "cloudB");
        std::snprintf(prop.m_acBaseSkyTex, 10, "%s", "gone2");
        Send(sphere, prop);
        EXPECT_FALSE(sphere.GetBaseLayer()->m_bEnable);
        EXPECT_FALSE(sphere.GetShownLayer(0)->m_bEnable);
        EXPECT_EQ(skyTestReports(reports.Text(), "HandleEvents", "Texture load failed."), 2u) << reports.Text();
        sphere.Destroy();
    }
    {
        rwstest::ReportCapture reports;
        CQelPLSky normal;
        ASSERT_EQ(normal.Create(nullptr), 1);
        Send(normal, Field("gone3"));
        // The normal sky loads a field's textures in another function than the sphere does, so the
        // name to look for differs.
        EXPECT_EQ(skyTestReports(reports.Text(), "RunableVariation", "Texture load failed."), 1u) << reports.Text();
        EXPECT_EQ(skyTestReports(reports.Text(), "Create", "Resource load failed."), 0u) << reports.Text();
        normal.Destroy();
    }
    {
        rwstest::ReportCapture reports;
        // Set only around the creation, which is when the event sky asks for its own textures. One
        // missing cloud texture fails neither the creation nor the base layer.
        Missing() = "cloud-t03.png";
        CQelPLSkyDjinn djinn;
        ASSERT_EQ(djinn.Create(nullptr), 1);
        Missing() = "";
        EXPECT_EQ(skyTestReports(reports.Text(), "Create", "Texture load failed."), 1u) << reports.Text();
        EXPECT_STREQ(CQelPLSky::LayerTextureName(djinn.GetBaseLayer()), "sky01.png");
        djinn.Destroy();
    }
}

} // namespace
