// The frame-skip scheduler: handles in groups of 30, the budget by frame
// rate, the round-robin pick, and handles given back.
#include "VyrClient/Lib/QelSimulation/core/QelFrameSkipScheduler.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace frameskiptest {

// The groups whose handles are not skipped this frame (one probe handle each).
std::vector<int> Picked(const CQelFrameSkipScheduler& scheduler, int groups)
{
    std::vector<int> picked;
    // One handle speaks for its whole group: group 2 is probed through handle 60. The result is in
    // rising group order, not in the order in which the scheduler picked.
    for (int group = 0; group < groups; ++group)
        if (!scheduler.IsFrameSkip(group * 30))
            picked.push_back(group);
    return picked;
}

// The handles are not returned, since the tests count on a new scheduler giving them out from 0
// upwards without gaps.
void Take(CQelFrameSkipScheduler& scheduler, int count)
{
    for (int i = 0; i < count; ++i)
        scheduler.AddScheduler();
}

TEST(QelFrameSkipScheduler, FewGroupsArePickedEveryFrame)
{
    CQelFrameSkipScheduler scheduler;
    Take(scheduler, 60);
    for (int frame = 0; frame < 3; ++frame) {
        scheduler.Update(60.0f);
        EXPECT_EQ(Picked(scheduler, 2), (std::vector<int>{0, 1})) << frame;
    }
}

TEST(QelFrameSkipScheduler, ALowFrameRateShareTakesTurnsAndRepeatsTheGroupThatBrokeTheBudget)
{
    CQelFrameSkipScheduler scheduler;
    Take(scheduler, 120); // groups 0 to 3, 30 handles each
    // Frame one adds 30, 60 and 90: the sum of 60 only equals the budget, so group 2 is still
    // taken and breaks it. Frame two begins again at 2 and goes 2, 3, 0. Frame three begins at 0
    // and goes 0, 1, 2.
    const std::vector<std::vector<int>> frames = {{0, 1, 2}, {0, 2, 3}, {0, 1, 2}};
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        scheduler.Update(4.0f); // budget 60
        EXPECT_EQ(Picked(scheduler, 4), frames[frame]) << frame;
    }
}

TEST(QelFrameSkipScheduler, TheBudgetFollowsTheFrameRate)
{
    struct Case {
        float fps;
        int picked; // groups picked in the first frame
    };
    // Running sums 20, 50, 80, ..., 230 against budgets 60, 120, 180 and 200;
    // a sum equal to the budget goes on.
    const Case cases[] = {{4.9f, 3}, {5.0f, 5}, {9.9f, 5}, {10.0f, 7}, {19.9f, 7}, {20.0f, 8}, {60.0f, 8}};
    for (const Case& c : cases) {
        CQelFrameSkipScheduler scheduler;
        Take(scheduler, 240);
        // Ten handles fewer leave group 0 with 20, which makes the sums uneven. At 4.9 fps the sum
        // passes 60 with the third group, at 80; at 20 fps the seventh only equals 200, so the
        // eighth is picked too.
        for (int handle = 0; handle < 10; ++handle)
            scheduler.RemoveFrameSkip(handle);
        scheduler.Update(c.fps);
        EXPECT_EQ(static_cast<int>(Picked(scheduler, 8).size()), c.picked) << c.fps << " fps";
    }
}

TEST(QelFrameSkipScheduler, HandlesComeBackLastFreedFirstAndAnEmptyGroupGoes)
{
    CQelFrameSkipScheduler scheduler;
    Take(scheduler, 60);
    scheduler.RemoveFrameSkip(37);
    EXPECT_EQ(scheduler.AddScheduler(), 37);
    // Freed in rising order, so 59 is the last one freed and the first to come back, even though
    // its group has gone in between.
    for (int handle = 30; handle < 60; ++handle)
        scheduler.RemoveFrameSkip(handle);
    EXPECT_EQ(scheduler.GetGroupCount(), 1);
    EXPECT_EQ(scheduler.AddScheduler(), 59);
}

TEST(QelFrameSkipScheduler, TheCursorLeavesARemovedGroupForTheNextOne)
{
    CQelFrameSkipScheduler scheduler;
    Take(scheduler, 120);
    scheduler.Update(4.0f); // picks 0, 1, 2; the next frame begins at 2
    for (int handle = 60; handle < 90; ++handle)
        scheduler.RemoveFrameSkip(handle);
    scheduler.Update(4.0f);
    // The cursor moves from 2 to 3, and the frame goes 3, 0, 1 with sums 30, 60, 90. The probe of
    // the removed group 2 counts as skipped.
    EXPECT_EQ(Picked(scheduler, 4), (std::vector<int>{0, 1, 3}));
}

TEST(QelFrameSkipScheduler, AHandleNotInUseIsNotGivenOutTwice)
{
    sltest::ReportCapture reports;
    CQelFrameSkipScheduler scheduler;
    const int handle = scheduler.AddScheduler();
    scheduler.AddScheduler();
    scheduler.RemoveFrameSkip(handle);
    scheduler.RemoveFrameSkip(handle); // twice
    scheduler.RemoveFrameSkip(1999);   // never taken
    scheduler.RemoveFrameSkip(CQelFrameSkipScheduler::kNoHandle);
    EXPECT_NE(reports.Text().find("CQelFrameSkipScheduler::RemoveFrameSkip"), std::string::npos);
    std::set<int> given;
    // One handle is still in use, so 1999 more make 2000, after which none is left. Had the double
    // release stored the handle twice, the set would refuse its second insert.
    for (int i = 0; i < 1999; ++i)
        EXPECT_TRUE(given.insert(scheduler.AddScheduler()).second) << i;
    EXPECT_EQ(scheduler.AddScheduler(), CQelFrameSkipScheduler::kNoHandle);
    scheduler.Update(1.0f);
    // Whoever got no handle is not skipped, even at the lowest budget.
    EXPECT_FALSE(scheduler.IsFrameSkip(CQelFrameSkipScheduler::kNoHandle));
}

TEST(QelFrameSkipScheduler, AGroupRefusesHandlesOfAnother)
{
    sltest::ReportCapture reports;
    // Group 2 holds handles 60 to 89, so 59 and 90 are its nearest neighbours on either side.
    CQelFrameSkipGroup group(2);
    group.AddHandle(59);
    group.RemoevHandle(90);
    EXPECT_EQ(group.m_iCount, 0);
    EXPECT_NE(reports.Text().find("ListFrameSkipHandle::AddHandle"), std::string::npos);
    EXPECT_NE(reports.Text().find("ListFrameSkipHandle::RemoevHandle"), std::string::npos);
    group.AddHandle(60);
    EXPECT_EQ(group.m_iCount, 1);
    EXPECT_TRUE(group.IsUsed(60));
}

} // namespace frameskiptest
