// A narration record plays as begin, progress..., end (or one single step),
// one dialog request per frame, advancing as the player reads on.
#include "VyrClient/Lib/QelSimulation/triggers/VyrUnifiedQuestNarration.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

namespace unifiednarration_test {

// Collects each dialog request in sending order, so a test can compare the whole sequence at once
// instead of looking at single messages.
class UnifiedNarrationTest : public sltest::SLFixture
{
protected:
    // Step i carries dialog 100 + i, so a dialog number in a recorded request tells which step it
    // came from. All kSteps sets are filled, even those beyond byNumber.
    static sQUEST_NARRATION_TBLDAT Record(std::uint8_t steps, std::uint8_t time = 255)
    {
        sQUEST_NARRATION_TBLDAT record{};
        record.byNumber = steps;
        record.byTime = time;
        for (std::uint32_t i = 0; i < sQUEST_NARRATION_TBLDAT::kSteps; ++i)
            record.asDataSet[i].dwDialog = 100 + i;
        return record;
    }
    // The progress states and texts the dialog was asked for, in order.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> asked;
    std::vector<std::uint32_t> times;
    std::unique_ptr<sltest::Recorder> recorder;
    void SetUp() override
    {
        sltest::SLFixture::SetUp();
        // The recorder listens for the dialog request event alone, which is what makes the
        // unchecked cast of pData in its callback valid.
        recorder = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventQuestNarrationDialog_Req});
        recorder->onMessage = [this](RWS::CMsg& msg) {
            const auto& req = *static_cast<SQelEventQuestNarrationDialog_Req*>(msg.pData);
            asked.emplace_back(req.eProgState, req.uiDialog);
            times.push_back(req.uiMaxLifeTime);
        };
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the recorder goes while the base fixture is still up.
        recorder.reset();
        sltest::SLFixture::TearDown();
    }
};

TEST_F(UnifiedNarrationTest, StepsPlayAsBeginProgressEndOrSingleOnePerFrame)
{
    const sTS_KEY key{0, 1300, 0, 5, 255};
    CVyrUnifiedQuestNarration one;
    const sQUEST_NARRATION_TBLDAT single = Record(1, 30);
    ASSERT_TRUE(one.Build(key, &single));
    EXPECT_FALSE(one.IsUsing()) << "a single step ends at once";
    // The second Update proves that the single request goes out once. Its state is 3, and the
    // record's time of 30 arrives as 30000.
    one.Update();
    one.Update();
    EXPECT_EQ(asked, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{3, 100}}));
    EXPECT_EQ(times, std::vector<std::uint32_t>{30000});

    asked.clear();
    times.clear();
    CVyrUnifiedQuestNarration four;
    const sQUEST_NARRATION_TBLDAT record = Record(4);
    ASSERT_TRUE(four.Build(key, &record));
    EXPECT_EQ(four.GetState(), CVyrUnifiedQuestNarration::eUQN_STATE_BEGIN);
    // Called before any Update, so dialogs 100 and 101 wait together and need two frames to go
    // out.
    four.NextState(key);
    EXPECT_EQ(four.QueuedRequests(), 2u) << "two queued before a frame";
    four.Update();
    four.Update();
    four.NextState(key);
    EXPECT_TRUE(four.IsUsing());
    // This call queues the last step, 103, and goes idle at once. The two Updates after it show
    // that an idle narration still sends what it has queued.
    EXPECT_EQ(four.NextState(key), CVyrUnifiedQuestNarration::eUQN_STATE_IDLE) << "the third answer ends it";
    four.Update();
    four.Update();
    EXPECT_EQ(asked, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{0, 100}, {1, 101}, {1, 102}, {2, 103}}));
    EXPECT_EQ(times.front(), 0xFFFFFFFFu) << "no time";
    EXPECT_EQ(four.NextState(key), CVyrUnifiedQuestNarration::eUQN_STATE_IDLE) << "idle stays idle";

    CVyrUnifiedQuestNarration none;
    // A record without steps and a null record are both refused, and neither leaves a request
    // behind.
    const sQUEST_NARRATION_TBLDAT empty = Record(0);
    EXPECT_FALSE(none.Build(key, &empty));
    EXPECT_FALSE(none.Build(key, nullptr));
    EXPECT_EQ(none.QueuedRequests(), 0u);
}

} // namespace unifiednarration_test
