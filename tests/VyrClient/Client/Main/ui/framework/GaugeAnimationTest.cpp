// The gliding gauge: the bar travels at 30 pixels a second of its length,
// shows whole positions cut toward zero, lands on the target, and stands
// still once the glide is over or skipped.
#include <gtest/gtest.h>

#include "VyrClient/Client/Main/ui/framework/gauge/CGaugeAnimation.h"
#include "gui/core/CComponent.h"
#include "gui/widgets/CProgressBar.h"

namespace {

struct GaugeBar {
    gui::CComponent root{nullptr, nullptr};
    // 100 pixels wide, range 0..1000.
    gui::CProgressBar* bar = [this] {
        auto* b = new gui::CProgressBar(CRectangle(0, 0, 100, 10), &root, nullptr);
        b->SetRange(0, 1000);
        b->SetPos(1000);
        return b;
    }();
    CGaugeAnimation glide;
};

TEST(GaugeAnimation, AHalfBarDropGlidesForItsPixelsAtThirtyASecondAndLandsOnTheTarget)
{
    GaugeBar g;
    g.glide.SetValue(500, 1000, g.bar, 0);
    EXPECT_NEAR(g.glide.GetDuration(), 100.0f / 1000.0f * 500.0f / 30.0f, 1e-4f);
    EXPECT_EQ(g.bar->GetPos(), 1000) << "nothing moves before the first frame";
    // 0.05 s of 1.6667 s: 1000 - 500 * 0.03 = 985, an interpolation below it is cut down.
    g.glide.Update(0.05f, g.bar);
    EXPECT_EQ(g.bar->GetPos(), 985);
    g.glide.Update(0.4f, g.bar);
    EXPECT_EQ(g.bar->GetPos(), 865);
    for (int i = 0; i < 100 && g.glide.IsGliding(); ++i)
        g.glide.Update(1.0f / 60.0f, g.bar);
    EXPECT_FALSE(g.glide.IsGliding());
    EXPECT_EQ(g.bar->GetPos(), 500);
    // Over: the owner's own setting stays.
    g.bar->SetPos(700);
    g.glide.Update(0.1f, g.bar);
    EXPECT_EQ(g.bar->GetPos(), 700);
}

TEST(GaugeAnimation, TheShownValueChangesNothingAndAnImmediateValueEndsTheGlide)
{
    GaugeBar g;
    g.glide.SetValue(200, 1000, g.bar, 0);
    g.glide.Update(0.5f, g.bar);
    const int midway = g.bar->GetPos();
    const float duration = g.glide.GetDuration();
    // The value the bar already shows: the glide goes on toward 200.
    g.glide.SetValue(midway, 1000, g.bar, 0);
    EXPECT_EQ(g.glide.GetDuration(), duration);
    g.glide.Update(0.5f, g.bar);
    EXPECT_LT(g.bar->GetPos(), midway);
    // A new value during the glide starts from where the bar stands.
    const int from = g.bar->GetPos();
    g.glide.SetValue(1000, 1000, g.bar, 0);
    EXPECT_NEAR(g.glide.GetDuration(), 0.1f * float(1000 - from) / 30.0f, 1e-4f);
    g.glide.SetValue(300, 1000, g.bar, 1);
    EXPECT_EQ(g.bar->GetPos(), 300);
    EXPECT_FALSE(g.glide.IsGliding());
    g.glide.Update(0.5f, g.bar);
    EXPECT_EQ(g.bar->GetPos(), 300);
}

} // namespace
