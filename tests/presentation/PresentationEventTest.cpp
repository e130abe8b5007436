// The presentation messages: registered from one list, delivered to a
// listener linked to them, gone after the handler's Destroy.
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "core/RwsEventHandler.h"
#include "core/RwsRegisteredMsgs.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventGenerator.h"
#include "presentation/core/QelPLEventHandler.h"

namespace {

// A recording listener is linked to the presentation messages; the tests then send them through
// _SendMsg and the CQelPLEventGenerator helpers and look at what arrived. Delivery happens inside
// the send, so ids, data and the captured records can be checked right after each call. The
// handler has to be created before anything is linked, because Create is what registers the
// messages, and the listener is unlinked before the handler is destroyed.
class CListener : public RWS::CEventHandler
{
public:
    void HandleEvents(RWS::CMsg& msg) override
    {
        ids.push_back(msg.Id);
        data.push_back(msg.pData);
        if (onMessage)
            onMessage(msg);
    }
    std::vector<RWS::CRegisteredMsgs*> ids;
    std::vector<void*> data;
    std::function<void(RWS::CMsg&)> onMessage;
};

class PresentationEventTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RWS::CEventHandler::Open(0, 0);
        // Linking needs the registered ids, so a failed Create stops the set-up here.
        ASSERT_EQ(handler.Create(), 1);
        for (const SQelPLEventEntry& entry : Helper_GetPLEventEntries())
            listener.LinkMsg(*entry.pId, entry.pszFormat, 0);
    }
    void TearDown() override
    {
        // An entry without a registration has nothing to unlink, so it is passed over.
        for (const SQelPLEventEntry& entry : Helper_GetPLEventEntries())
            if (entry.pId->GetRegisteredMsgs() != nullptr)
                listener.UnLinkMsg(*entry.pId);
        handler.Destroy();
        RWS::CEventHandler::Close();
    }
    CQelPLEventHandler handler;
    CListener listener;
};

TEST_F(PresentationEventTest, ListenerReceivesEveryId)
{
    std::set<RWS::CRegisteredMsgs*> distinct;
    for (const SQelPLEventEntry& entry : Helper_GetPLEventEntries()) {
        ASSERT_NE(entry.pId->GetRegisteredMsgs(), nullptr) << entry.pszId;
        distinct.insert(entry.pId->GetRegisteredMsgs());
        RWS::CMsg msg(*entry.pId);
        EXPECT_TRUE(RWS::_SendMsg(msg)) << entry.pszId;
    }
    EXPECT_EQ(distinct.size(), 41u);
    ASSERT_EQ(listener.ids.size(), 41u);
    // Messages went out in list order, so the i-th id received must be the i-th entry's; a swapped
    // delivery shows here.
    for (std::size_t i = 0; i < listener.ids.size(); ++i)
        EXPECT_EQ(listener.ids[i], Helper_GetPLEventEntries()[i].pId->GetRegisteredMsgs());
}

TEST_F(PresentationEventTest, GeneratorFillsItsRecords)
{
    SQelEventAnimEnd end{};
    listener.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventAnimEnd)
            end = *static_cast<SQelEventAnimEnd*>(msg.pData);
    };
    EXPECT_TRUE(CQelPLEventGenerator::AnimEnd(5, 77, 0xFFFFFFFF));
    EXPECT_EQ(end.uiSerialId, 5u);
    EXPECT_EQ(end.uiAnimKey, 77u);
    EXPECT_EQ(end.uiSubAnimKey, 0xFFFFFFFFu);

    SQelPLEventVUR vur{};
    // This callback casts whatever arrives to SQelPLEventVUR without looking at the id, so only
    // VUR events may be sent until it is cleared below; EventDirectPlayCancel(7) would make it
    // read through address 7.
    listener.onMessage = [&](RWS::CMsg& msg) { vur = *static_cast<SQelPLEventVUR*>(msg.pData); };
    CQelPLEventGenerator::AnimEventVUR(3, 0);
    EXPECT_EQ(vur.bIn, 1);
    CQelPLEventGenerator::AnimEventVUR(3, 2);
    EXPECT_EQ(vur.bIn, 0);
    listener.onMessage = nullptr;

    EXPECT_TRUE(CQelPLEventGenerator::EventDirectPlayCancel(7));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(listener.data.back()), 7u);
    EXPECT_TRUE(CQelPLEventGenerator::CinematicBreak());
    EXPECT_EQ(listener.data.back(), nullptr);
    EXPECT_EQ(listener.ids.back(), g_EventCinematicBreak.GetRegisteredMsgs());
    int field = 42;
    EXPECT_TRUE(CQelPLEventGenerator::IsAnotherFieldChanged(&field));
    EXPECT_EQ(listener.data.back(), &field);
}

TEST_F(PresentationEventTest, NothingArrivesAfterDestroy)
{
    for (const SQelPLEventEntry& entry : Helper_GetPLEventEntries())
        listener.UnLinkMsg(*entry.pId);
    handler.Destroy();
    EXPECT_FALSE(CQelPLEventGenerator::CinematicBreak());
    EXPECT_FALSE(CQelPLEventGenerator::AnimEnd(1, 2, 3));
    EXPECT_TRUE(listener.ids.empty());
    // TearDown unlinks and destroys again, so the handler and links are put back as SetUp left
    // them.
    ASSERT_EQ(handler.Create(), 1);
    for (const SQelPLEventEntry& entry : Helper_GetPLEventEntries())
        listener.LinkMsg(*entry.pId, entry.pszFormat, 0);
}

} // namespace
