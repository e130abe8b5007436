// The heat haze: its area's record and sphere, the seven-second blend
// between settings as areas come into and leave view, the rippling grid, and
// on the OpenGL renderer without a display the scene mixed with its rippled
// copy (heat_haze_still.png, heat_haze_ripple.png).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/VyrTestPaths.h"
#include "core/RwsEventHandler.h"
#include "core/RwsMsg.h"
#include "engine/RwCamera.h"
#include "engine/RwIm2D.h"
#include "engine/RwRenderState.h"
#include "presentation/QelPLVisualManager.h"
#include "presentation/core/QelFieldProp.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventHandler.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/effects/CQelPostEffectCamera.h"
#include "presentation/effects/entities/QelPLHeatHaze.h"
#include "presentation/effects/entities/QelPLHeatHazeObject.h"
#include "tests/support/SkipUnlessInstalled.h"

#if VYR_ENGINE_TEST_DEVICE
#include "tests/presentation/FigureWorld.h"
#include "tests/presentation/OffscreenGlWindow.h"
#include "tests/presentation/SquareScreen.h"
#endif

namespace {

// A scene whose view holds the area the test names, or none.
class CHazyScene : public CQelPLVisualManager
{
public:
    const sQEL_HEATHAZE* GetFirstVisibleHeatHaze() override { return inView ? &area : nullptr; }
    sQEL_HEATHAZE area;
    bool inView = false;
};

sQEL_HEATHAZE Haze(float speed, float extent, float scale, int enable = 1)
{
    sQEL_HEATHAZE h;
    h.m_fSpeed = speed;
    h.m_fExtent = extent;
    h.m_fScale = scale;
    h.m_bEnable = enable;
    return h;
}

class HeatHazeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RWS::CEventHandler::Open(0, 0);
        ASSERT_EQ(handler.Create(), 1);
        CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
        haze.SetScreenSize(310.0f, 155.0f);
        ASSERT_EQ(haze.Create(), 1);
    }
    void TearDown() override
    {
        haze.ReleaseHandler();
        CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
        handler.Destroy();
        RWS::CEventHandler::Close();
    }
    void EnterField(const sQEL_HEATHAZE& settings)
    {
        sQEL_FIELD_PROP prop;
        prop.m_HeatHaze = settings;
        RWS::CMsg msg(NPEI_IS_ANOTHER_FIELD_CHANGED, &prop);
        haze.HandleEvents(msg);
    }

    CQelPLEventHandler handler;
    CHazyScene scene;
    CQelPLHeatHaze haze;
};

TEST(HeatHazeObject, TheRecordReadsBackAndTheSphereSpansTheLongerDiagonal)
{
    CQelPLHeatHazeObject area;
    const RwV3d corners[4] = {{0, 0, 0}, {10, 0, 0}, {10, 0, 4}, {0, 0, 4}};
    area.SetArea(corners, 120.0f, Haze(1.5f, 0.25f, 2.0f));
    // Both diagonals are equal: the second one's midpoint is taken.
    EXPECT_FLOAT_EQ(area.GetBoundingSphere().center.x, 5.0f);
    EXPECT_FLOAT_EQ(area.GetBoundingSphere().center.z, 2.0f);
    EXPECT_NEAR(area.GetBoundingSphere().radius, std::sqrt(116.0f) / 2, 1e-5f);

    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(area.SaveIntoFile(file), 1);
    EXPECT_EQ(std::ftell(file), CQelPLHeatHazeObject::kRecordSize);
    std::rewind(file);
    CQelPLHeatHazeObject read;
    EXPECT_EQ(read.LoadFromFile(file), 1);
    std::fclose(file);
    EXPECT_FLOAT_EQ(read.GetCorners()[2].z, 4.0f);
    EXPECT_FLOAT_EQ(read.GetVisibleDistance(), 120.0f);
    EXPECT_FLOAT_EQ(read.GetHeatHaze().m_fSpeed, 1.5f);
    EXPECT_FLOAT_EQ(read.GetHeatHaze().m_fExtent, 0.25f);
    EXPECT_FLOAT_EQ(read.GetHeatHaze().m_fScale, 2.0f);
    EXPECT_EQ(read.GetHeatHaze().m_bEnable, 1);
    EXPECT_FLOAT_EQ(read.GetBoundingSphere().radius, area.GetBoundingSphere().radius);

    const RwV3d thin[4] = {{0, 0, 0}, {1, 0, 0}, {20, 0, 0}, {1, 0, 1}};
    area.SetArea(thin, 300.0f, Haze(0, 0, 0, 0));
    EXPECT_FLOAT_EQ(area.GetBoundingSphere().center.x, 10.0f) << "corners 0 and 2 are the longer diagonal";
    EXPECT_FLOAT_EQ(area.GetBoundingSphere().radius, 10.0f);
}

TEST_F(HeatHazeTest, TheGridsIndicesCoverEveryCellWithTwoTriangles)
{
    const int n = CQelPLHeatHaze::kGridResolution;
    const auto& indices = haze.GetIndices();
    ASSERT_EQ(indices.size(), static_cast<std::size_t>((n - 1) * (n - 1) * 6));
    const std::vector<RwImVertexIndex> first(indices.begin(), indices.begin() + 6);
    EXPECT_EQ(first,
              (std::vector<RwImVertexIndex>{0, static_cast<RwImVertexIndex>(n), 1, static_cast<RwImVertexIndex>(n),
                                            static_cast<RwImVertexIndex>(n + 1), 1}));
    EXPECT_EQ(haze.GetGrid().size(), static_cast<std::size_t>(n * n));
}

// An area coming into view blends in over seven seconds; looking at it again
// on the way does not restart the blend; leaving it blends back to the
// field's own haze.
TEST_F(HeatHazeTest, AnAreaInViewBlendsInOverSevenSecondsAndLeavingItBlendsBackToTheField)
{
    EXPECT_EQ(haze.Update(0.1f, nullptr), 0) << "nothing in view, no haze";
    scene.area = Haze(2.0f, 0.5f, 4.0f);
    scene.inView = true;
    EXPECT_EQ(haze.Update(3.5f, nullptr), 1);
    EXPECT_TRUE(haze.IsTransition());
    EXPECT_FLOAT_EQ(haze.GetCurrent().m_fExtent, 0.25f) << "half way";
    EXPECT_FLOAT_EQ(haze.GetCurrent().m_fScale, 2.0f);
    EXPECT_EQ(haze.Update(3.0f, nullptr), 1);
    EXPECT_TRUE(haze.IsTransition());
    EXPECT_NEAR(haze.GetCurrent().m_fExtent, 0.5f - 0.5f / 14, 1e-5f) << "six and a half of seven seconds";
    EXPECT_EQ(haze.Update(1.0f, nullptr), 1);
    EXPECT_FALSE(haze.IsTransition());
    EXPECT_FLOAT_EQ(haze.GetCurrent().m_fExtent, 0.5f);
    EXPECT_EQ(haze.Update(0.1f, nullptr), 1);
    EXPECT_FALSE(haze.IsTransition()) << "the same settings start nothing";

    EnterField(Haze(1.0f, 0.1f, 1.0f));
    EXPECT_FLOAT_EQ(haze.GetFieldSettings().m_fExtent, 0.1f);
    EXPECT_FALSE(haze.IsTransition()) << "the area in view wins over the field";
    scene.inView = false;
    haze.Update(3.5f, nullptr);
    EXPECT_NEAR(haze.GetCurrent().m_fExtent, 0.3f, 1e-3f) << "half way back to the field's";
    haze.Update(4.0f, nullptr);
    EXPECT_FLOAT_EQ(haze.GetCurrent().m_fExtent, 0.1f);

    // A field without haze fades it out; then nothing is drawn.
    EnterField(Haze(0, 0, 0, 0));
    EXPECT_EQ(haze.Update(6.0f, nullptr), 1);
    EXPECT_EQ(haze.Update(2.0f, nullptr), 0);
    EXPECT_EQ(haze.GetCurrent().m_bEnable, 0);
}

// The grid spans the screen; its outer columns stay put, the bottom row does
// not move, and the others shift sideways by the settings' swing.
TEST_F(HeatHazeTest, TheGridRipplesEveryRowButTheBottomOneAndKeepsItsOuterColumns)
{
    EnterField(Haze(0.0f, 0.5f, 1.0f));
    haze.Update(8.0f, nullptr);
    ASSERT_EQ(haze.Update(0.0f, nullptr), 1);
    const int n = CQelPLHeatHaze::kGridResolution;
    const auto& grid = haze.GetGrid();
    auto at = [&](int row, int column) { return grid[static_cast<std::size_t>(row * n + column)]; };
    EXPECT_FLOAT_EQ(at(0, 0).x, -0.5f) << "half a pixel back, as every 2-D quad";
    EXPECT_FLOAT_EQ(at(0, n - 1).x, 309.5f);
    EXPECT_FLOAT_EQ(at(n - 1, n - 1).y, 154.5f);
    EXPECT_EQ(at(3, 4).emissiveColor, 0xFFFFFFFFu);
    // Without a camera the view window counts as 1; the phase stays 0 at speed 0.
    const float top = 1.0f * 1.0f * std::cos(0.0f) * 0.5f * float((n - 1) * (n - 1));
    EXPECT_NEAR(at(0, 5).x - (310.0f * 5 / (n - 1) - 0.5f), top, 1e-2f);
    const int row = 20, rowsLeft = n - 1 - row;
    const float swing = std::cos(45.0f * row / n) * 0.5f * float(rowsLeft * rowsLeft);
    EXPECT_NEAR(at(row, 5).x - (310.0f * 5 / (n - 1) - 0.5f), swing, 1e-2f);
    EXPECT_NEAR(at(row, 5).y - at(row, 0).y, float(row) / (n - 1), 1e-4f) << "inner vertices drop by their v";
    EXPECT_FLOAT_EQ(at(n - 1, 5).x, (310.0f * 5 / (n - 1) - 0.5f)) << "the bottom row does not move";
    EXPECT_FLOAT_EQ(at(row, n - 1).x, 309.5f);
}

#if VYR_ENGINE_TEST_DEVICE

constexpr int kHazeSide = 128;
using square_screen::Rgb;

class HeatHazeScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VYR_SKIP_UNLESS_INSTALLED(screen.window != nullptr, "no video");
        ASSERT_TRUE(world->Started());
        RWS::CEventHandler::Open(0, 0);
        ASSERT_EQ(handler.Create(), 1);
        CQelPLSceneManagerFactory::ActiveSceneManager(&scene);
        camera = std::make_unique<CQelPostEffectCamera>();
        ASSERT_NE(camera->Create(kHazeSide, kHazeSide, 1, 0.5f, 512.0f), nullptr);
        ASSERT_NE(camera->GetHeatHaze(), nullptr);
        ASSERT_EQ(camera->GetHeatHazeCamera(), nullptr) << "the target waits for a haze to show";
    }
    void TearDown() override
    {
        if (camera != nullptr)
            camera->Destroy();
        camera.reset();
        CQelPLSceneManagerFactory::ActiveSceneManager(nullptr);
        handler.Destroy();
        RWS::CEventHandler::Close();
    }
    // One frame: the scene blue with its upper left red down to 3/4 of the height, the haze, the copy.
    void Frame(float dt, const std::string& png)
    {
        const RwRGBA clear{0, 0, 255, 255};
        ASSERT_NE(camera->CameraClear(const_cast<RwRGBA*>(&clear), rwCAMERACLEARIMAGE | rwCAMERACLEARZ), nullptr);
        ASSERT_NE(camera->PostCameraBeginUpdate(dt), nullptr);
        RwRenderStateSet(rwRENDERSTATETEXTURERASTER, nullptr);
        RwRenderStateSet(rwRENDERSTATEVERTEXALPHAENABLE, nullptr);
        const float z = RwIm2DGetNearScreenZ(), w = kHazeSide / 2 - 0.5f, h = kHazeSide * 3 / 4 - 0.5f;
        const std::uint32_t red = 0xFFFF0000u;
        RwIm2DVertex quad[4] = {{-0.5f, -0.5f, z, 1.0f, red, 0, 0},
                                {-0.5f, h, z, 1.0f, red, 0, 1},
                                {w, -0.5f, z, 1.0f, red, 1, 0},
                                {w, h, z, 1.0f, red, 1, 1}};
        RwIm2DRenderPrimitive(rwPRIMTYPETRISTRIP, quad, 4);
        camera->PostCameraEndUpdate();
        camera->UpdateHeatHaze(dt);
        ASSERT_NE(camera->MainCameraBeginUpdate(dt), nullptr);
        square_screen::ReadBack(camera->GetMainCamera(), kHazeSide, pixels,
                                VYR_BUILD_DIR + "/tests/presentation/" + png);
    }
    Rgb At(int x, int y) const { return square_screen::At(pixels, kHazeSide, x, y); }

    OffscreenGlWindow screen{kHazeSide, "haze"};
    std::unique_ptr<FigureWorld> world = std::make_unique<FigureWorld>(screen.window);
    CQelPLEventHandler handler;
    CHazyScene scene;
    std::unique_ptr<CQelPostEffectCamera> camera;
    std::vector<std::uint8_t> pixels;
};

// Still air mixes the scene with an exact copy of itself: nothing changes,
// the right way up. A swing moves the top rows' edge between red and blue to
// the right, so red shows there at the blur alpha; rows further down move
// less, and the bottom row not at all.
TEST_F(HeatHazeScreen, TheScenesRippledCopyShiftsTheUpperRowsAndLeavesTheBottomOne)
{
    scene.area = Haze(0.0f, 0.0f, 1.0f);
    scene.inView = true;
    Frame(8.0f, "heat_haze_still.png");
    const Rgb red{255, 0, 0}, blue{0, 0, 255};
    for (int y = 0; y < kHazeSide; y += 7)
        for (int x = 0; x < kHazeSide; x += 5)
            ASSERT_TRUE(square_screen::Near(At(x, y), x < kHazeSide / 2 && y < kHazeSide * 3 / 4 ? red : blue))
                << x << "," << y;

    // 6 pixels of swing at the top row.
    ASSERT_NE(camera->GetHeatHazeCamera(), nullptr) << "a haze in view made its target";
    const float recip = camera->GetHeatHazeCamera()->recipViewWindow.x;
    const int n = CQelPLHeatHaze::kGridResolution;
    scene.area = Haze(0.0f, 1.0f, 6.0f / (recip * float((n - 1) * (n - 1))));
    Frame(8.0f, "heat_haze_ripple.png");
    const Rgb shifted = At(kHazeSide / 2 + 3, 1);
    EXPECT_GT(shifted[0], 60) << "red carried to the right in the top row";
    EXPECT_LT(shifted[0], 140) << "mixed in at the blur alpha of 100";
    EXPECT_TRUE(square_screen::Near(At(kHazeSide / 2 + 2, kHazeSide * 3 / 4 - 2), blue)) << "low rows barely move";
    EXPECT_TRUE(square_screen::Near(At(4, 1), red));
    EXPECT_TRUE(square_screen::Near(At(kHazeSide - 4, 1), blue));
    EXPECT_TRUE(square_screen::Near(At(4, kHazeSide - 1), blue)) << "the right way up";
}

// A world with no haze, in its field or in view, never makes the haze's
// target, and its frames are the scene as it is; the first haze to show makes
// it.
TEST_F(HeatHazeScreen, NoTargetIsMadeUntilAHazeShows)
{
    scene.inView = false;
    for (int frame = 0; frame < 3; ++frame)
        Frame(1.0f / 60.0f, "heat_haze_none.png");
    EXPECT_EQ(camera->GetHeatHazeCamera(), nullptr);
    const Rgb red{255, 0, 0}, blue{0, 0, 255};
    for (int y = 0; y < kHazeSide; y += 7)
        for (int x = 0; x < kHazeSide; x += 5)
            ASSERT_TRUE(square_screen::Near(At(x, y), x < kHazeSide / 2 && y < kHazeSide * 3 / 4 ? red : blue))
                << x << "," << y;

    scene.area = Haze(0.0f, 0.0f, 1.0f);
    scene.inView = true;
    Frame(8.0f, "heat_haze_first.png");
    EXPECT_NE(camera->GetHeatHazeCamera(), nullptr);
}
#endif

} // namespace
