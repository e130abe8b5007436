// The frame and the animated panel: surfaces from the script placed at the
// widget and following its ancestors, and the flip-book's steps on the GUI clock.
#include <gtest/gtest.h>

#include <cstdint>

#include "tests/gui/GuiTestSupport.h"
#include "gui/widgets/CAniPanel.h"
#include "gui/core/CEventTimer.h"
#include "gui/widgets/CFrame.h"
#include "gui/core/CResourceManager.h"
#include "gui/core/CSurfaceManager.h"
#include "tests/support/TempFolder.h"
#include "tools/guiscript/GuiScriptWriter.h"

namespace {
// A small surface page is written to disk and loaded into a surface manager, and frames and
// animated panels pick their sprites from it by name through their options. Each test then paints
// a widget on a recording device and compares the left edges of the drawn quads. The sprites start
// at x 0, 20 and 40 on the page, so the left edge alone tells which picture of a flip-book was
// shown. The GUI clock reads g_frameTestNow, which moves only when a test sets it.
uint32_t g_frameTestNow = 0;
uint32_t FrameTestClock()
{
    return g_frameTestNow;
}

class GuiFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_frameTestNow = 5000;
        CEventTimer::SetClock(&FrameTestClock);
        vyr_guiscript::GuiScriptWriter page;
        page.Block("surface", "Back").Rect(0, 0, 32, 32);
        page.Block("surface", "One").Rect(0, 0, 10, 10);
        page.Block("surface", "Two").Rect(20, 0, 10, 10);
        page.Block("surface", "Three").Rect(40, 0, 10, 10);
        ASSERT_TRUE(page.Write("gui/Frames.srf"));
        ASSERT_TRUE(m_surfaces.AddPage("gui\\Frames.srf"));
        // The renderer is a global that outlives each test, so it starts from a reset state here.
        gui::g_GuiRenderer.ResetRender();
    }
    void TearDown() override { CEventTimer::SetClock(nullptr); }

    // The left edge of every quad drawn by one paint of the component.
    std::vector<float> PaintedLefts(gui::CComponent& component)
    {
        // Earlier draws are dropped, so the result holds this one paint only.
        m_device.draws.clear();
        component.Paint();
        std::vector<float> lefts;
        // Undoes the half pixel by which the vertices are shifted, giving back the whole-number
        // edge of the rectangle.
        for (const auto& draw : m_device.draws)
            lefts.push_back(draw.vertices[0].x + 0.5f);
        return lefts;
    }

    // A name may be repeated, and the order is kept: the flip-book tests list several "surface"
    // entries, one for each picture.
    static gui::CComponentOptions Options(std::initializer_list<std::pair<const char*, const char*>> entries)
    {
        gui::CComponentOptions options;
        for (const auto& [name, value] : entries)
            options.AddOption(name, value);
        return options;
    }

    TempFolder m_folder{"vyr_gui_frame_"};
    gui::CResourceManager m_resources;
    // Takes the address of m_resources, which therefore has to be declared before it.
    gui::CSurfaceManager m_surfaces{&m_resources};
    RecordingDevice m_device;
};

TEST_F(GuiFrame, SurfacesFollowTheFrameAndItsParent)
{
    gui::CComponent parent(CRectangle(10, 10, 400, 400), nullptr, &m_surfaces);
    auto* frame = new gui::CFrame(&parent, nullptr);
    frame->SigSetOptions().Call(Options({{"x", "100"},
                                         {"y", "50"},
                                         {"width", "64"},
                                         {"height", "64"},
                                         {"surface_file", "Frames.srf"},
                                         {"surface", "Back"}}));
    ASSERT_EQ(frame->GetSurface().size(), 1u);
    // Parent, frame and sprite offsets add up: 10 + 100 + 0 = 110 and 10 + 50 + 0 = 60. The sprite
    // keeps its own 32 by 32 size inside the 64 by 64 frame.
    EXPECT_EQ(frame->GetSurface().front().m_DrawShot.rtRect, CRectangle(110, 60, 142, 92));
    EXPECT_EQ(PaintedLefts(*frame), std::vector<float>{110.0f});
    parent.SetPosition(20, 10);
    EXPECT_EQ(frame->GetSurface().front().m_DrawShot.rtRect, CRectangle(120, 60, 152, 92));
    frame->SetSize(10, 10);
    EXPECT_EQ(frame->GetSurface().front().m_DrawShot.rtRect, CRectangle(120, 60, 152, 92))
        << "a resize alone does not re-place the surfaces";
}

TEST_F(GuiFrame, FrameWithoutPageOrManagerHasNoSurfaces)
{
    gui::CComponent root(CRectangle(0, 0, 100, 100), nullptr, nullptr);
    // This frame names a page but has no surface manager; the next has the manager but names no
    // page. Either lack leaves the surface list empty.
    auto* orphan = new gui::CFrame(&root, nullptr);
    orphan->SigSetOptions().Call(Options({{"surface_file", "Frames.srf"}, {"surface", "Back"}}));
    auto* pageless = new gui::CFrame(CRectangle(0, 0, 10, 10), &root, &m_surfaces);
    pageless->SigSetOptions().Call(Options({{"surface", "Back"}}));
    EXPECT_TRUE(orphan->GetSurface().empty());
    EXPECT_TRUE(pageless->GetSurface().empty());
    EXPECT_TRUE(PaintedLefts(root).empty());
}

TEST_F(GuiFrame, AnimatedPanelStepsOncePerPaintAfterItsInterval)
{
    gui::CAniPanel panel(nullptr, &m_surfaces);
    // The options arrive with the clock at 5000, and the first interval of 250 ms counts from
    // there.
    panel.SigSetOptions().Call(Options({{"x", "100"},
                                        {"y", "0"},
                                        {"width", "50"},
                                        {"height", "10"},
                                        {"delta", "250"},
                                        {"surface_file", "Frames.srf"},
                                        {"surface", "One"},
                                        {"surface", "Two"},
                                        {"surface", "Three"}}));
    EXPECT_EQ(panel.GetPosition(), CRectangle(100, 0, 150, 10));
    const struct {
        uint32_t at;
        // 249 ms is too early and 250 is enough. At 6000 two intervals have passed since 5500, yet
        // the panel takes one step, from the third picture round to the first, and the interval
        // restarts at that paint, so 6001 shows no change.
        float left;
    } steps[] = {{5100, 100}, {5249, 100}, {5250, 120}, {5300, 120}, {5500, 140}, {6000, 100}, {6001, 100}};
    for (const auto& step : steps) {
        g_frameTestNow = step.at;
        EXPECT_EQ(PaintedLefts(panel), std::vector<float>{step.left}) << "at " << step.at;
    }
}

TEST_F(GuiFrame, AnimatedPanelWithoutIntervalStepsEveryPaintAndEmptyDrawsNothing)
{
    gui::CAniPanel panel(nullptr, &m_surfaces);
    panel.SigSetOptions().Call(Options({{"surface_file", "Frames.srf"}, {"surface", "One"}, {"surface", "Two"}}));
    // The step comes before the drawing, so without an interval the very first paint already shows
    // the second picture.
    EXPECT_EQ(PaintedLefts(panel), std::vector<float>{20.0f});
    EXPECT_EQ(PaintedLefts(panel), std::vector<float>{0.0f});
    EXPECT_EQ(PaintedLefts(panel), std::vector<float>{20.0f});
    panel.SetPosition(5, 5);
    EXPECT_EQ(PaintedLefts(panel), std::vector<float>{5.0f});

    gui::CAniPanel empty(nullptr, &m_surfaces);
    empty.SigSetOptions().Call(Options({{"delta", "10"}}));
    EXPECT_TRUE(PaintedLefts(empty).empty());
}

TEST_F(GuiFrame, AnimatedPanelKeepsItsRhythmAcrossTheClockWrapping)
{
    g_frameTestNow = 0xFFFFFF00u;
    gui::CAniPanel panel(nullptr, &m_surfaces);
    panel.SigSetOptions().Call(
        Options({{"delta", "100"}, {"surface_file", "Frames.srf"}, {"surface", "One"}, {"surface", "Two"}}));
    // 0x60 is 96 ms after the start, still short of the 100 ms interval.
    g_frameTestNow = 0xFFFFFF60u;
    EXPECT_EQ(PaintedLefts(panel), std::vector<float>{0.0f});
    // The clock has wrapped past zero, but the unsigned difference 0x10 - 0xFFFFFF00 is 0x110, or
    // 272 ms, so the step is due. Comparing the times themselves would see the clock run
    // backwards.
    g_frameTestNow = 0x10u;
    EXPECT_EQ(PaintedLefts(panel), std::vector<float>{20.0f});
    g_frameTestNow = 0x20u;
    EXPECT_EQ(PaintedLefts(panel), std::vector<float>{20.0f});
}
} // namespace
