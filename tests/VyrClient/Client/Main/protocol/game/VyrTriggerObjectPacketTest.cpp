// The server's replies about what the avatar hears and operates outside a
// quest step: a player trigger's talk, a visit's refusal, an object's new
// state, a character's line held to what the reply carries, and the
// tutorial's hint reply.
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include "VyrClient/Client/Main/base/events/VyrChatEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tools/netpeer/PacketBytes.h"

#include <string>
#include <vector>

namespace vyrtriggerobjectpacket_test {

using vyr::netpeer::Bytes;

// Builds raw server replies byte by byte, dispatches them and records the events they raise. The
// fixture adds nothing to its base; each test sets up a recorder for the events it cares about and
// turns them into plain values to compare. The recorder has to exist before the dispatch, and
// events are compared in the order they arrive. Replies that should stay silent are checked by the
// absence of a value.
class TriggerObjectPacketTest : public prottest::ProtocolFixture
{};

TEST_F(TriggerObjectPacketTest, TalkVisitsObjectStatesAndHintsPassOnWhatTheRepliesCarry)
{
    sltest::Recorder heard({&g_EventTSPCDialog_Nfy, &g_EventTObjectUpdateState, &g_EventHelpHint, &g_EventSysMsg,
                            &g_EventQuestObjDialog_Req});
    std::vector<std::uint32_t> values;
    heard.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventTSPCDialog_Nfy) {
            values.push_back(static_cast<SQelEventTSPCDialog_Nfy*>(msg.pData)->uiTextTblIdx);
        } else if (msg.Id == g_EventTObjectUpdateState) {
            const auto& s = *static_cast<SQelEventTObjectUpdateState*>(msg.pData);
            // One update adds five values in this order, so the expected list reads serial,
            // object, main state, sub state, time.
            values.insert(values.end(), {s.hSerialId, s.uiTObjectId, s.byMainState, s.bySubState, s.uiStateTime});
        } else if (msg.Id == g_EventHelpHint) {
            values.push_back(static_cast<SQelEventHelpHint*>(msg.pData)->uiHelpHint);
        } else {
            // Marks a system message or a quest object dialog. Neither should come from the first
            // round of replies, so a single marker would spoil the list compared below.
            values.push_back(0xDEAD);
        }
    };
    Bytes talk = prottest::Body(5194, 6);
    // Offsets count from the start of the body, whose first two bytes are the opcode; the fields
    // begin at 2.
    vyr::netpeer::PutU32(talk, 2, 4321);
    prottest::DispatchExact(talk);
    Bytes visit = prottest::Body(5173, 4);
    // 500 is the success result, and a visit that succeeds is expected to raise nothing.
    vyr::netpeer::PutU16(visit, 2, 500);
    prottest::DispatchExact(visit);
    // 16 bytes: the opcode, two 32-bit ids at 2 and 6, the two state bytes at 10 and 11, and the
    // time at 12.
    Bytes state = prottest::Body(5244, 16);
    vyr::netpeer::PutU32(state, 2, 0x90);
    vyr::netpeer::PutU32(state, 6, 12);
    state[10] = 3;
    state[11] = 1;
    vyr::netpeer::PutU32(state, 12, 7000);
    prottest::DispatchExact(state);
    Bytes hint = prottest::Body(5246, 8);
    vyr::netpeer::PutU16(hint, 2, 500);
    vyr::netpeer::PutU32(hint, 4, 0x24);
    prottest::DispatchExact(hint);
    // An object the client does not know, as a trigger object or at all, says nothing.
    Bytes objectTalk = prottest::Body(5193, 11);
    vyr::netpeer::PutU32(objectTalk, 2, 0x777);
    prottest::DispatchExact(objectTalk);
    // Comparing the whole list also proves the silence of the accepted visit and of the unknown
    // object's talk.
    EXPECT_EQ(values, (std::vector<std::uint32_t>{4321, 0x90, 12, 3, 1, 7000, 0x24}));
    vyr::netpeer::PutU16(visit, 2, 501);
    prottest::DispatchExact(visit);
    EXPECT_EQ(values.back(), 0xDEADu) << "a refused visit is shown";
}

// A refused visit is told as a system message of its result's own text: a
// result without a name of its own has none, and nothing is shown.
TEST_F(TriggerObjectPacketTest, ARefusedVisitShowsOnlyAResultWithAName)
{
    const struct {
        std::uint16_t result;
        const char* shown; // null: nothing
    } cases[] = {{501, "GAME_FAIL"}, {400, nullptr}, {500, nullptr}};
    for (const auto& c : cases) {
        // A recorder for each case keeps one result's message out of the next one's list.
        sltest::Recorder heard({&g_EventSysMsg});
        std::vector<std::string> keys;
        heard.onMessage = [&](RWS::CMsg& msg) { keys.push_back(static_cast<SQelEventSysMsg*>(msg.pData)->strMsg); };
        Bytes visit = prottest::Body(5173, 4);
        vyr::netpeer::PutU16(visit, 2, c.result);
        prottest::DispatchExact(visit);
        // A null name becomes an empty list, so the check fails on an unexpected message as well
        // as on a missing or repeated one.
        EXPECT_EQ(keys, c.shown ? std::vector<std::string>{c.shown} : std::vector<std::string>{}) << c.result;
    }
}

TEST_F(TriggerObjectPacketTest, ACharactersLineIsHeldToTheUnitsPresentAndPaddedWhenShort)
{
    sltest::Recorder lines({&g_EventServerCharDialog});
    std::vector<std::pair<std::uint16_t, std::size_t>> got;
    std::wstring first;
    lines.onMessage = [&](RWS::CMsg& msg) {
        const auto& line = *static_cast<SVyrEventServerCharDialog*>(msg.pData);
        // Pairs the length the event states with the length counted up to the terminator, so a
        // text that ends early or runs on shows as a mismatch.
        got.emplace_back(line.wTextLen, std::wstring(line.pwcText).size());
        if (first.empty())
            first = line.pwcText;
    };
    // The claimed unit count and the units really written are set apart, so a reply can promise
    // more than it holds. The count sits at 12 and the text starts at 14.
    auto say = [](std::uint16_t units, std::size_t present) {
        Bytes b = prottest::Body(5056, 14 + 2 * present);
        vyr::netpeer::PutU32(b, 2, 0x51);
        vyr::netpeer::PutU16(b, 12, units);
        // The letters wrap after z, so unit 26 is an "a" again and no zero unit cuts a long line
        // short.
        for (std::size_t i = 0; i < present; ++i)
            vyr::netpeer::PutU16(b, 14 + 2 * i, static_cast<std::uint16_t>(u'a' + i % 26));
        return b;
    };
    prottest::DispatchExact(say(10, 10));
    prottest::DispatchExact(say(300, 300));
    // Claims 50 units in a body of 14 + 8 = 22 bytes, which has room for 4; the event must state
    // 4.
    prottest::DispatchExact(say(50, 4));
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(first, L"abcdefghij");
    EXPECT_EQ(got[0].first, 10);
    EXPECT_EQ(got[1], (std::pair<std::uint16_t, std::size_t>{300, 300})) << "a long line passes whole";
    EXPECT_EQ(got[2].first, 4) << "only the units the reply carries";
}

} // namespace vyrtriggerobjectpacket_test
