// The GUI renderer's vertices on a recording device: clipping with matching
// texture coordinates, the window scale stack, the UI scale and the
// half-pixel offset, rotation, and the render-top queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/gui/GuiTestSupport.h"
#include "gui/core/CGuiRenderer.h"
#include "gui/core/CTexture.h"
#include "engine/RwTexture.h"

namespace {

// Sets only the rectangle. Texture coordinates, colour and the rest keep the defaults of
// PlaneSnapShot, and by those the texture spans 0 to 1.
PlaneSnapShot Quad(int l, int t, int r, int b)
{
    PlaneSnapShot q;
    q.rtRect = CRectangle(l, t, r, b);
    return q;
}

class GuiRenderer : public ::testing::Test
{
protected:
    void SetUp() override { m_renderer.ResetRender(); }
    // Declared before the renderer, so the device is built first and destroyed last.
    RecordingDevice m_device;
    gui::CGuiRenderer m_renderer;
};

} // namespace

TEST_F(GuiRenderer, QuadIsAStripWithTheHalfPixelShift)
{
    PlaneSnapShot q = Quad(10, 10, 20, 20);
    q.uRed = 1, q.uGreen = 2, q.uBlue = 3, q.uAlpha = 4;
    m_renderer.RenderQueue(&q, nullptr, false, 0.0f, nullptr);
    ASSERT_EQ(m_device.draws.size(), 1u);
    const auto& d = m_device.draws[0];
    EXPECT_EQ(d.type, 4);
    ASSERT_EQ(d.vertices.size(), 4u);
    // Columns are x, y, u and v. The strip runs left-top, left-bottom, right-top, right-bottom,
    // and the tests below index vertices by this order: 0 is the left-top corner and 3 the
    // right-bottom.
    const float expected[4][4] = {{9.5f, 9.5f, 0, 0}, {9.5f, 19.5f, 0, 1}, {19.5f, 9.5f, 1, 0}, {19.5f, 19.5f, 1, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(d.vertices[i].x, expected[i][0]);
        EXPECT_FLOAT_EQ(d.vertices[i].y, expected[i][1]);
        EXPECT_FLOAT_EQ(d.vertices[i].u, expected[i][2]);
        EXPECT_FLOAT_EQ(d.vertices[i].v, expected[i][3]);
        // The colour is packed as alpha, red, green, blue from the top byte, so 4, 1, 2, 3.
        EXPECT_EQ(d.vertices[i].color, 0x04010203u);
        EXPECT_EQ(d.vertices[i].rhw, 1.0f);
    }
}

// The shift is scaled along with the quad: (10 - 0.5) * 2 = 19. Shifting after the scale would
// give 19.5.
TEST_F(GuiRenderer, UiScaleTwo)
{
    ScopedUiScale scale("2");
    PlaneSnapShot q = Quad(10, 10, 20, 20);
    m_renderer.RenderQueue(&q, nullptr, false, 0.0f, nullptr);
    ASSERT_EQ(m_device.draws.size(), 1u);
    EXPECT_FLOAT_EQ(m_device.draws[0].vertices[0].x, 19.0f);
    EXPECT_FLOAT_EQ(m_device.draws[0].vertices[3].y, 39.0f);
}

// Cutting an edge must move its texture coordinate by the same share, or the picture would be
// squeezed into the visible part. Cutting 25 of 100 pixels from the left moves u from 0 to 0.25.
TEST_F(GuiRenderer, ClippingMovesEdgesAndTextureCoordinatesTogether)
{
    PlaneSnapShot q = Quad(0, 0, 100, 50);
    CRectangle clip(25, 0, 75, 50);
    m_renderer.RenderQueue(&q, nullptr, false, 0.0f, &clip);
    ASSERT_EQ(m_device.draws.size(), 1u);
    const auto& v = m_device.draws[0].vertices;
    EXPECT_FLOAT_EQ(v[0].x, 24.5f);
    EXPECT_FLOAT_EQ(v[3].x, 74.5f);
    EXPECT_FLOAT_EQ(v[0].u, 0.25f);
    EXPECT_FLOAT_EQ(v[3].u, 0.75f);

    PlaneSnapShot tall = Quad(0, 0, 10, 100);
    // The texture range now starts at 0.5, so the cut works within what is left: at y 50 it is 0.5
    // + 0.5 * 0.5 = 0.75, and at y 80 it is 0.5 + 0.8 * 0.5 = 0.9.
    tall.uvTop = 0.5f;
    CRectangle bottomClip(0, 50, 10, 80);
    m_renderer.RenderQueue(&tall, nullptr, false, 0.0f, &bottomClip);
    const auto& w = m_device.draws[1].vertices;
    EXPECT_FLOAT_EQ(w[0].v, 0.75f);
    EXPECT_FLOAT_EQ(w[1].v, 0.9f);

    PlaneSnapShot left = Quad(0, 0, 10, 10);
    CRectangle away(20, 0, 30, 10);
    m_renderer.RenderQueue(&left, nullptr, false, 0.0f, &away);
    EXPECT_EQ(m_device.draws.size(), 2u) << "a quad outside its clip is dropped";
}

TEST_F(GuiRenderer, ScaleStack)
{
    // Points are scaled about (100, 100): x 120 becomes 100 + 20 * 1.5 = 130, and the half-pixel
    // shift then gives 129.5.
    m_renderer.PushEscala(100.0f, 100.0f, 1.5f);
    PlaneSnapShot q = Quad(120, 110, 140, 130);
    m_renderer.RenderQueue(&q, nullptr, false, 0.0f, nullptr);
    m_renderer.PopEscala();
    const auto& v = m_device.draws[0].vertices;
    EXPECT_FLOAT_EQ(v[0].x, 129.5f);
    EXPECT_FLOAT_EQ(v[0].y, 114.5f);
    EXPECT_FLOAT_EQ(v[3].x, 159.5f);
    EXPECT_FLOAT_EQ(v[3].y, 144.5f);

    // Eight levels take effect. The ninth push is counted in the depth, so that its pop still
    // matches, but its scale of 100 is ignored and the right edge stays at 2 - 0.5.
    for (int i = 0; i < 9; ++i)
        m_renderer.PushEscala(0.0f, 0.0f, i == 8 ? 100.0f : 1.0f);
    EXPECT_EQ(m_renderer.GetScaleDepth(), 9);
    PlaneSnapShot small = Quad(1, 1, 2, 2);
    m_renderer.RenderQueue(&small, nullptr, false, 0.0f, nullptr);
    EXPECT_FLOAT_EQ(m_device.draws[1].vertices[3].x, 1.5f) << "the ninth push has no effect";
    // Ten pops answer nine pushes. The extra one must leave the depth at 0 and not take it below.
    for (int i = 0; i < 10; ++i)
        m_renderer.PopEscala();
    EXPECT_EQ(m_renderer.GetScaleDepth(), 0);
}

// About the centre (5, 5), the corner (0, 0) turns to (0, 10), and the half-pixel shift follows.
// The comparison allows a small error because the turn is computed in floating point.
TEST_F(GuiRenderer, RotationTurnsAboutTheCentre)
{
    PlaneSnapShot q = Quad(0, 0, 10, 10);
    m_renderer.RenderBuffer(&q, nullptr, 90.0f);
    const auto& v = m_device.draws[0].vertices;
    // The left-top corner turns to the left-bottom.
    EXPECT_NEAR(v[0].x, -0.5f, 1e-4);
    EXPECT_NEAR(v[0].y, 9.5f, 1e-4);
}

TEST_F(GuiRenderer, RenderTopQuadsWaitAndTheQueueGrows)
{
    for (int i = 0; i < 100; ++i) {
        PlaneSnapShot q = Quad(i, 0, i + 1, 1);
        // The third argument holds the quad back for Render instead of drawing it at once, so the
        // plain quad after the loop is drawn ahead of a hundred older ones. Growth of the queue
        // must keep those already waiting, in their order.
        m_renderer.RenderQueue(&q, nullptr, true, 0.0f, nullptr);
    }
    PlaneSnapShot now = Quad(500, 0, 501, 1);
    m_renderer.RenderQueue(&now, nullptr, false, 0.0f, nullptr);
    ASSERT_EQ(m_device.draws.size(), 1u);
    EXPECT_EQ(m_renderer.GetTopCount(), 100);
    EXPECT_GE(m_renderer.GetTopCapacity(), 101);
    m_renderer.Render();
    ASSERT_EQ(m_device.draws.size(), 101u);
    EXPECT_FLOAT_EQ(m_device.draws[1].vertices[0].x, -0.5f) << "oldest first";
    EXPECT_FLOAT_EQ(m_device.draws[100].vertices[0].x, 98.5f);
    // The reset empties the queue, so the second Render adds no draws.
    m_renderer.ResetRender();
    m_renderer.Render();
    EXPECT_EQ(m_device.draws.size(), 101u);
}

// The window scale applies to triangles as it does to quads, and the half-pixel shift comes after
// it: 10 * 2 - 0.5 = 19.5. The coordinates not set here stay at their default of 0.
TEST_F(GuiRenderer, TrianglesAreListsUnderTheScaleStack)
{
    TriSnapShot tri;
    tri.nX[1] = 10;
    tri.nY[2] = 10;
    m_renderer.PushEscala(0.0f, 0.0f, 2.0f);
    m_renderer.RenderBuffer(&tri, nullptr, nullptr);
    m_renderer.PopEscala();
    ASSERT_EQ(m_device.draws.size(), 1u);
    EXPECT_EQ(m_device.draws[0].type, 3);
    EXPECT_FLOAT_EQ(m_device.draws[0].vertices[1].x, 19.5f);
    EXPECT_FLOAT_EQ(m_device.draws[0].vertices[2].y, 19.5f);
}

TEST_F(GuiRenderer, ATextureIsBoundWithItsOwnFilterAndAddressing)
{
    // The engine texture is declared first so that it outlives the CTexture that was loaded from
    // it.
    RwTexture engineTexture{};
    gui::CTexture texture;
    ASSERT_TRUE(texture.Load(&engineTexture));
    // A scene pass left point filtering and wrapping behind.
    m_device.states[9] = 1;
    m_device.states[3] = m_device.states[4] = 1;
    PlaneSnapShot q = Quad(0, 0, 8, 8);
    m_renderer.RenderQueue(&q, &texture, false, 0.0f, nullptr);
    ASSERT_EQ(m_device.draws.size(), 1u);
    EXPECT_EQ(m_device.states[9], 4u) << "bilinear with mip selection";
    EXPECT_EQ(m_device.states[3], 3u) << "U clamped";
    EXPECT_EQ(m_device.states[4], 3u) << "V clamped";
}

TEST_F(GuiRenderer, ASamplerStateAlreadyInForceIsNotSetAgain)
{
    // The callback is a plain function pointer, so its lambda cannot capture the fixture. A static
    // pointer gives it the device.
    static RecordingDevice* device = nullptr;
    device = &m_device;
    // Answers queries from the states recorded so far. A state never set returns 0, meaning no
    // answer, so the renderer has to set it the first time.
    RwEngineInstance->device.renderStateGet = [](int32_t state, void* out) -> int32_t {
        const auto it = device->states.find(state);
        if (it == device->states.end())
            return 0;
        *static_cast<uint32_t*>(out) = uint32_t(it->second);
        return 1;
    };
    RwTexture engineTexture{};
    gui::CTexture texture;
    ASSERT_TRUE(texture.Load(&engineTexture));
    PlaneSnapShot q = Quad(0, 0, 8, 8);
    m_renderer.RenderQueue(&q, &texture, false, 0.0f, nullptr);
    m_renderer.RenderQueue(&q, &texture, false, 0.0f, nullptr);
    ASSERT_EQ(m_device.draws.size(), 2u);
    // Two draws with the same texture set the filter and the U addressing once each, because the
    // second draw finds them already in force.
    EXPECT_EQ(std::count(m_device.stateSets.begin(), m_device.stateSets.end(), 9), 1);
    EXPECT_EQ(std::count(m_device.stateSets.begin(), m_device.stateSets.end(), 3), 1);
    EXPECT_EQ(std::count(m_device.stateSets.begin(), m_device.stateSets.end(), 1), 2) << "the raster every time";
    // The engine instance is global and outlives this test, while the callback reads a device that
    // does not, so the hook is removed here.
    RwEngineInstance->device.renderStateGet = nullptr;
}
