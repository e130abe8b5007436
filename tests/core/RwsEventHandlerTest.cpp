// The RWS message framework: hash, registration, priorities, unlinks and
// links during delivery, nested sends and links from another thread.
#include "RwsTestSupport.h"

#include "core/RwsStreamHandler.h"

#include <atomic>
#include <memory>
#include <thread>

namespace {

using rwstest::FrameworkTest;
using rwstest::LiveLinks;
using rwstest::RecordingHandler;
using rwstest::ReportCapture;
using Log = std::vector<std::string>;

TEST(RwsHash, FollowsShiftXorOfSignedBytes)
{
    struct Case {
        const char* text;
        std::uint32_t hash;
    };
    // The values fit a hash that is shifted left by one bit before each byte is xored in. "AB":
    // 0x41 becomes 0x82, and 0x82 ^ 0x42 is 0xC0. Bytes from 0x80 up are sign-extended first, so
    // 0xFF flips all 32 bits of 0x82 and a lone 0x80 gives 0xFFFFFF80. Null and empty text both
    // give 0.
    const Case cases[] = {
        {nullptr, 0}, {"", 0}, {"A", 0x41}, {"AB", 0xC0}, {"A\xFF", ~std::uint32_t(0x82)}, {"\x80", 0xFFFFFF80},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RWS::GenerateUIntIdFromString(c.text), c.hash) << (c.text ? c.text : "null");
}

// Adds one registered message, with the format "int", to the open framework. The id and the log
// are members, so each test starts with zero counts and an empty log.
class RwsFramework : public FrameworkTest
{
protected:
    void SetUp() override
    {
        // The framework has to be open before a message can be registered; TearDown goes the other
        // way round and unregisters before it closes.
        FrameworkTest::SetUp();
        RWS::CEventHandler::RegisterMsg(m_id, "TestMsg", "int");
    }
    void TearDown() override
    {
        RWS::CEventHandler::UnRegisterMsg(m_id);
        FrameworkTest::TearDown();
    }
    // Delivery is synchronous: the handlers have run by the time this returns, so a test can check
    // the log at once and the message can live on the stack.
    bool Send(void* data = nullptr)
    {
        RWS::CMsg msg(m_id, data);
        return RWS::_SendMsg(msg);
    }
    RWS::CEventId m_id;
    Log m_log;
};

TEST_F(RwsFramework, DeliversInDescendingPriorityNewestFirstAmongEquals)
{
    RecordingHandler a("A", &m_log), b("B", &m_log), c("C", &m_log), high("High", &m_log), low("Low", &m_log),
        top("Top", &m_log);
    a.LinkMsg(m_id, "int", 0x8000);
    b.LinkMsg(m_id, "int", 0x8000);
    c.LinkMsg(m_id, "int", 0x8000);
    high.LinkMsg(m_id, "int", 0x9000);
    low.LinkMsg(m_id, "int", 0x7000);
    // A null format skips the format check, so this link is accepted although the message was
    // registered with "int".
    top.LinkMsg(m_id, nullptr, 0xFFFF);
    int payload = 7;
    EXPECT_TRUE(Send(&payload));
    // A, B and C share 0x8000 and were linked in that order, so they come out reversed, between
    // High at 0x9000 and Low at 0x7000.
    EXPECT_EQ(m_log, (Log{"Top", "High", "C", "B", "A", "Low"}));
    EXPECT_EQ(a.m_lastData, &payload);
    for (RecordingHandler* h : {&a, &b, &c, &high, &low, &top})
        h->UnLinkMsg(m_id);
    EXPECT_EQ(LiveLinks(), 0);
}

TEST_F(RwsFramework, LinkingTwiceCountsReferencesAndKeepsTheFirstPriority)
{
    RecordingHandler a("A", &m_log), b("B", &m_log);
    a.LinkMsg(m_id, "int", 0x8000);
    b.LinkMsg(m_id, "int", 0x8000);
    {
        ReportCapture reports;
        // The second link of the same handler adds a reference instead of a link. The new priority
        // is reported and not applied; the report prints both in decimal, 0x8000 as 32768 and
        // 0x9000 as 36864.
        a.LinkMsg(m_id, "int", 0x9000);
        EXPECT_NE(reports.Text().find("[ASSERT] CEventHandler::LinkMsgToEventHandler has been called to link to an "
                                      "event, that this event handler is already linked to but with a different "
                                      "priority. Prev Priority 32768 New Priority 36864"),
                  std::string::npos);
    }
    // Two handlers are linked, but the id counts each LinkMsg call: two for A and one for B. A
    // therefore needs two unlinks before it stops receiving.
    EXPECT_EQ(LiveLinks(), 2);
    EXPECT_EQ(m_id.m_linked_count, 3);
    Send();
    EXPECT_EQ(m_log, (Log{"B", "A"})) << "place and priority unchanged";
    a.UnLinkMsg(m_id);
    m_log.clear();
    Send();
    EXPECT_EQ(m_log, (Log{"B", "A"})) << "one reference left";
    a.UnLinkMsg(m_id);
    m_log.clear();
    Send();
    EXPECT_EQ(m_log, (Log{"B"}));
    b.UnLinkMsg(m_id);
    EXPECT_EQ(m_id.m_linked_count, 0);
}

TEST_F(RwsFramework, UnlinksDuringDeliveryTakeEffectAfterIt)
{
    RecordingHandler first("First", &m_log), second("Second", &m_log), third("Third", &m_log);
    third.LinkMsg(m_id, "int", 0x7000);
    second.LinkMsg(m_id, "int", 0x8000);
    first.LinkMsg(m_id, "int", 0x9000);
    // First removes itself, the link the delivery stands on, and Third, which is still ahead.
    // Third must be skipped in this same delivery, yet all three links have to stay allocated
    // until the walk is over.
    first.m_action = [&](RWS::CMsg&) {
        first.UnLinkMsg(m_id);
        third.UnLinkMsg(m_id);
        EXPECT_EQ(LiveLinks(), 3) << "unlinked links stay in place during the delivery";
    };
    Send();
    EXPECT_EQ(m_log, (Log{"First", "Second"}));
    EXPECT_EQ(LiveLinks(), 1) << "released when the delivery ends";
    m_log.clear();
    Send();
    EXPECT_EQ(m_log, (Log{"Second"}));
    second.UnLinkMsg(m_id);
}

TEST_F(RwsFramework, LinksMadeDuringDeliveryBehindTheCurrentHandlerAreReached)
{
    RecordingHandler runner("Runner", &m_log), later("Later", &m_log), earlier("Earlier", &m_log);
    runner.LinkMsg(m_id, "int", 0x8000);
    runner.m_action = [&](RWS::CMsg&) {
        // HandleEvents raises m_calls before it runs the action, so the first delivery sees 1.
        // Without this guard the second delivery would link both handlers again, and the single
        // unlink at the end would leave a reference behind.
        if (runner.m_calls == 1) {
            later.LinkMsg(m_id, "int", 0x7000);
            earlier.LinkMsg(m_id, "int", 0x9000);
        }
    };
    Send();
    // The walk stands at 0x8000 when the links are made. Later at 0x7000 lies ahead of it and is
    // reached; Earlier at 0x9000 lies in a part already passed and has to wait for the next send.
    EXPECT_EQ(m_log, (Log{"Runner", "Later"}));
    m_log.clear();
    Send();
    EXPECT_EQ(m_log, (Log{"Earlier", "Runner", "Later"}));
    for (RecordingHandler* h : {&runner, &later, &earlier})
        h->UnLinkMsg(m_id);
}

// A nested send of the same message must not release links the outer walk
// still stands on: the outer handler unlinks itself inside the inner delivery.
TEST_F(RwsFramework, NestedSendOfTheSameMessagePurgesOnlyWhenTheOuterDeliveryEnds)
{
    RecordingHandler outer("Outer", &m_log), inner("Inner", &m_log), last("Last", &m_log);
    last.LinkMsg(m_id, "int", 0x7000);
    inner.LinkMsg(m_id, "int", 0x8000);
    outer.LinkMsg(m_id, "int", 0x9000);
    int nesting = 0;
    outer.m_action = [&](RWS::CMsg&) {
        // Only the first call sends again; the nested delivery calls Outer a second time, and
        // without the check it would recurse without end.
        if (outer.m_calls == 1) {
            ++nesting;
            Send();
            --nesting;
        }
    };
    inner.m_action = [&](RWS::CMsg&) {
        // True just in the nested delivery. When the outer walk reaches Inner, nesting is back to
        // 0 and m_calls is 2, so nothing is unlinked twice.
        if (nesting == 1 && inner.m_calls == 1) {
            outer.UnLinkMsg(m_id);
            last.UnLinkMsg(m_id);
        }
    };
    Send();
    // Outer, then the nested delivery (Outer again, Inner), then the outer walk
    // goes on from Outer's link to Inner; Last was unlinked inside.
    EXPECT_EQ(m_log, (Log{"Outer", "Outer", "Inner", "Inner"}));
    // Outer and Last are released by now, and Inner's link is the one that remains.
    EXPECT_EQ(LiveLinks(), 1);
    m_log.clear();
    Send();
    EXPECT_EQ(m_log, (Log{"Inner"}));
    inner.UnLinkMsg(m_id);
}

TEST_F(RwsFramework, DisabledHandlersStayLinkedButReceiveNothing)
{
    RecordingHandler a("A", &m_log);
    a.LinkMsg(m_id, "int", 0x8000);
    a.SetEnabled(0);
    // The result is true although no handler ran: a disabled handler's link still counts for the
    // return value.
    EXPECT_TRUE(Send());
    EXPECT_TRUE(m_log.empty());
    a.SetEnabled(1);
    Send();
    EXPECT_EQ(m_log, (Log{"A"}));
    a.UnLinkMsg(m_id);
}

TEST_F(RwsFramework, SendWithoutLinksOrRecordDeliversNothing)
{
    // The fixture has registered the message but nothing is linked to it; the id sent below has no
    // record at all. Both cases return false.
    EXPECT_FALSE(Send());
    RWS::CMsg invalid(RWS::ERROR_NOT_A_VALID_MESSAGE_ID, nullptr);
    EXPECT_FALSE(RWS::_SendMsg(invalid));
}

TEST_F(RwsFramework, LinkingAnUnregisteredIdDoesNothingQuietly)
{
    RWS::CEventId never;
    RecordingHandler a("A", &m_log);
    ReportCapture reports;
    a.LinkMsg(never, "int", 0x8000);
    // An id without a record is no error for the caller: the call returns true, but it takes no
    // link, raises no count and writes no report.
    EXPECT_TRUE(RWS::CEventHandler::LinkMsgToEventHandler(&a, never, nullptr, 0x8000));
    EXPECT_EQ(never.m_linked_count, 0);
    EXPECT_EQ(LiveLinks(), 0);
    EXPECT_EQ(reports.Text(), "");
}

TEST_F(RwsFramework, LinkWithAnotherFormatIsRefusedButCounted)
{
    RecordingHandler a("A", &m_log);
    ReportCapture reports;
    // The refused call still raises m_linked_count, so the id's count and the number of live links
    // differ from here on.
    EXPECT_FALSE(RWS::CEventHandler::LinkMsgToEventHandler(&a, m_id, "float", 0x8000));
    EXPECT_NE(reports.Text().find("[ASSERT] CEventHandler::LinkMsgToEntity Message Format for event TestMsg does not "
                                  "match int!=float"),
              std::string::npos);
    EXPECT_EQ(LiveLinks(), 0);
    EXPECT_EQ(m_id.m_linked_count, 1);
    EXPECT_TRUE(RWS::CEventHandler::LinkMsgToEventHandler(&a, m_id, nullptr, 0x8000)) << "no format: not checked";
    a.UnLinkMsg(m_id);
    // The refused link left a count that has no link to be undone with, so it is cleared by hand
    // before TearDown unregisters the id.
    m_id.m_linked_count = 0;
}

TEST_F(RwsFramework, NullHandlerIsReported)
{
    ReportCapture reports;
    RWS::CEventHandler::LinkMsgToEventHandler(nullptr, m_id, "int", 0x8000);
    EXPECT_NE(reports.Text().find("[ASSERT] Failed PRE-condition: pCEventHandler"), std::string::npos);
    EXPECT_EQ(m_id.m_linked_count, 0);
}

TEST_F(FrameworkTest, RegistrationRulesForNamesAndFormats)
{
    RWS::CEventId one, two;
    RWS::CEventHandler::RegisterMsg(one, "Shared", nullptr);
    // The second registration finds the record by its name and supplies the format that the first
    // one left open; both ids then count as references to it.
    RWS::CEventHandler::RegisterMsg(two, "Shared", "fmt");
    ASSERT_NE(one.GetRegisteredMsgs(), nullptr);
    EXPECT_EQ(one.GetRegisteredMsgs(), two.GetRegisteredMsgs()) << "one record per name";
    EXPECT_STREQ(one.GetRegisteredMsgs()->GetFormat(), "fmt") << "a record without a format takes one";
    EXPECT_EQ(one.GetRegisteredMsgs()->m_ref_count, 2);
    {
        RWS::CEventId three;
        ReportCapture reports;
        // A differing format is reported, but the id is still attached to the record, which keeps
        // "fmt". That is why this id has to be unregistered as well.
        RWS::CEventHandler::RegisterMsg(three, "Shared", "other");
        EXPECT_NE(reports.Text().find("[ASSERT] RegisterMsg: Shared Message Format Does Not Match fmt != other"),
                  std::string::npos);
        EXPECT_STREQ(three.GetRegisteredMsgs()->GetFormat(), "fmt");
        RWS::CEventHandler::UnRegisterMsg(three);
    }
    // Registering an id again under its own name is counted on the id, so two unregistrations are
    // needed before it lets go of the record.
    RWS::CEventHandler::RegisterMsg(two, "Shared", "fmt");
    EXPECT_EQ(two.m_registered_count, 2);
    RWS::CEventHandler::UnRegisterMsg(two);
    RWS::CEventHandler::UnRegisterMsg(two);
    EXPECT_EQ(two.GetRegisteredMsgs(), nullptr);

    // The remaining id still works.
    Log log;
    RecordingHandler a("A", &log);
    a.LinkMsg(one, nullptr, 0x8000);
    RWS::CMsg msg(one, nullptr);
    EXPECT_TRUE(RWS::_SendMsg(msg));
    a.UnLinkMsg(one);
    RWS::CEventHandler::UnRegisterMsg(one);
    EXPECT_EQ(one.GetRegisteredMsgs(), nullptr);

    ReportCapture reports;
    RWS::CEventId nameless;
    RWS::CEventHandler::RegisterMsg(nameless, nullptr, nullptr);
    EXPECT_NE(reports.Text().find("[ASSERT] CEventHandler::RegisterMsg p_msgname = 0"), std::string::npos);
    EXPECT_EQ(nameless.GetRegisteredMsgs(), nullptr);
}

TEST_F(FrameworkTest, ReRegisteringAnIdUnderAnotherNameReports)
{
    RWS::CEventId id;
    RWS::CEventHandler::RegisterMsg(id, "First", nullptr);
    RWS::CRegisteredMsgs* first = id.GetRegisteredMsgs();
    ReportCapture reports;
    // Two reports are expected: one for the change of name and one for assigning over an id whose
    // registered count is not 0. The id moves to the new record all the same.
    RWS::CEventHandler::RegisterMsg(id, "Second", nullptr);
    const std::string text = reports.Text();
    EXPECT_NE(text.find("Already registered with a different event name, previous name First new name Second"),
              std::string::npos);
    EXPECT_NE(text.find("CEventId::CEventId &operator= m_registered_count != 0,\nAssigning an CEventId"),
              std::string::npos);
    EXPECT_NE(id.GetRegisteredMsgs(), first);
}

TEST_F(FrameworkTest, UnregisteringWhileLinkedKeepsTheRecordForTheNextRegistration)
{
    RWS::CEventId id;
    RWS::CEventHandler::RegisterMsg(id, "Linked", nullptr);
    RWS::CRegisteredMsgs* record = id.GetRegisteredMsgs();
    Log log;
    RecordingHandler a("A", &log);
    a.LinkMsg(id, nullptr, 0x8000);
    {
        ReportCapture reports;
        RWS::CEventHandler::UnRegisterMsg(id);
        EXPECT_NE(reports.Text().find("CEventHandler::UnRegisterMsg Linked Is still linked to CEventHandlers cannot "
                                      "unregister"),
                  std::string::npos);
    }
    // The id loses its record even though the unregistration was reported. The record itself lives
    // on because A's link hangs from it, so registering the name again finds the same address and
    // A still receives.
    EXPECT_EQ(id.GetRegisteredMsgs(), nullptr);
    RWS::CEventId again;
    RWS::CEventHandler::RegisterMsg(again, "Linked", nullptr);
    EXPECT_EQ(again.GetRegisteredMsgs(), record);
    RWS::CMsg msg(again, nullptr);
    EXPECT_TRUE(RWS::_SendMsg(msg));
    EXPECT_EQ(log, (Log{"A"}));
    // The link was counted through the first id; unlink through a record again.
    id = record;
    a.UnLinkMsg(id);
    // The id got the record back by assignment and not through RegisterMsg, so it is released with
    // Forget and only the second id is unregistered.
    id.Forget();
    RWS::CEventHandler::UnRegisterMsg(again);
}

// A plain TEST without the fixture, so the framework is not open here. The failed registration
// must leave neither a record nor a count on the id.
TEST(RwsPools, OperationsWithoutPoolsAreReportedAndTakeNothing)
{
    RWS::CEventId id;
    ReportCapture reports;
    RWS::CEventHandler::RegisterMsg(id, "NoPool", nullptr);
    EXPECT_NE(reports.Text().find("System not initialized, need to call 'InitMemHandler'"), std::string::npos);
    EXPECT_EQ(id.GetRegisteredMsgs(), nullptr);
    EXPECT_EQ(id.m_registered_count, 0);
}

// These two are never called; they give the test two different addresses to tell the registered
// handler from the refused one.
void FirstChunkHandler(RwChunkHeaderInfo&, RwStream*) {}
void SecondChunkHandler(RwChunkHeaderInfo&, RwStream*) {}

TEST(RwsStreamChunks, SecondHandlerForAnIdIsRefused)
{
    RWS::CStreamHandler::RegisterChunkHandler(0x9001, FirstChunkHandler);
    ReportCapture reports;
    RWS::CStreamHandler::RegisterChunkHandler(0x9001, SecondChunkHandler);
    // The report prints the chunk id in decimal: 0x9001 is 36865, and 0x712 further down is 1810.
    EXPECT_NE(reports.Text().find("Unable to register chunk handler, a chunk handler for the specified chunk id has "
                                  "already been registered. Chunk type = 36865"),
              std::string::npos);
    EXPECT_EQ(RWS::CStreamHandler::GetChunkHandler(0x9001), &FirstChunkHandler);
    RWS::CStreamHandler::UnRegisterChunkHandler(0x9001);
    EXPECT_EQ(RWS::CStreamHandler::GetChunkHandler(0x9001), nullptr);

    RWS::CEventHandler::RegisterStreamChunkHandlers();
    EXPECT_NE(RWS::CStreamHandler::GetChunkHandler(0x712), nullptr);
    // The newest capture receives the text, so from here on the earlier one gets nothing and this
    // one holds just the reports of the second registration.
    ReportCapture again;
    RWS::CEventHandler::RegisterStreamChunkHandlers();
    EXPECT_NE(again.Text().find("Chunk type = 1810"), std::string::npos);
    RWS::CEventHandler::UnRegisterStreamChunkHandlers();
    EXPECT_EQ(RWS::CStreamHandler::GetChunkHandler(0x712), nullptr);
}

// The loading thread links and unlinks handlers of a message while the main
// thread keeps delivering it.
TEST_F(RwsFramework, LinksFromAnotherThreadDuringDeliveryAreSafe)
{
    // Handlers get no log here, they just count. HandleEvents runs on the main thread alone, so
    // m_calls can be a plain int.
    RecordingHandler steady("Steady", nullptr);
    steady.LinkMsg(m_id, "int", 0x8000);
    std::atomic<bool> done{false};
    // The handlers outlive the deliveries: the framework makes linking safe, not
    // the destruction of an object another thread may be calling.
    std::vector<std::unique_ptr<RecordingHandler>> made;
    for (int i = 0; i < 8; ++i)
        made.push_back(std::make_unique<RecordingHandler>("L", nullptr));
    std::thread loader([&] {
        for (int round = 0; round < 2000; ++round) {
            // The priorities run from 0x7000 to 0x8C00 in steps of 0x400. Number 4 is equal to
            // Steady's 0x8000, so links come and go behind, beside and ahead of the handler that
            // stays.
            for (int i = 0; i < 8; ++i)
                made[i]->LinkMsg(m_id, "int", static_cast<unsigned short>(0x7000 + 0x400 * i));
            for (auto& h : made)
                h->UnLinkMsg(m_id);
        }
        done = true;
    });
    int deliveries = 0;
    while (!done) {
        Send();
        ++deliveries;
    }
    loader.join();
    // No delivery may skip Steady or call it twice, however the list changes around it. After the
    // join, each link made by the loader must have been released too.
    EXPECT_EQ(steady.m_calls, deliveries);
    EXPECT_EQ(LiveLinks(), 1);
    steady.UnLinkMsg(m_id);
}

} // namespace

namespace {

using rwstest::FrameworkTest;

TEST_F(FrameworkTest, DyingHandlerIsAnnouncedWithItsAddress)
{
    // The test registers none of these ids itself: they have their records once SetUp has opened
    // the framework.
    ASSERT_NE(RWS::iMsgOnDeleteEntity.GetRegisteredMsgs(), nullptr);
    EXPECT_STREQ(RWS::iMsgOnDeleteEntity.GetRegisteredMsgs()->GetFormat(), "CEventHandler*");
    EXPECT_STREQ(RWS::iMsgDeleteEntity.GetRegisteredMsgs()->GetName(), "iMsgDeleteEntity");
    EXPECT_EQ(RWS::iMsgDeleteEventHandler.GetRegisteredMsgs()->GetFormat(), nullptr);
    rwstest::RecordingHandler observer("Observer", nullptr);
    observer.LinkMsg(RWS::iMsgOnDeleteEntity, "CEventHandler*", 0x8000);
    void* address = nullptr;
    {
        // The scope ends the handler's life while the observer is still linked; its destruction
        // sends the message. The observer keeps the pointer just to compare it, since the object
        // is gone by then.
        rwstest::RecordingHandler dying("Dying", nullptr);
        address = &dying;
    }
    EXPECT_EQ(observer.m_calls, 1);
    EXPECT_EQ(observer.m_lastData, address);
    observer.UnLinkMsg(RWS::iMsgOnDeleteEntity);
}

} // namespace
