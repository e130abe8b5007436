// The sky's bodies: a sun's fade and its dimming at night, a planet's match
// with a field's record, and the planet handler that replaces all three
// slots with a cross-fade, drops the faded and hides them all on request.
#include <cstring>

#include <gtest/gtest.h>

#include "core/QelCoreApi.h"
#include "core/RwsEventHandler.h"
#include "core/RwsMsg.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "presentation/world/environment/QelDNController.h"
#include "presentation/world/environment/QelPLLensFlare.h"
#include "presentation/world/environment/QelPLPlanet.h"
#include "presentation/world/environment/QelPLPlanetHandler.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/core/QelFieldProp.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventHandler.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/core/QelWorldParam.h"
#include "tests/presentation/ResourceManagerFixture.h"

namespace {

// The fixture sets up what a sky body needs, in order: the entity free list, the event handlers,
// NamedTexture as the texture reader, and an active scene for the handler's planets to land in.
// The tests then drive a sun or a planet directly through Create, SetFadeEffect and Update, or
// send a field's record to the planet handler and look at its slots and at the scene's
// PLENTITY_SUN group. The night values are globals that a test writes to, so TearDown puts them
// back.
class SunPlanetTest : public ResourceManagerFixture
{
protected:
    void SetUp() override
    {
        ResourceManagerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_EQ(CQelPLEntityFreeList::AllocFreeList(), 1);
        RWS::CEventHandler::Open(0, 0);
        ASSERT_EQ(events.Create(), 1);
        previous = RwTextureGetReadCallBack();
        RwTextureSetReadCallBack(&NamedTexture);
        CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
    }
    void TearDown() override
    {
        if (started) {
            CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
            // The scene goes while the event handlers and the entity free list still exist, the
            // reverse of the order in SetUp.
            scene.Destroy();
            RwTextureSetReadCallBack(previous);
            events.Destroy();
            RWS::CEventHandler::Close();
            CQelPLEntityFreeList::DeAllocFreeList();
            CQelDNController::DeleteInstance();
            CQelDNController::GetInstance()->m_bChanged = 0;
            g_sQelWorldParam.WorldDNEffect = 0;
            CQelPLGlobal::m_fLensFlareForDNRatio = 1.0f;
        }
        ResourceManagerFixture::TearDown();
    }
    // Fills the slots in the order of the names, each 10 units further along x, so the third
    // planet stands at (20, 200, 300). The name \"QEL\" makes an empty slot. A list may not be
    // longer than m_aPlanet, as nothing here checks it.
    static sQEL_FIELD_PROP Field(std::initializer_list<const char*> names)
    {
        sQEL_FIELD_PROP prop;
        int i = 0;
        for (const char* name : names) {
            std::snprintf(prop.m_aPlanet[i].m_acTexName, 10, "%s", name);
            prop.m_aPlanet[i].m_vPos = RwV3d{10.0f * static_cast<float>(i), 200.0f, 300.0f};
            ++i;
        }
        return prop;
    }
    // The message carries only a pointer to prop, which therefore has to live until HandleEvents
    // returns. The cast is there because pData is not const.
    static void Send(CQelPLPlanetHandler& handler, const sQEL_FIELD_PROP& prop)
    {
        RWS::CMsg msg(NPEI_IS_ANOTHER_FIELD_CHANGED);
        msg.pData = const_cast<sQEL_FIELD_PROP*>(&prop);
        handler.HandleEvents(msg);
    }
    static int Alpha(const CQelPLSun* sun) { return static_cast<int>(sun->GetVertexColor() >> 24); }
    CQelPLEventHandler events;
    CQelPLVisualManager scene;
    RwTextureCallBackRead previous = nullptr;
};

TEST_F(SunPlanetTest, ASunFadesByItsColourAndDimsWithTheNight)
{
    CQelPLSun sun;
    int subtype = 1;
    SPLSunCreateParam param;
    // Create reads the subtype through this pointer, so the local must outlive the call.
    param.pUserData = &subtype;
    param.strTexture = "sun01";
    ASSERT_EQ(sun.Create(&param), 1);
    ASSERT_NE(sun.GetTexture(), nullptr);
    EXPECT_STREQ(sun.GetTexture()->name, "sun01");
    EXPECT_EQ(sun.GetLensFlare(), nullptr);

    // An alpha of 0 alone makes the sun invisible, without any call to SetVisibility.
    sun.SetColor(RwRGBA{255, 200, 100, 0});
    EXPECT_FALSE(sun.GetVisibility()) << "wholly faded";
    sun.SetFadeEffect(1, 2.0f);
    sun.Update(1.0f);
    // Half of the two seconds gives 255 * 0.5 = 127.5, cut to 127.
    EXPECT_EQ(sun.GetColor().alpha, 127);
    EXPECT_EQ(sun.GetVertexColor() & 0xFFFFFF, 0xFFC864u) << "its colour stays";
    // The total is now 2.5 seconds, past the end of the fade, so the alpha has to stop at 255 and
    // not run over.
    sun.Update(1.5f);
    EXPECT_FALSE(sun.IsFading());
    EXPECT_EQ(sun.GetColor().alpha, 255);
    EXPECT_TRUE(sun.GetVisibility());
    // The visibility switch works apart from the colour: it hides a sun whose alpha is 255.
    sun.SetVisibility(0);
    EXPECT_FALSE(sun.GetVisibility());
    sun.SetVisibility(1);

    // Only while the day/night controller reports a change does the night dim it.
    g_sQelWorldParam.WorldDNEffect = 51 * 0x010101u;
    sun.Update(0.0f);
    EXPECT_EQ(Alpha(&sun), 255);
    CQelDNController::GetInstance()->m_bChanged = 1;
    sun.Update(0.0f);
    // The night is 51 in each colour channel, and 255 - 51 = 204. The same value had no effect
    // above, while m_bChanged was 0.
    EXPECT_EQ(Alpha(&sun), 204);
    CQelPLGlobal::m_fLensFlareForDNRatio = 3.0f;
    g_sQelWorldParam.WorldDNEffect = 85 * 0x010101u;
    sun.Update(0.0f);
    // The ratio multiplies the night before it is taken off: 85 * 3 = 255, which leaves 255 - 255
    // = 0.
    EXPECT_EQ(Alpha(&sun), 0) << "a third of the night is enough at ratio 3";
    sun.Destroy();
}

TEST_F(SunPlanetTest, APlanetMatchesARecordByWholeUnitsItsNameAndItsFlare)
{
    CQelPLPlanet planet;
    int subtype = 2;
    SPLSunCreateParam param;
    param.pUserData = &subtype;
    param.strTexture = "moon_long_name";
    ASSERT_EQ(planet.Create(&param), 1);
    // Each value here shares its whole part with the record below but not always its fraction:
    // 10.2 and 10.9 both count as 10, 200.9 and 200.1 as 200, and the scales 50.7 and 50.0 as 50.
    const RwV3d at{10.2f, 200.9f, 300.0f};
    planet.SetPosition(&at);
    planet.SetScale(50.7f);

    sQEL_PLANET record;
    record.m_vPos = RwV3d{10.9f, 200.1f, 300.5f};
    record.m_fScale = 50.0f;
    // The size of 10 leaves room for nine letters and the closing zero, so the record can hold
    // only the start of the planet's longer name.
    std::snprintf(record.m_acTexName, 10, "%s", "moon_long");
    EXPECT_TRUE(planet.Compare(record)) << "fractions and the name past nine letters do not count";
    const struct {
        const char* what;
        void (*change)(sQEL_PLANET&);
    } cases[] = {
        {"another place",
         [](sQEL_PLANET& r) {
             r.m_vPos = RwV3d{11, 200, 300};
         }},
        {"another size", [](sQEL_PLANET& r) { r.m_fScale = 51.0f; }},
        {"another name", [](sQEL_PLANET& r) { std::snprintf(r.m_acTexName, 10, "%s", "sun"); }},
        {"a flare", [](sQEL_PLANET& r) { r.m_bLensFlare = 1; }},
        {"a flare flag of 2", [](sQEL_PLANET& r) { r.m_bLensFlare = 2; }},
    };
    // Each case changes a fresh copy of the matching record, so a mismatch can come only from the
    // one field it touches.
    for (const auto& c : cases) {
        sQEL_PLANET other = record;
        c.change(other);
        EXPECT_FALSE(planet.Compare(other)) << c.what;
    }

    planet.SetColor(RwRGBA{255, 255, 255, 255});
    // A first argument of 0 fades out, where 1 fades in. Setting the fade does not finish it:
    // WasFadeOutDone turns true only once an update has passed the whole second.
    planet.SetFadeEffect(0, 1.0f);
    EXPECT_FALSE(planet.WasFadeOutDone());
    planet.Update(1.5f);
    EXPECT_TRUE(planet.WasFadeOutDone());
    planet.Destroy();
}

TEST_F(SunPlanetTest, TheHandlerReplacesAllThreeSlotsFadesThemAndHidesThemTogether)
{
    CQelPLPlanetHandler handler;
    Send(handler, Field({"moon", "QEL", "ring"}));
    ASSERT_NE(handler.GetPlanet(0), nullptr);
    EXPECT_EQ(handler.GetPlanet(1), nullptr);
    ASSERT_NE(handler.GetPlanet(2), nullptr);
    CQelPLPlanet* moon = handler.GetPlanet(0);
    EXPECT_EQ(moon->GetColor().alpha, 0) << "fades in";
    EXPECT_FLOAT_EQ(moon->GetOffset().y, 200.0f);
    // The empty middle slot adds no entity, so three records make two.
    EXPECT_EQ(scene.FindInstanceGroup(PLENTITY_SUN)->GetEntities().size(), 2u) << "in the sky's group";
    sQEL_FIELD_PROP same = Field({"moon", "QEL", "ring"});
    EXPECT_FALSE(handler.IsInterpolationNeeded(&same));
    Send(handler, same);
    // The pointer is compared, not the contents: an equal planet made anew would fail here.
    EXPECT_EQ(handler.GetPlanet(0), moon) << "the same planets: nothing replaced";

    // One planet changes: every slot is replaced, the unchanged ones fading out and in again.
    Send(handler, Field({"moon", "star", "ring"}));
    EXPECT_EQ(handler.GetFadingPlanet(0), moon);
    EXPECT_NE(handler.GetPlanet(0), moon);
    EXPECT_NE(handler.GetPlanet(1), nullptr);
    // Two old planets fading out and three new ones fading in make five. The old middle slot was
    // empty and has nothing to fade.
    EXPECT_EQ(scene.FindInstanceGroup(PLENTITY_SUN)->GetEntities().size(), 5u);

    handler.SetVisible(0);
    // Both the current and the fading planet of a slot can be null, as the fading one of slot 1 is
    // here.
    for (int i = 0; i < CQelPLPlanetHandler::kSlots; ++i)
        for (CQelPLPlanet* p : {handler.GetPlanet(i), handler.GetFadingPlanet(i)})
            if (p != nullptr) {
                EXPECT_FALSE(p->GetVisibility()) << i;
            }
    handler.SetVisible(1);

    // A second change within the fade drops the planets still fading out from the first.
    Send(handler, Field({"QEL", "QEL", "QEL"}));
    // The two planets from the first record are dropped at once, and the three from the second
    // move to the fading slots. Without the drop there would be five.
    EXPECT_EQ(scene.FindInstanceGroup(PLENTITY_SUN)->GetEntities().size(), 3u) << "the new three, now fading out";
    for (int i = 0; i < 4; ++i)
        scene.Update(1.0f);
    // The fade time comes from the scene's updates, which reach the planets as its entities. The
    // handler's own update adds no time and is there to clear out the planets that have finished.
    handler.Update(0.0f);
    for (int i = 0; i < CQelPLPlanetHandler::kSlots; ++i) {
        EXPECT_EQ(handler.GetPlanet(i), nullptr);
        EXPECT_EQ(handler.GetFadingPlanet(i), nullptr) << "deleted once faded";
    }
    EXPECT_TRUE(scene.FindInstanceGroup(PLENTITY_SUN)->GetEntities().empty());
}

TEST_F(SunPlanetTest, ABodyWithAFlareOwnsItsTenSpots)
{
    CQelPLSun sun;
    int subtype = 1;
    SPLSunCreateParam param;
    // No texture name is given, so this body gets its flare from bLensFlare alone.
    param.pUserData = &subtype;
    param.bLensFlare = 1;
    ASSERT_EQ(sun.Create(&param), 1);
    ASSERT_NE(sun.GetLensFlare(), nullptr);
    EXPECT_EQ(sun.GetLensFlare()->GetSpots().size(), 10u);
    EXPECT_STREQ(sun.GetLensFlare()->GetSpots().front().pTexture->name, "LensFlare_02");
    sun.SetVisibility(0);
    EXPECT_FALSE(sun.GetLensFlare()->IsVisible(0xFFFFFFFFu)) << "hidden with its body";
    sun.Destroy();
    // Destroy also lets go of the flare, so a pointer taken from GetLensFlare must not be kept
    // past it.
    EXPECT_EQ(sun.GetLensFlare(), nullptr);
}

} // namespace
