// The figure drawn as a character on the OpenGL renderer without a display:
// its own render callback draws the skinned model in its idle pose, read back
// and written as character_screen.png; the walk moves its legs on screen; the
// attack's swing leaves its trail.
#if VYR_ENGINE_TEST_DEVICE
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include "engine/RwMatrixOps.h"
#include "engine/types/RwMatrixRules.h"
#include "tests/support/VyrTestPaths.h"
#include "engine/RpLight.h"
#include "engine/RpWorldObject.h"
#include "engine/RwCamera.h"
#include "engine/RwRenderState.h"
#include "engine/RwFrame.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxSkin.h"

#include "presentation/character/QelPLCameraRenderTexture.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/effects/QelEffectSystemFreeList.h"
#include "presentation/effects/instances/QelInstanceEffect.h"
#include "presentation/effects/instances/QelInstanceTraceSystem.h"
#include "presentation/effects/records/QelResourceEffect.h"
#include "presentation/effects/records/QelResourceLineSystem.h"
#include "presentation/effects/records/QelResourceMeshSystem.h"
#include "tools/engine/PropModelWriter.h"
#include "presentation/effects/records/QelResourceParticleSystem.h"
#include "engine/RpPTank.h"
#include "engine/RpPTankDraw.h"
#include "tests/engine/RasterCamera.h"
#include "tests/presentation/FigureWorld.h"
#include "tests/presentation/OffscreenGlWindow.h"
#include "tests/presentation/SquareScreen.h"
#include "tests/support/BgraPng.h"
#include "presentation/character/QelPLItem.h"
#include "presentation/world/weather/QelPLWeatherControllerPTank.h"
#include "presentation/world/weather/QelPLWeatherParticle.h"
#include "presentation/world/weather/QelPLWeatherProperty.h"
#include "shared/xml/IXMLDOMNodeList.h"
#include "shared/xml/QelXMLDoc.h"
#include "tools/demo/WeatherDemo.h"
#include "tools/property/PropertyWriter.h"
#include "presentation/character/QelPLItemProperty.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {

// Side in pixels of the window, the camera's raster and the picture read back. The bounds in the
// tests are mostly fractions of it, but the pixel counts they expect are partly absolute, so a
// change here means checking those counts again.
constexpr int kSide = 160;

// Gives a test a started world, a camera and a loaded character. A test advances the character
// with Update, calls draw, and then judges the picture through at and covered, which read the
// pixels that draw left behind.
class CharacterScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The skip leaves SetUp before the camera and character exist. GoogleTest still runs
        // TearDown afterwards, which is why both pointers start as null and are tested there.
        VYR_SKIP_UNLESS_INSTALLED(screen.window != nullptr, "no video");
        ASSERT_TRUE(world->Started());
        // The entity and attachment lists are allocated before the character is created and
        // released after it is destroyed.
        ASSERT_TRUE(CQelPLEntityFreeList::AllocFreeList());
        ASSERT_TRUE(CQelPLAttach::AllocFreeList());
        camera = createRasterCamera(kSide, kSide, 50.0f);
        // In front of the figure at its middle, looking at it along +z.
        const RwV3d at{0, 0.9f, -1.6f};
        RwFrameTranslate(RwCameraGetFrame(camera), &at, CombineReplace);
        CQelPLGlobal::m_RwCamera = camera;
        character = new CQelPLCharacter;
        character->SetProperty(&world->property);
        const RwV3d origin{0, 0, 0};
        SPLCharacterCreateParam param;
        param.pPos = &origin;
        ASSERT_EQ(character->Create(&param), 1);
        // The tests draw without waiting for a loader, so the model has to be complete by this
        // point.
        ASSERT_EQ(character->IsSchedulingLoadingComplete(), 1);
    }
    void TearDown() override
    {
        // The character goes first, while the camera and the free lists it was created with still
        // exist.
        if (character != nullptr) {
            character->Destroy();
            delete character;
        }
        // The camera is made after both free lists were allocated, so a camera that is not null
        // also tells that there are lists to release.
        if (camera != nullptr) {
            destroyRasterCamera(camera);
            // The global pointer outlives the fixture and would otherwise go on pointing at the
            // destroyed camera.
            CQelPLGlobal::m_RwCamera = nullptr;
            CQelPLAttach::DeAllocFreeList();
            CQelPLEntityFreeList::DeAllocFreeList();
        }
    }
    // Draws the character's atomics, then those in extra, then the overlay, all in one camera
    // update, so later items blend over or are depth-tested against the figure. Models that are
    // not in the character's own list, such as a hat, have to be passed in extra.
    void draw(const char* png, const std::vector<SEntityAtomicData*>& extra = {},
              const std::function<void()>& overlay = {})
    {
        // The tests count on this exact colour: covered takes any other colour for the figure, and
        // the blended colours expected below are worked out from its blue of 60.
        const RwRGBA background{0, 0, 60, 255};
        RwCameraClear(camera, const_cast<RwRGBA*>(&background), rwCAMERACLEARIMAGE | rwCAMERACLEARZ);
        ASSERT_NE(RwCameraBeginUpdate(camera), nullptr);
        BgfxSetRenderState(20, reinterpret_cast<void*>(std::uintptr_t(1))); // no culling
        // The counters run on from one draw to the next, so the check compares them before and
        // after instead of expecting a fixed number.
        const BgfxSkinDraws before = BgfxSkinDrawCounts();
        for (SEntityAtomicData* atomic : character->GetAtomicList()) {
            atomic->pData->renderCallBack(atomic->pData);
        }
        for (SEntityAtomicData* atomic : extra)
            atomic->pData->renderCallBack(atomic->pData);
        if (overlay)
            overlay();
        const BgfxSkinDraws after = BgfxSkinDrawCounts();
        EXPECT_GT(after.gpu, before.gpu) << "the skinning program draws the figure";
        square_screen::ReadBack(camera, kSide, pixels, VYR_BUILD_DIR + "/tests/presentation/" + png);
    }
    std::array<int, 3> at(int x, int y) const
    {
        // The buffer holds four bytes a pixel in the order blue, green, red, alpha, and the result
        // is turned round to red, green, blue. Pixel (2, 1) starts at byte (1 * 160 + 2) * 4 =
        // 648.
        const std::uint8_t* p = &pixels[(std::size_t(y) * kSide + std::size_t(x)) * 4];
        return {p[2], p[1], p[0]};
    }
    // Pixels of the figure: anything but the dark blue background.
    int covered(int x0, int y0, int x1, int y1) const
    {
        // The upper bounds are exclusive, so neighbouring areas can share an edge without counting
        // a pixel twice.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += at(x, y) != std::array<int, 3>{0, 0, 60} ? 1 : 0;
        return n;
    }

    // Declared before world because the world's initialiser uses its window. Members are destroyed
    // in reverse order, so the window also outlives the world.
    OffscreenGlWindow screen{kSide, "figure"};
    std::unique_ptr<FigureWorld> world = std::make_unique<FigureWorld>(screen.window);
    RwCamera* camera = nullptr;
    CQelPLCharacter* character = nullptr;
    // The last picture drawn. The next draw replaces it, so a test that compares two pictures
    // copies the first.
    std::vector<std::uint8_t> pixels;
};

} // namespace

TEST_F(CharacterScreen, TheFigureStandsInItsIdleAndWalks)
{
    character->Update(0.016f);
    draw("character_screen.png");
    // A twentieth of the view is 160 * 160 / 20 = 1280 pixels. The strips of 30 columns at either
    // side must be plain background, which also shows that the figure is centred and not
    // stretched.
    EXPECT_GT(covered(0, 0, kSide, kSide), kSide * kSide / 20) << "the figure covers part of the view";
    EXPECT_EQ(covered(0, 0, 30, kSide) + covered(kSide - 30, 0, kSide, kSide), 0) << "and not its sides";
    // Its shirt above the middle, its skin at the head, its trousers below.
    const vyr::tools::FigureLook look;
    // Accepts a difference of up to 8 in red, green and blue; the alpha in the wanted colour is
    // not compared.
    auto near = [](std::array<int, 3> got, std::array<std::uint8_t, 4> want) {
        for (int i = 0; i < 3; ++i)
            if (std::abs(got[static_cast<std::size_t>(i)] - want[static_cast<std::size_t>(i)]) > 8)
                return false;
        return true;
    };
    int shirt = 0, skin = 0, legs = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // The colours count only in the rows where they belong: shirt above row 80, skin above
            // row 53, trousers below row 80. A figure drawn upside down would therefore fail
            // although all its colours are present.
            shirt += near(at(x, y), look.top) && y < kSide / 2 ? 1 : 0;
            skin += near(at(x, y), look.skin) && y < kSide / 3 ? 1 : 0;
            legs += near(at(x, y), look.legs) && y > kSide / 2 ? 1 : 0;
        }
    EXPECT_GT(shirt, 40);
    EXPECT_GT(skin, 10);
    EXPECT_GT(legs, 100);

    character->SetBlend(BLEND_TWEEN, 0.0f, 0.0f);
    // 15 is the number the keyword tables give to WALK_FRONT.
    ASSERT_TRUE(character->SetBaseAnimation(15, 0.25f, 1));
    character->Update(0.016f);
    // A copy, taken before the second draw overwrites the buffer with the walking picture.
    const std::vector<std::uint8_t> idle = pixels;
    draw("character_screen_walk.png");
    int differing = 0;
    // Steps through whole pixels and compares their blue and green bytes; a pixel that differs in
    // red alone is not counted.
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        differing += pixels[i] != idle[i] || pixels[i + 1] != idle[i + 1] ? 1 : 0;
    EXPECT_GT(differing, 100) << "the stride changes the picture";
}
// Half faded (a monster spawning or dying), the figure's shirt shows half over the background.
TEST_F(CharacterScreen, AHalfFadedFigureShowsHalfOverTheBackground)
{
    const vyr::tools::FigureLook look;
    auto count = [&](std::array<int, 3> want) {
        int n = 0;
        // The upper half of the picture is enough, since the shirt is what is being looked for.
        for (int y = 0; y < kSide / 2; ++y)
            for (int x = 0; x < kSide; ++x) {
                const std::array<int, 3> got = at(x, y);
                bool same = true;
                for (std::size_t i = 0; i < 3; ++i)
                    same = same && std::abs(got[i] - want[i]) <= 10;
                n += same ? 1 : 0;
            }
        return n;
    };
    const std::array<int, 3> whole{look.top[0], look.top[1], look.top[2]};
    // An alpha of 128 out of 255 mixes nearly equal parts of shirt and background. The background
    // has no red or green, so those are halved, while its blue of 60 joins the mean: a shirt blue
    // of 100 would give (100 + 60) / 2 = 80.
    const std::array<int, 3> half{look.top[0] / 2, look.top[1] / 2, (look.top[2] + 60) / 2};
    character->SetAlpha(128);
    character->Update(0.016f);
    draw("character_screen_faded.png");
    EXPECT_GT(count(half), 300) << "the shirt half over the dark blue";
    // Finding no pixel in the full colour rules out a figure that is faded in some places and
    // solid in others.
    EXPECT_EQ(count(whole), 0) << "nowhere whole";
}

TEST_F(CharacterScreen, AWornJacketAndHatAreDrawnOnTheFigure)
{
    using vyr::tools::FigureModelWriter;
    const std::array<std::uint8_t, 4> red{220, 20, 20, 255}, green{20, 200, 40, 255};
    // The models and the texture have to be in the world's folder before the items are created,
    // because the items name them by path and file.
    FigureWorld::write(world->Root(), "item/jacket.dff", FigureModelWriter::Jacket(red, FigureWorld::ToonLook()));
    FigureWorld::WriteTextures(world->Root(), {red});
    FigureWorld::write(world->Root(), "item/hat.dff", FigureModelWriter::Hat(green));
    CQelPLItemProperty jacket, hat;
    jacket.m_strMeshPath = hat.m_strMeshPath = "item\\";
    jacket.m_strMeshFileName = "jacket.dff";
    jacket.m_eSlotType = 4;
    hat.m_strMeshFileName = "hat.dff";
    hat.m_eResType = 1;
    hat.m_eSlotType = 1;
    CQelPLItem* items[2] = {new CQelPLItem, new CQelPLItem};
    items[0]->SetProperty(&jacket);
    items[1]->SetProperty(&hat);
    SPLItemCreateParam param;
    for (CQelPLItem* item : items) {
        ASSERT_EQ(item->Create(&param), 1);
        // The item must have been created by now, as this puts its loaded model on the character.
        item->SetChangeEquip(character, 1);
        EXPECT_EQ(item->IsApplied(), 1);
    }
    character->Update(0.016f);
    // The hat's atomics are passed along because the character's list does not hold them. The
    // jacket is not passed, so its red can reach the picture only through the character's own
    // list.
    draw("character_screen_dressed.png", items[1]->GetAtomicList());
    auto count = [&](std::array<std::uint8_t, 4> want, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < kSide; ++x) {
                const std::array<int, 3> got = at(x, y);
                bool same = true;
                // The tolerance of 60 is wide enough for shaded cloth: for the red of 220, 20, 20
                // it admits reds from 160 and greens and blues up to 80.
                for (int i = 0; i < 3; ++i)
                    same = same && std::abs(got[std::size_t(i)] - want[std::size_t(i)]) <= 60;
                n += same ? 1 : 0;
            }
        return n;
    };
    // With 160 rows the chest is taken as rows 26 to 79, the legs as 106 to 159 and the hat as 0
    // to 39.
    EXPECT_GT(count(red, kSide / 6, kSide / 2), 40) << "the jacket covers the chest";
    EXPECT_EQ(count(red, kSide * 2 / 3, kSide), 0) << "and not the legs";
    EXPECT_GT(count(green, 0, kSide / 4), 10) << "the hat sits above the head";
    // The items are taken down while the character they were worn by is still alive; TearDown
    // destroys it later.
    for (CQelPLItem* item : items) {
        item->Destroy();
        delete item;
    }
    // One atomic is left, the body, so the jacket's destruction has also taken its part out of the
    // character's list.
    EXPECT_EQ(character->GetAtomicList().size(), 1u);
}
TEST_F(CharacterScreen, TheAttacksSwingLeavesAYellowTrailBehindTheHand)
{
    // The effect pools are created before the trace and destroyed after it has been deleted.
    ASSERT_EQ(CQelEffectSystemFreeList::Create(), 1);
    SEventTrace record;
    // A blade held out sideways from the hand: the swing, which passes behind the body, sweeps it beside it.
    std::strcpy(record.strStartBoneName, "Bip01 R Hand");
    // Both edges of the ribbon follow the same bone, so it is the start offset of 0.6 that opens a
    // width between them.
    std::strcpy(record.strEndBoneName, "Bip01 R Hand");
    record.v3dStartBoneOffset = RwV3d{-0.6f, 0.0f, 0.0f};
    // The swing below plays 20 * 0.03 = 0.6 of time, far less than these lifetimes of 10, so no
    // part of the trail has expired when it is drawn.
    record.fLifeTime = 10.0f;
    record.fEdgeLifeTime = 10.0f;
    record.fMaxLength = 100.0f;
    record.colStartColor = record.colEndColor = RwRGBA{255, 255, 0, 255};
    auto* trace = new CQelInstanceTraceSystem();
    ASSERT_NE(trace, nullptr);
    ASSERT_EQ(trace->Create(&record, character), 1);
    character->SetBlend(BLEND_TWEEN, 0.0f, 0.0f);
    ASSERT_TRUE(character->SetBaseAnimation(vyr::tools::FigureModelWriter::kAttack, 0.0f, 0));
    for (int frame = 0; frame < 20; ++frame) {
        // The character moves first so that the trace reads the hand in its new pose; the other
        // way round it would lag one step behind.
        character->Update(0.03f);
        trace->Update(0.03f);
    }
    // Checked before drawing, so that an empty trail is told apart from one that was built but not
    // shown.
    ASSERT_GT(trace->GetDrawnPointCount(), 0);
    draw("character_screen_trail.png", {}, [&] { trace->Render(); });
    // Added over the dark blue: yellow where nothing else is, brighter over the figure.
    int trail = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const std::array<int, 3> c = at(x, y);
            // Blue is left out of the test because the ribbon is added to whatever lies behind it,
            // and that brings its own blue.
            trail += c[0] > 200 && c[1] > 200 ? 1 : 0;
        }
    EXPECT_GT(trail, 60) << "the ribbon covers the arm's sweep";
    std::vector<std::uint8_t> withTrail = pixels;
    // The same pose drawn again without the overlay serves as the control: it shows that the
    // bright pixels came from the ribbon and not from the figure.
    draw("character_screen_no_trail.png");
    int bright = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            bright += at(x, y)[0] > 200 && at(x, y)[1] > 200 ? 1 : 0;
    // Compared with the first count and not with zero, which leaves room for some bright pixels of
    // the figure: of 80 with the trail, at most 19 may remain.
    EXPECT_LT(bright, trail / 4) << "without the ribbon the yellow is gone";
    delete trace;
    CQelEffectSystemFreeList::Destroy();
}
TEST_F(CharacterScreen, ABurstOfStreaksRisesRoundTheFiguresFeet)
{
    ASSERT_EQ(CQelEffectSystemFreeList::Create(), 1);
    CQelResourceEffect definition("rise");
    auto part = std::make_unique<CQelResourceLineSystem>("streaks");
    part->m_bEternity = 0;
    part->m_fLifeTime = 1.0f;
    // The rotation is given twice, here as angles and in the next statement as the local matrix,
    // and the two have to agree.
    part->m_vRotate = RwV3d{90.0f, 0.0f, 0.0f}; // the burst's -z turned up
    RwMatrixRotate(&part->m_matLocal, &CQelPLGlobal::m_vXAxisV3, 90.0f, CombineReplace);
    part->m_uiDataFlags = kQelEffectFlagColor;
    // These colours are floats on a scale of 0 to 255, although RwRGBAReal usually holds 0 to 1.
    part->m_EmitterPrtCol.prtStartCol = part->m_EmitterPrtCol.prtEndCol = RwRGBAReal{255.0f, 220.0f, 0.0f, 255.0f};
    // Refers into the part, so the settings below go straight into it. They are made before the
    // part is moved into the definition, after which the local pointer is empty.
    SQelLineSystem& lines = part->m_EmitterStandard;
    lines.nMaxLineCount = 60;
    lines.nEmitterCount = 3;
    lines.fEmitterGap = 0.04f;
    lines.fEmitterRaduis = 0.45f;
    lines.fEmitterConeSpread = 0.2f;
    // The burst is played for 20 * 0.03 = 0.6 of time, which is less than this 0.8 and the part's
    // lifetime of 1.0, so the first streaks are still there when the picture is taken.
    lines.fLineLifeTime = 0.8f;
    lines.fVelocity = 2.0f;
    lines.vLineSize = RwV2d{0.05f, 0.6f};
    definition.AddResourceSystem(std::move(part));
    auto* effect = new CQelInstanceEffect();
    ASSERT_NE(effect, nullptr);
    // The definition is a local that lives until the end of the test, longer than the effect,
    // which is deleted before that.
    effect->SetProperty(&definition);
    const RwV3d feet{0.0f, 0.0f, 0.0f};
    effect->SetPosition(&feet);
    for (int frame = 0; frame < 20; ++frame)
        effect->Update(0.03f);
    character->Update(0.016f);
    draw("character_screen_burst.png", {}, [&] { effect->Render(); });
    // Yellow streaks, brighter than the figure's own colours, beside and above its feet.
    int below = 0, above = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // Row 120 of 160 divides the counts: rows above it tell that the streaks climb, and
            // those from it downwards that they start near the ground.
            const std::array<int, 3> c = at(x, y);
            const bool yellow = c[0] > 200 && c[1] > 170 && c[2] < 120;
            (y < kSide * 3 / 4 ? above : below) += yellow ? 1 : 0;
        }
    EXPECT_GT(above, 40) << "the streaks rise over the legs";
    EXPECT_GT(below, 10) << "from round the feet";
    delete effect;
    CQelEffectSystemFreeList::Destroy();
}
TEST_F(CharacterScreen, APreviewCameraShowsTheCharacterOnceItsModelExists)
{
    CQelPLCameraRenderTexture preview;
    ASSERT_TRUE(preview.Create(128, 128, 386, 512, 45.0f, 0));
    const RwV3d eye{0.0f, 1.0f, -3.0f}, target{0.0f, 0.9f, 0.0f};
    preview.SetCameraPosition(&eye, &target);
    // Writes the preview's texture to a PNG and returns how many texels have an alpha other than
    // 0. It uses EXPECT because a fatal assertion cannot stand in a lambda that returns a value;
    // on a failed lock the loop is skipped and the count stays 0.
    auto shown = [&](const char* png) {
        RwRaster* raster = RwTextureGetRaster(preview.GetTexture());
        std::vector<std::uint8_t> bgra(std::size_t(128) * 128 * 4);
        const std::uint8_t* texels = RwRasterLock(raster, 0, rwRASTERLOCKREAD);
        EXPECT_NE(texels, nullptr);
        int drawn = 0;
        for (int y = 0; texels != nullptr && y < 128; ++y) {
            // Copied row by row, since the raster's stride may be longer than the 128 * 4 bytes of
            // a row that the PNG writer expects.
            std::memcpy(&bgra[std::size_t(y) * 128 * 4], texels + y * raster->stride, 128 * 4);
            for (int x = 0; x < 128; ++x)
                drawn += texels[y * raster->stride + x * 4 + 3] != 0 ? 1 : 0;
        }
        RwRasterUnlock(raster);
        writeBgraPng((VYR_BUILD_DIR + "/tests/presentation/" + png).c_str(), bgra, 128, 128);
        return drawn;
    };
    // This character was never created and has no model. RenderToTexture reports 0 for it, and the
    // preview must come out empty, not showing stale or undefined texels.
    CQelPLCharacter unloaded;
    EXPECT_EQ(unloaded.RenderToTexture(), 0);
    preview.RenderTexture(&unloaded);
    EXPECT_EQ(shown("character_preview_empty.png"), 0) << "cleared, nothing drawn";

    character->Update(0.016f);
    // The preview is rendered without going through draw, which otherwise switches culling off, so
    // the state is set here.
    BgfxSetRenderState(20, reinterpret_cast<void*>(std::uintptr_t(1)));
    preview.RenderTexture(character);
    const int drawn = shown("character_preview.png");
    // Of 16384 texels the figure has to fill more than 546 and fewer than 8192. The upper bound
    // would catch a background that was filled opaque.
    EXPECT_GT(drawn, 128 * 128 / 30) << "the figure fills part of the preview";
    EXPECT_LT(drawn, 128 * 128 / 2);
    preview.Destroy();
}

// A uniform worn in a lit world: the preview draws its cloth opaque, white until a colour is chosen and then
// in that colour, as the uniform window shows it over its own background.
TEST_F(CharacterScreen, AWornUniformShowsOpaqueInThePreviewInItsChosenColour)
{
    using vyr::tools::FigureModelWriter;
    const std::array<std::uint8_t, 4> white{235, 235, 235, 255};
    vyr::tools::FigureLook look = FigureWorld::ToonLook();
    look.materials = {"skin_body", "dogi_pants", "cloth_pants", "eyes"};
    FigureWorld::write(world->Root(), "item/uniform.dff", FigureModelWriter::Jacket(white, look));
    FigureWorld::WriteTextures(world->Root(), {white});
    // The world's sun: the skinned meshes draw lit, as every character in the game does.
    RpLight* sun = RpLightCreate(LightDirectional);
    ASSERT_NE(sun, nullptr);
    // Restricts the light to atomics, which is what the character and its uniform are drawn as.
    sun->object.object.objectFlags = LightLightsAtomics;
    // A directional light takes its direction from its frame. The test owns this frame and
    // destroys it at the end.
    RwFrame* sunFrame = RwFrameCreate();
    RpLightSetFrame(sun, sunFrame);
    RpWorldAddLight(world->World(), sun);
    CQelPLItemProperty uniform;
    uniform.m_strMeshPath = "item\\";
    uniform.m_strMeshFileName = "uniform.dff";
    uniform.m_eSlotType = 3;
    auto* item = new CQelPLItem;
    item->SetProperty(&uniform);
    SPLItemCreateParam param;
    ASSERT_EQ(item->Create(&param), 1);
    item->SetChangeEquip(character, 1);
    ASSERT_EQ(item->IsApplied(), 1);
    character->Update(0.016f);
    CQelPLCameraRenderTexture preview;
    ASSERT_TRUE(preview.Create(128, 128, 386, 512, 45.0f, 0));
    const RwV3d eye{0.0f, 1.0f, -3.0f}, target{0.0f, 0.9f, 0.0f};
    preview.SetCameraPosition(&eye, &target);
    // Opaque texels of the cloth: its colour, lit or shaded by the ramp, each channel in the same proportion.
    auto cloth = [&](const char* png, std::array<int, 3> colour) {
        BgfxSetRenderState(20, reinterpret_cast<void*>(std::uintptr_t(1)));
        preview.RenderTexture(character);
        RwRaster* raster = RwTextureGetRaster(preview.GetTexture());
        std::vector<std::uint8_t> bgra(std::size_t(128) * 128 * 4);
        const std::uint8_t* texels = RwRasterLock(raster, 0, rwRASTERLOCKREAD);
        EXPECT_NE(texels, nullptr);
        for (int y = 0; texels != nullptr && y < 128; ++y)
            std::memcpy(&bgra[std::size_t(y) * 128 * 4], texels + y * raster->stride, 128 * 4);
        RwRasterUnlock(raster);
        writeBgraPng((VYR_BUILD_DIR + "/tests/presentation/" + png).c_str(), bgra, 128, 128);
        int n = 0;
        for (std::size_t i = 0; i < bgra.size(); i += 4) {
            const float k = float(bgra[i + 2]) / float(colour[0]);
            // An alpha of exactly 255 is demanded, so cloth that let the window's background
            // through would not count. Texels at 0.4 of the colour or darker are dropped, because
            // near black the proportions say little.
            bool near = bgra[i + 3] == 255 && k > 0.4f;
            for (int c = 0; c < 3; ++c)
                near =
                    near && std::abs(int(bgra[i + 2 - std::size_t(c)]) - int(float(colour[std::size_t(c)]) * k)) <= 6;
            n += near ? 1 : 0;
        }
        return n;
    };
    EXPECT_GT(cloth("character_preview_uniform.png", {235, 235, 235}), 30) << "the white cloth, opaque";
    RwRGBA red{238, 28, 36, 255};
    // The colour is changed while the uniform is worn, and the next rendering has to show it
    // without the item being put on again.
    item->SetDogiEditedColor(red);
    // The chosen colour multiplies the cloth's own 235: 235 * 238 / 255 = 219 for red, and
    // likewise 25 for green and 33 for blue.
    EXPECT_GT(cloth("character_preview_uniform_red.png", {235 * 238 / 255, 235 * 28 / 255, 235 * 36 / 255}), 30)
        << "the cloth in the chosen colour, opaque";
    preview.Destroy();
    item->Destroy();
    delete item;
    // The light leaves the world first and is then parted from its frame, so that neither the
    // world nor the light keeps a pointer to something already destroyed.
    RpWorldRemoveLight(world->World(), sun);
    RpLightSetFrame(sun, nullptr);
    RwFrameDestroy(sunFrame);
    RpLightDestroy(sun);
}
#endif

// A model played by an effect beside the figure: a white slab drawn in the effect's half-transparent
// orange over the background, the figure's own colours untouched.
TEST_F(CharacterScreen, AMeshEffectDrawsItsModelInTheEffectsColour)
{
    ASSERT_EQ(CQelEffectSystemFreeList::Create(), 1);
    vyr::tools::PropModel slab;
    slab.boxes = {vyr::tools::PropBox{"slab", {0, 0, 0}, {0.15f, 0.3f, 0.05f}, {255, 255, 255, 255}}};
    // Stored in the effect folder, while the part below gives just the bare file name.
    FigureWorld::write(world->Root(), "effect/slab.dff", vyr::tools::PropModelWriter::Clump(slab));
    CQelResourceEffect definition("slab");
    auto part = std::make_unique<CQelResourceMeshSystem>("slab");
    part->m_bEternity = 1;
    part->m_strMeshFile = "slab.dff";
    part->m_rgbMeshColor = RwRGBA{255, 128, 0, 128};
    part->m_nSrcBlend = rwBLENDSRCALPHA;
    part->m_nDestBlend = rwBLENDINVSRCALPHA;
    // With depth writing off, neither face of the slab can hide the other, so both are blended
    // whatever their order. The colour expected below depends on that.
    part->m_bDepthWrite = 0;
    definition.AddResourceSystem(std::move(part));
    auto* effect = new CQelInstanceEffect();
    effect->SetProperty(&definition);
    // SetProperty has to have made one running system from the definition's one part; without it
    // the drawing below would be empty.
    ASSERT_EQ(effect->GetSystems().size(), 1u);
    // The camera looks along +z, and with RenderWare's axes +x then lies to the left of the
    // picture, so a negative x puts the slab on the right.
    const RwV3d beside{-0.55f, 0.9f, 0.0f};
    effect->SetPosition(&beside);
    effect->Update(0.016f);
    character->Update(0.016f);
    draw("character_screen_mesh.png", {}, [&] { effect->Render(); });
    // Half orange over the dark blue background twice, once for each face of the slab, since effect models
    // draw both sides: 3/4 orange and 1/4 blue, on the figure's right as the camera sees it.
    int slabPixels = 0, elsewhere = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const std::array<int, 3> c = at(x, y);
            // The first face turns the background 0, 0, 60 into about 128, 64, 30, and the second
            // turns that into 192, 96, 15. A single face, or an opaque slab, would fall outside
            // the tolerance of 6.
            if (std::abs(c[0] - 192) > 6 || std::abs(c[1] - 96) > 6 || std::abs(c[2] - 15) > 6)
                continue;
            (x > kSide * 3 / 5 ? slabPixels : elsewhere) += 1;
        }
    EXPECT_GT(slabPixels, 200) << "the slab, blended";
    // Column 96 parts the two counts; a match to its left would mean that the blended colour had
    // spilled onto the figure.
    EXPECT_EQ(elsewhere, 0) << "nowhere else";
    delete effect;
    CQelEffectSystemFreeList::Destroy();
}

// A fountain of engine particles beside the figure: red quads rising from its place.
TEST_F(CharacterScreen, AFountainOfParticlesRisesBesideTheFigure)
{
    ASSERT_EQ(CQelEffectSystemFreeList::Create(), 1);
    // A process-wide setting, so the test puts it back to null at its end.
    RpPTankSetDefaultCallBacks(RpPTankDrawCallBacks()); // as the layer's start sets it
    CQelResourceEffect definition("fountain");
    auto part = std::make_unique<CQelResourceParticleSystem>("drops");
    part->m_bEternity = 0;
    part->m_fLifeTime = 2.0f;
    part->m_nParticleBatch = 32;
    // Copies a value's bytes to a byte offset in the emitter block. The number of bytes follows
    // from the argument's type, so the types must be spelled exactly: the RwV2d at 116 takes 8
    // bytes and ends where the colour at 124 begins.
    auto put = [&](std::size_t at, auto value) {
        std::memcpy(part->m_EmitterStandard.data() + at, &value, sizeof value);
    };
    put(4, std::int32_t{64});
    put(52, 0.03f);
    put(68, std::int32_t{2});
    put(76, 1.5f);
    put(84, 0.5f);
    put(92, RwV3d{0.0f, 1.0f, 0.0f});
    put(116, RwV2d{0.06f, 0.06f});
    put(124, RwRGBA{255, 40, 40, 255});
    definition.AddResourceSystem(std::move(part));
    auto* effect = new CQelInstanceEffect();
    effect->SetProperty(&definition);
    ASSERT_EQ(effect->GetSystems().size(), 1u);
    const RwV3d beside{-0.45f, 0.3f, 0.0f};
    effect->SetPosition(&beside);
    // This plays 30 * 0.03 = 0.9 of time, within the part's lifetime of 2, so the fountain is
    // still running when drawn.
    for (int frame = 0; frame < 30; ++frame)
        effect->Update(0.03f);
    character->Update(0.016f);
    draw("character_screen_fountain.png", {}, [&] { effect->Render(); });
    // The drops add their red to the dark blue, to the figure's right as the camera sees it (-x),
    // from the fountain's height upwards.
    int drops = 0, elsewhere = 0, low = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const std::array<int, 3> c = at(x, y);
            // Keeps strongly red pixels with little green, which shuts out the dark blue
            // background and pale colours.
            if (c[0] < 180 || c[1] > 120)
                continue;
            (x > kSide / 2 ? drops : elsewhere) += 1;
            // Counted on both sides of the picture, for rows below 120.
            low += y > kSide * 3 / 4 ? 1 : 0;
        }
    EXPECT_GT(drops, 60) << "the drops";
    EXPECT_EQ(elsewhere, 0) << "only on their side";
    EXPECT_EQ(low, 0) << "none below the fountain";
    delete effect;
    RpPTankSetDefaultCallBacks(nullptr);
    CQelEffectSystemFreeList::Destroy();
}

// The demo's rain from its weather file, drawn by the tank's renderer: streaks standing up, lighter than the
// dark blue behind them, brightest in the rain's own colour.
TEST_F(CharacterScreen, RainFromTheWeatherFileFallsAsLightStreaks)
{
    RpPTankSetDefaultCallBacks(RpPTankDrawCallBacks()); // as the layer's start sets it
    ASSERT_TRUE(vyr_demo::WriteWeatherDemo(world->Root().string()));
    // The particle pool is needed before the tank is created, and it is destroyed after the tank
    // is gone.
    ASSERT_TRUE(CQelPLWeatherParticleFreeList::Create());
    CQelPLWeatherProperty property;
    {
        const std::string xml = vyr_property::CPropertyWriter::AllScripts().at("script/weatherproperty_lv1.xml");
        CQelXMLDoc doc;
        doc.Create();
        ASSERT_TRUE(doc.LoadXML(xml.c_str()));
        // A weather node for which Load does not return 1 makes the assertion fail, so a half-read
        // property never reaches the drawing.
        ASSERT_TRUE(VyrXmlForEachNode(doc.SelectNodeList("/weather_property/weather"),
                                      [&](IXMLDOMNode* node) { return property.Load(&doc, node) == 1; }));
    }
    property.m_strTexPath = "texture\\weather\\lv1\\"; // the file's header, which the container reads
    const SPLWeatherEmitter* rain = property.FindEmitter(0);
    ASSERT_NE(rain, nullptr);
    // A copy, so that changing the collision flags leaves the emitter held by the property as it
    // was loaded.
    SPLWeatherEmitter shown = *rain;
    shown.uiCollisionFlags = 0; // no ground here
    {
        // The inner scope ends the tank's life before the particle pool is destroyed below. The
        // drawing has to stay inside it, since the overlay uses the tank.
        CQelPLWeatherControllerPTank tank;
        ASSERT_EQ(tank.Create(&property, &shown), 1);
        for (int frame = 0; frame < 20; ++frame)
            tank.Update(0.016f, 1.0f);
        // Makes sure there are enough particles to draw, so that a low pixel count afterwards
        // points to the rendering and not to the emitter.
        ASSERT_GT(tank.GetCountRender(), 20);
        character->Update(0.016f);
        draw("character_screen_rain.png", {}, [&] { tank.Render(); });
    }
    int lighter = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const std::array<int, 3> c = at(x, y);
            // The background has no red, so a red of 40 or more means something was drawn over it,
            // and blue and green above red keep to the rain's cool tint. A pixel of 60, 80, 130
            // counts; the plain 0, 0, 60 does not.
            lighter += c[0] >= 40 && c[2] > c[0] && c[1] > c[0] ? 1 : 0;
        }
    EXPECT_GT(lighter, 100) << "the streaks over the background";
    CQelPLWeatherParticleFreeList::Destroy();
    RpPTankSetDefaultCallBacks(nullptr);
}
