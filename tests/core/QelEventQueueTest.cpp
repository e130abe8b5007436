// The core frame: filter message, delayed queue and update tick.
#include "RwsTestSupport.h"

#include "core/QelCoreApi.h"
#include "core/QelCoreLogic.h"
#include "core/QelEventQueue.h"
#include "core/QelEventQueueSlot.h"

#include <cstring>
#include <numeric>

namespace {

using rwstest::RecordingHandler;
using rwstest::ReportCapture;
using Log = std::vector<std::string>;

// Runs each test on a started core with one registered message and one linked handler. The link
// and the registration are removed before the core is stopped and the framework is closed.
class CoreFrame : public rwstest::FrameworkTest
{
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        ASSERT_TRUE(API_CoreInit());
        RWS::CEventHandler::RegisterMsg(m_id, "QueueTestMsg", nullptr);
        m_handler.LinkMsg(m_id, nullptr, 0x8000);
        // The handler stores the payload as an int, or -1 when the message carries none. Tests
        // that need other behaviour replace this action.
        m_handler.m_action = [this](RWS::CMsg& msg) {
            m_values.push_back(msg.pData ? *static_cast<int*>(msg.pData) : -1);
        };
    }
    void TearDown() override
    {
        m_handler.UnLinkMsg(m_id);
        RWS::CEventHandler::UnRegisterMsg(m_id);
        API_CoreTerminate();
        FrameworkTest::TearDown();
    }
    void Post(int value, float delay)
    {
        RWS::CMsg msg(m_id, nullptr);
        PostMsg(msg, &value, sizeof value, delay);
    }
    RWS::CEventId m_id;
    Log m_log;
    RecordingHandler m_handler{"Queue", &m_log};
    std::vector<int> m_values;
};

TEST_F(CoreFrame, DelayZeroFromOutsideAPassIsDeliveredInTheNextUpdate)
{
    Post(1, 0.0f);
    // Posting just queues the message. Even a zero delay waits for the next update.
    EXPECT_TRUE(m_values.empty());
    API_CoreUpdate(0.016f);
    EXPECT_EQ(m_values, (std::vector<int>{1}));
    EXPECT_EQ(CQelEventQueue::GetInstance()->GetQueuedCount(), 0);
}

TEST_F(CoreFrame, DelayZeroPostedDuringAPassIsDeliveredInThatPass)
{
    m_handler.m_action = [this](RWS::CMsg& msg) {
        const int value = *static_cast<int*>(msg.pData);
        m_values.push_back(value);
        // Handling 1 posts 2, handling 2 posts 3, and 3 posts nothing. The limit matters:
        // zero-delay posts join the running pass, so an unconditional repost would keep that pass
        // going.
        if (value < 3)
            Post(value + 1, 0.0f);
    };
    Post(1, 0.0f);
    API_CoreUpdate(0.016f);
    EXPECT_EQ(m_values, (std::vector<int>{1, 2, 3}));
}

TEST_F(CoreFrame, DelayedMessagesFallDueWhenThePassesReachTheirDelay)
{
    Post(1, 0.5f);
    // 0.25 + 0.125 = 0.375 is short of 0.5, and the last update reaches exactly 0.5, which counts
    // as due. These fractions are exact in binary, so rounding cannot blur the boundary.
    API_CoreUpdate(0.25f);
    API_CoreUpdate(0.125f);
    EXPECT_TRUE(m_values.empty());
    API_CoreUpdate(0.125f);
    EXPECT_EQ(m_values, (std::vector<int>{1}));
}

TEST_F(CoreFrame, DueMessagesArriveInPostingOrderAndShortDelaysMayOvertake)
{
    Post(1, 0.3f);
    Post(2, 0.0f);
    Post(3, 0.1f);
    Post(4, 0.0f);
    API_CoreUpdate(0.05f);
    EXPECT_EQ(m_values, (std::vector<int>{2, 4}));
    // By now 0.55 s have passed, so 1 (0.3) and 3 (0.1) are both due. They come out as 1, 3:
    // within a pass the posting order decides, not which fell due first.
    API_CoreUpdate(0.5f);
    EXPECT_EQ(m_values, (std::vector<int>{2, 4, 1, 3}));
}

TEST_F(CoreFrame, PayloadIsCopiedUpTo4095BytesAndRefusedAbove)
{
    std::vector<unsigned char> bytes(4095);
    // The values wrap after 255 and repeat, so bytes that were shifted or cut short would show up
    // in the comparison.
    std::iota(bytes.begin(), bytes.end(), 0);
    std::vector<unsigned char> received;
    m_handler.m_action = [&](RWS::CMsg& msg) {
        auto* data = static_cast<unsigned char*>(msg.pData);
        received.assign(data, data + 4095);
    };
    RWS::CMsg msg(m_id, nullptr);
    PostMsg(msg, bytes.data(), 4095, 0.0f);
    const std::vector<unsigned char> sent = bytes;
    // Delivery must show the bytes as they were at the time of posting. If the queue kept the
    // caller's pointer, the handler would receive 0xEE throughout.
    std::fill(bytes.begin(), bytes.end(), 0xEE); // the sender's buffer changes after posting
    API_CoreUpdate(0.016f);
    EXPECT_EQ(received, sent);

    struct Case {
        const void* data;
        int length;
    };
    std::vector<unsigned char> big(5000, 1);
    // 4096 is the first length over the limit. A negative length and a null pointer with a
    // non-zero length are turned away too.
    const Case refused[] = {{big.data(), 4096}, {big.data(), 5000}, {big.data(), -1}, {nullptr, 16}};
    for (const Case& c : refused) {
        // A fresh capture for each case ties the report to that one post. Either of the two
        // assertion texts is accepted, since length and pointer are checked separately.
        ReportCapture reports;
        PostMsg(msg, const_cast<void*>(c.data), c.length, 0.0f);
        EXPECT_EQ(CQelEventQueue::GetInstance()->GetQueuedCount(), 0) << c.length;
        const std::string text = reports.Text();
        EXPECT_TRUE(text.find("[ASSERT] iDataLen >= Event Queue MAX_EVENT_DATA_LEN") != std::string::npos ||
                    text.find("[ASSERT] Failed PRE-condition: pData") != std::string::npos)
            << text;
    }
}

TEST_F(CoreFrame, DueMessageWithoutLinksIsRemovedWithoutDelivery)
{
    // This id is registered but no handler is linked to it. Its message still leaves the queue
    // when due, rather than waiting for a link to appear.
    RWS::CEventId lonely;
    RWS::CEventHandler::RegisterMsg(lonely, "Lonely", nullptr);
    int value = 5;
    RWS::CMsg msg(lonely, nullptr);
    PostMsg(msg, &value, sizeof value, 0.0f);
    API_CoreUpdate(0.016f);
    EXPECT_EQ(CQelEventQueue::GetInstance()->GetQueuedCount(), 0);
    EXPECT_TRUE(m_values.empty());
    RWS::CEventHandler::UnRegisterMsg(lonely);
}

TEST_F(CoreFrame, FilteredIdsLoseTheirDueMessagesForOnePass)
{
    RecordingHandler filter("Filter", &m_log);
    bool filtering = true;
    // The filter message goes out at the start of an update, before the queue is worked through. A
    // handler answers it by naming the ids whose due messages are to be dropped in that pass.
    filter.m_action = [&](RWS::CMsg&) {
        if (filtering)
            EventQueueCurrentProcessFilterMsg(m_id);
    };
    filter.LinkMsg(g_EventQueueProcessFilter, nullptr, 0x8000);
    Post(1, 0.0f);
    Post(2, 1.0f);
    // Message 1 is due and is discarded undelivered. Message 2 has a delay of 1.0, so the filter
    // does not touch it.
    API_CoreUpdate(0.016f);
    EXPECT_TRUE(m_values.empty());
    EXPECT_EQ(CQelEventQueue::GetInstance()->GetQueuedCount(), 1) << "the one not yet due stays";
    filtering = false;
    // No id is named this time. Had the earlier request survived its pass, message 2 would be
    // dropped here as well.
    API_CoreUpdate(2.0f);
    EXPECT_EQ(m_values, (std::vector<int>{2})) << "the filter list is empty again";
    filter.UnLinkMsg(g_EventQueueProcessFilter);
}

TEST_F(CoreFrame, FilterRequestsBeyondTenAreReportedAndIgnored)
{
    // None of these ids is the fixture's own. Ten requests fill the list and the eleventh is
    // reported.
    RWS::CEventId ids[11];
    for (int i = 0; i < 10; ++i)
        EventQueueCurrentProcessFilterMsg(ids[i]);
    ReportCapture reports;
    EventQueueCurrentProcessFilterMsg(ids[10]);
    EXPECT_NE(reports.Text().find("[ASSERT] CQelEventQueue::CurrentProcessFilterMsg"), std::string::npos);
    // This pass uses up the ten requests. Message 9 arriving afterwards shows that the rejected
    // request left the queue working.
    API_CoreUpdate(0.0f);
    Post(9, 0.0f);
    API_CoreUpdate(0.0f);
    EXPECT_EQ(m_values, (std::vector<int>{9}));
}

TEST_F(CoreFrame, FrameRunsFilterThenQueueThenTick)
{
    RecordingHandler filter("Filter", &m_log), tick("Tick", &m_log);
    float tickValue = 0.0f;
    tick.m_action = [&](RWS::CMsg& msg) { tickValue = *static_cast<float*>(msg.pData); };
    filter.LinkMsg(g_EventQueueProcessFilter, nullptr, 0x8000);
    tick.LinkMsg(g_EventUpdateTick, "float", 0x8000);
    Post(1, 0.0f);
    // The log is shared by three handlers, so its order is the order of the steps inside one
    // update. The tick carries the same elapsed time that was passed in.
    API_CoreUpdate(0.02f);
    EXPECT_EQ(m_log, (Log{"Filter", "Queue", "Tick"}));
    EXPECT_FLOAT_EQ(tickValue, 0.02f);
    EXPECT_EQ(g_MsgTick.Id, g_EventUpdateTick.GetRegisteredMsgs()) << "one reused tick message";

    g_pCoreLogic->SetUpdate(false);
    m_log.clear();
    // With updating off the filter message is still sent but the tick is not. Nothing was posted
    // for this frame, so the missing "Queue" entry comes from that.
    API_CoreUpdate(0.02f);
    EXPECT_EQ(m_log, (Log{"Filter"}));
    g_pCoreLogic->SetUpdate(true);
    // The two handlers are locals and go away before TearDown runs, so their links are removed
    // here.
    filter.UnLinkMsg(g_EventQueueProcessFilter);
    tick.UnLinkMsg(g_EventUpdateTick);
}

TEST_F(CoreFrame, FullScreenNotifySendsTheFlag)
{
    RecordingHandler screen("Screen", &m_log);
    bool seen = false;
    screen.m_action = [&](RWS::CMsg& msg) { seen = *static_cast<bool*>(msg.pData); };
    // With no handler linked the call reaches nobody. Once one is linked, the flag arrives during
    // the call itself, with no update in between.
    API_CoreToggleFullScreenNotify(true);
    EXPECT_TRUE(m_log.empty());
    screen.LinkMsg(g_EventToggleFullScreen, "bool", 0x8000);
    API_CoreToggleFullScreenNotify(true);
    EXPECT_TRUE(seen);
    screen.UnLinkMsg(g_EventToggleFullScreen);
}

TEST_F(CoreFrame, TerminateDiscardsQueuedMessagesAndPostingAfterItTakesNothing)
{
    Post(1, 5.0f);
    Post(2, 5.0f);
    // The queue object can still be asked for its count after termination, but its slots are gone.
    // A post is then reported and dropped, and an update delivers nothing.
    API_CoreTerminate();
    EXPECT_EQ(CQelEventQueue::GetInstance()->GetQueuedCount(), 0);
    {
        ReportCapture reports;
        Post(3, 0.0f);
        EXPECT_NE(reports.Text().find("System not initialized, need to call 'AllocFreeList'"), std::string::npos);
    }
    EXPECT_EQ(CQelEventQueue::GetInstance()->GetQueuedCount(), 0);
    API_CoreUpdate(1.0f);
    EXPECT_TRUE(m_values.empty());
    // Starting again gives TearDown a running core to stop. It also sets up the free list, so the
    // explicit second allocation below breaks the precondition that none exists yet.
    ASSERT_TRUE(API_CoreInit());
    ReportCapture reports;
    CQelEventQueueSlot::AllocFreeList();
    EXPECT_NE(reports.Text().find("Failed PRE-condition: m_pFreeList == 0"), std::string::npos);
}

TEST(CoreElapsedTime, StoresTheFramesElapsedTime)
{
    g_SetElapsedTime(0.033f);
    EXPECT_FLOAT_EQ(g_GetElapsedTime(), 0.033f);
}

} // namespace
