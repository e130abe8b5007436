// A damage number drawn on the OpenGL renderer without a display, at 0, 0.5
// and 1 s of its life (damage_number_0.png, _05, _10): it reads left to right,
// stands upright, rises and grows.
#if VYR_ENGINE_TEST_DEVICE
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/types/RwMatrixRules.h"
#include "tests/support/VyrTestPaths.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwTexture.h"
#include "presentation/world/QelPLRenderState.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/effects/entities/QelPLDamageBox.h"
#include "tests/engine/RasterCamera.h"
#include "tests/presentation/FigureWorld.h"
#include "tests/presentation/OffscreenGlWindow.h"
#include "tests/presentation/SquareScreen.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {

// Renders the number 12345 offscreen and finds its digits again by colour. SetUp builds a window,
// a world, a camera and one two-row texture per digit; the test creates the box, steps it, and
// Draw reads the image back into pixels, which Find then searches. Because the five digits have
// different colours, their centres give order, height and size without comparing whole pictures.
// TearDown releases things in the reverse direction, the box first.
constexpr int kNumberSide = 160;
using square_screen::Rgb;
using square_screen::Texel;

// Digit d's picture: its own colour above, white below.
constexpr std::array<Texel, 6> kDigitColour = {
    {{0, 0, 0, 255}, {255, 0, 0, 255}, {0, 255, 0, 255}, {255, 255, 0, 255}, {255, 0, 255, 255}, {0, 255, 255, 255}}};

class DamageNumberScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VYR_SKIP_UNLESS_INSTALLED(screen.window != nullptr, "no video");
        ASSERT_TRUE(world->Started());
        ASSERT_TRUE(CQelPLEntityFreeList::AllocFreeList());
        camera = createRasterCamera(kNumberSide, kNumberSide, 50.0f);
        CQelPLGlobal::m_RwCamera = camera;
        // Digit d of the second set of ten sits at 10 + d, so the digits 1 to 5 fill slots 11 to
        // 15, the set that kind 1 draws from. The other slots stay null.
        for (int d = 1; d <= 5; ++d)
            CQelPLDamageBox::m_ppTexture[10 + d] = square_screen::TwoRows(kDigitColour[d], {255, 255, 255, 255});
    }
    void TearDown() override
    {
        // The camera is created after the steps that can skip or fail, so a null camera means
        // there is neither a box nor a texture to release.
        if (camera == nullptr)
            return;
        delete box;
        // Taken by reference so that the shared static slot itself is emptied and no later test
        // finds a destroyed texture in it.
        for (RwTexture*& texture : CQelPLDamageBox::m_ppTexture) {
            if (texture != nullptr)
                RwTextureDestroy(texture);
            texture = nullptr;
        }
        CQelPLGlobal::m_RwCamera = nullptr;
        destroyRasterCamera(camera);
        CQelPLEntityFreeList::DeAllocFreeList();
    }
    void Draw(const std::string& png)
    {
        const RwRGBA background{0, 0, 60, 255};
        RwCameraClear(camera, const_cast<RwRGBA*>(&background), rwCAMERACLEARIMAGE | rwCAMERACLEARZ);
        // A failed assertion returns from Draw alone; the caller goes on with the old pixels.
        ASSERT_NE(RwCameraBeginUpdate(camera), nullptr);
        BeginRenderGroupLayer(box->GetLayer());
        box->Render();
        EndRenderGroupLayer(box->GetLayer());
        square_screen::ReadBack(camera, kNumberSide, pixels, VYR_BUILD_DIR + "/tests/presentation/" + png);
    }
    // Where digit d's colour lies on screen: its pixel count and centre.
    struct Spot {
        int count = 0;
        float x = 0, y = 0;
    };
    // Averages the positions of the matching pixels: matches at x 10, 11 and 12 give 11. Without a
    // match the count is 0 and the centre stays at 0, 0, so callers check the count first.
    Spot Find(const Rgb& colour) const
    {
        Spot s;
        for (int y = 0; y < kNumberSide; ++y)
            for (int x = 0; x < kNumberSide; ++x)
                if (square_screen::Close(square_screen::At(pixels, kNumberSide, x, y), colour)) {
                    ++s.count;
                    s.x += static_cast<float>(x);
                    s.y += static_cast<float>(y);
                }
        if (s.count > 0)
            s.x /= static_cast<float>(s.count), s.y /= static_cast<float>(s.count);
        return s;
    }
    static Rgb Of(int digit) { return {kDigitColour[digit][0], kDigitColour[digit][1], kDigitColour[digit][2]}; }

    // The order of these members matters: world is built from the window of screen, and is
    // destroyed before it.
    OffscreenGlWindow screen{kNumberSide, "number"};
    std::unique_ptr<FigureWorld> world = std::make_unique<FigureWorld>(screen.window);
    RwCamera* camera = nullptr;
    CQelPLDamageBox* box = nullptr;
    std::vector<std::uint8_t> pixels;
};

} // namespace

TEST_F(DamageNumberScreen, TwelveThousandReadsLeftToRightUprightRisingAndGrowing)
{
    box = new CQelPLDamageBox;
    const RwV3d from{0, 0, 0};
    SPLDamageBoxParam param;
    param.pPos = &from;
    param.uiNumber = 12345;
    param.iKind = 1;
    ASSERT_EQ(box->Create(&param), 1);
    // Four units in front of the number, at the height it reaches half-way.
    const RwV3d p = box->GetPosition();
    const RwV3d eye{p.x, p.y + 0.5f, p.z - 4.0f};
    RwFrameTranslate(RwCameraGetFrame(camera), &eye, CombineReplace);
    // A frame drawn first, as the game has, gives the camera its view.
    ASSERT_NE(RwCameraBeginUpdate(camera), nullptr);
    RwCameraEndUpdate(camera);

    std::vector<Spot> ones;
    std::vector<float> widths;
    // The steps add up, so 0, 0.5 and 0.5 draw the number at 0, 0.5 and 1 second.
    for (const auto& [dt, png] : {std::pair{0.0f, "damage_number_0.png"}, std::pair{0.5f, "damage_number_05.png"},
                                  std::pair{0.5f, "damage_number_10.png"}}) {
        ASSERT_EQ(box->Update(dt), 1) << png;
        Draw(png);
        std::array<Spot, 6> spots{};
        for (int d = 1; d <= 5; ++d) {
            spots[d] = Find(Of(d));
            ASSERT_GT(spots[d].count, 0) << png << ": digit " << d << " is drawn";
        }
        for (int d = 1; d < 5; ++d)
            EXPECT_LT(spots[d].x, spots[d + 1].x) << png << ": " << d << " left of " << d + 1;
        // Rows count downwards, so a larger y is lower on the screen.
        const Spot white = Find({255, 255, 255});
        EXPECT_GT(white.y, spots[1].y) << png << ": each picture's top above its bottom";
        ones.push_back(spots[1]);
        // The distance between the centres of the first and last digit grows with the scale, so
        // ratios of it measure growth without knowing the size in pixels: 4 / 2 = 2 and 6 / 2 = 3.
        widths.push_back(spots[5].x - spots[1].x);
    }
    EXPECT_GT(ones[0].y, ones[1].y + 5) << "it rises";
    EXPECT_GT(ones[1].y, ones[2].y + 5);
    EXPECT_NEAR(widths[1] / widths[0], 2.0f, 0.2f) << "from 2 to 4 times its size";
    EXPECT_NEAR(widths[2] / widths[0], 3.0f, 0.3f) << "and to 6";
    // The total is now 1.01 seconds, past the life of the number, and Update answers 0.
    EXPECT_EQ(box->Update(0.01f), 0) << "gone after its second";
}
#endif
