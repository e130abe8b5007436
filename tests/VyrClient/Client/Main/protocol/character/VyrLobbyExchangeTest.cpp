// The character server: request bytes (the key whole, codes hashed, the
// rename limit) and the replies that fill the lobby with their counts cut to
// the body and to the lobby's room.
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include "VyrClient/Client/Main/protocol/character/CLobbyPacketGenerator.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "shared/text/SVyrFormatArg.h"
#include "tools/netpeer/RoadPackets.h"
#include "VyrShared/VyrWire/VyrCharacterOpcodes.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"

#include <algorithm>
#include <memory>

namespace {

using vyr::netpeer::Bytes;

using prottest::CapturingSender;

// The login carries the key up to its first 0 byte and zeros after it.
TEST(LobbyRequestTest, LoginCarriesTheKeyUpToItsFirstZero)
{
    // zeroAt 16 lies past the last index 15, so that row has no zero and keeps the whole key. With
    // zeroAt 2 the key is 10 11 00 13 14 and so on in hex, and just 10 11 may travel; with 0
    // nothing of it does.
    const struct {
        int zeroAt; // 16: none
        std::size_t kept;
    } cases[] = {{16, 16}, {2, 2}, {0, 0}, {15, 15}};
    for (const auto& c : cases) {
        CapturingSender sender;
        CLobbyPacketGenerator lobby(&sender);
        std::uint8_t key[16];
        // Bytes behind the zero stay nonzero (0x10 + i), so a generator that copied the key whole
        // would put them in the body and fail the comparison.
        for (int i = 0; i < 16; ++i)
            key[i] = static_cast<std::uint8_t>(i == c.zeroAt ? 0 : 0x10 + i);
        ASSERT_EQ(lobby.SendCharLogInReq(0x01020304, key, 7), ESendResult::Sent);
        // Opcode 2001 is 0x07D1 and travels low byte first, as does the id 0x01020304 behind it.
        Bytes expected = {0xD1, 0x07, 0x04, 0x03, 0x02, 0x01};
        expected.insert(expected.end(), key, key + c.kept);
        // Pads the kept key bytes with zeros up to byte 22, so the last argument, 7, lands at the
        // same offset whatever the key held. The body is then 23 bytes, the size RequestSizes
        // expects for 2001.
        expected.resize(6 + 16, 0);
        expected.push_back(7);
        EXPECT_EQ(sender.sent.at(0), expected) << "a zero at " << c.zeroAt;
    }
}

TEST(LobbyRequestTest, RequestSizes)
{
    CapturingSender sender;
    CLobbyPacketGenerator lobby(&sender);
    const std::uint8_t key[16] = {};
    // The calls follow the order of the expected table below, because sent[i] is compared with
    // expected[i]. A request added here needs its row at the same place.
    lobby.SendCharLogInReq(1, key, 255);
    lobby.SendCharServerListReq();
    lobby.SendCharServerListOneReq();
    lobby.SendCharAddReq(L"Nombre", 1, 2, 3, 4, 5, 6, 7, 0);
    lobby.SendCharDelReq(9, L"codigo");
    lobby.SendCharSelectReq(9, 3);
    lobby.SendCharDisconnectReq(true);
    lobby.SendCharLoadReq(1, 2);
    lobby.SendCharDelCancelReq(9, L"codigo");
    lobby.SendCharConnectGameServer_WaitCheckReq(3);
    lobby.SendCharConnectGameServer_WaitCancelReq(3);
    lobby.SendCharRenameReq(9, 0, L"Otro");
    // Opcode and size of the whole body, the two opcode bytes included. A request without fields,
    // such as 2002, is therefore 2 bytes long.
    const std::pair<std::uint16_t, std::size_t> expected[] = {{2001, 23}, {2002, 2}, {2003, 2}, {2004, 48},
                                                              {2005, 39}, {2006, 7}, {2007, 3}, {2008, 7},
                                                              {2009, 39}, {2010, 3}, {2011, 3}, {2012, 40}};
    // An ASSERT, since the loop below indexes sent without a bounds check and must not run when a
    // request is missing.
    ASSERT_EQ(sender.sent.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(sender.sent[i][0] | (sender.sent[i][1] << 8), expected[i].first);
        EXPECT_EQ(sender.sent[i].size(), expected[i].second) << expected[i].first;
    }
    // The deletion code travels as its digest only.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&sender.sent[4][6])), "41ef894026a8cd4da247105a6036db70");
}

TEST(LobbyRequestTest, CodesDifferingAboveTheLowByteHashAlike)
{
    CapturingSender sender;
    CLobbyPacketGenerator lobby(&sender);
    // U+0162 and U+0062 share the low byte 0x62. Both requests name character 1, so the bodies can
    // be equal only if the digest takes nothing but the low byte of each character.
    lobby.SendCharDelReq(1, L"a\u0162");
    lobby.SendCharDelReq(1, L"a\u0062");
    EXPECT_EQ(sender.sent.at(0), sender.sent.at(1));
}

TEST(LobbyRequestTest, ARenameOverSixteenCharactersSendsNothing)
{
    CapturingSender sender;
    CLobbyPacketGenerator lobby(&sender);
    // The name has seventeen letters, one over the limit. The result is still Sent, as it is for a
    // null name, so a caller can't tell from it that nothing went out; the empty capture shows
    // that.
    EXPECT_EQ(lobby.SendCharRenameReq(1, 0, L"abcdefghijklmnopq"), ESendResult::Sent);
    EXPECT_EQ(lobby.SendCharRenameReq(1, 0, nullptr), ESendResult::Sent);
    EXPECT_TRUE(sender.sent.empty());
}

class LobbyReplyTest : public prottest::ProtocolFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes up first and goes down last, so the lobby manager exists only
        // inside its lifetime.
        ProtocolFixture::SetUp();
        CLobbyManager::CreateInstance();
        sVYR_GAME_SERVER_FARM_INFO farm;
        // Farm 3 is the one that Lobby() asks for and that the channel records below name in their
        // first byte. The three have to agree.
        farm.serverFarmId = 3;
        CLobbyManager::GetInstance()->SetServerInfo(&farm);
        CLobbyManager::GetInstance()->SetSelectedServerHandle(3);
    }
    void TearDown() override
    {
        CLobbyManager::DestoryInstance();
        ProtocolFixture::TearDown();
    }
    // Looks the lobby up at each call instead of keeping a pointer.
    CLobby* Lobby() { return CLobbyManager::GetInstance()->GetLobby(3); }
    static void Dispatch(const Bytes& body) { prottest::DispatchExact(body); }
};

TEST_F(LobbyReplyTest, ChannelCountsAreCutToTheBodyAndTheTenSlots)
{
    // The count kept is the smallest of the claimed count, the records present and 10. A claim of
    // 255 with three records keeps 3, and twelve real records keep 10. One lobby serves all rows,
    // so the last one, which ends at 0 after 10, also shows that a reply replaces the earlier
    // count.
    const struct {
        std::uint8_t claimed;
        std::size_t present;
        int kept;
    } cases[] = {{2, 2, 2}, {5, 2, 2}, {255, 3, 3}, {12, 12, 10}, {0, 4, 0}};
    for (const auto& c : cases) {
        // Opcode 3002 (0x0BBA) low byte first, then the claimed count. The records of 119 bytes
        // follow from byte 3.
        Bytes body = {0xBA, 0x0B, c.claimed};
        for (std::size_t i = 0; i < c.present; ++i) {
            Bytes record(119, 0);
            record[0] = 3;
            record[1] = static_cast<std::uint8_t>(i);
            body.insert(body.end(), record.begin(), record.end());
        }
        Dispatch(body);
        EXPECT_EQ(Lobby()->GetChannelCount(), c.kept) << int(c.claimed) << " " << c.present;
    }
}

TEST_F(LobbyReplyTest, CharacterCountsAreCutToTheBodyAndTheEightSlots)
{
    // Same rule as for the channels, with room for eight: a claim of 200 over nine summaries keeps
    // 8, a claim of 8 over three keeps 3, and a claim of 3 over none keeps 0.
    const struct {
        std::uint8_t claimed;
        std::size_t present;
        int kept;
    } cases[] = {{1, 1, 1}, {8, 3, 3}, {200, 9, 8}, {3, 0, 0}};
    for (const auto& c : cases) {
        // Opcode 3009 (0x0BC1). Eight entries of 8 bytes stand between it and the count, which
        // puts the count at byte 66 and the first summary at byte 67.
        Bytes body = {0xC1, 0x0B};
        for (int i = 0; i < 8; ++i)
            body.insert(body.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0});
        body.push_back(c.claimed);
        for (std::size_t i = 0; i < c.present; ++i) {
            Bytes summary(220, 0);
            // Numbers the summaries from 1, so that no two of them are alike and none is all
            // zeros.
            summary[0] = static_cast<std::uint8_t>(i + 1);
            body.insert(body.end(), summary.begin(), summary.end());
        }
        Dispatch(body);
        EXPECT_EQ(Lobby()->GetCharacterCount(), c.kept) << int(c.claimed) << " " << c.present;
    }
}

TEST_F(LobbyReplyTest, ASelectReplyThatCannotConnectLeavesTheSendersUnbound)
{
    // The reply, opcode 3008 (0x0BC0): result at byte 2, key from byte 8, address from byte 24,
    // port in the last two bytes, 89 and 90, low byte first.
    Bytes body(91, 0);
    body[0] = 0xC0;
    body[1] = 0x0B;
    body[2] = 200;
    const char address[] = "127.0.0.1";
    // sizeof counts the ending 0, so the address is terminated within its field.
    std::memcpy(&body[24], address, sizeof address);
    // The expected failure rests on nothing listening at this port on the local machine.
    const unsigned short port = vyr::netpeer::ClosedPort();
    body[89] = static_cast<std::uint8_t>(port);
    body[90] = static_cast<std::uint8_t>(port >> 8);
    body[8] = 0xAB;
    // The network object lives in this function, so global has to let go of it before the test
    // returns. The ASSERT on Create comes before SetNetwork, so an early return leaves nothing
    // behind either.
    CQelClientNet net;
    ASSERT_TRUE(net.Create(nullptr, NetworkEventHander, NetworkLogCallback, 3000, 64));
    global.SetNetwork(&net);
    sltest::Recorder recorder({&g_EventSysMsg});
    Dispatch(body);
    global.SetNetwork(nullptr);
    const _SConnectRecord& game = global.GetConnectData().sGameCon;
    // The key and the port from the reply are stored even though the connection fails. What shows
    // the failure is the missing socket handle, the unbound sender and the one alarm.
    EXPECT_EQ(game.abyAuthKey[0], 0xAB);
    EXPECT_EQ(game.wPort, port);
    EXPECT_EQ(game.hSocket, _SConnectRecord::kNoHandle);
    EXPECT_FALSE(global.GetGameNetSender()->IsBound());
    EXPECT_EQ(recorder.Count(g_EventSysMsg), 1);
}

} // namespace

namespace {

// The character stage as the wait-check reply reaches it: the states it is sent to.
std::vector<int>& WaitCheckStates()
{
    // Static, because the stage callbacks are lambdas without captures and can't carry a reference
    // to a test's own vector. It outlives the test, so each case clears it first.
    static std::vector<int> states;
    return states;
}

TEST_F(LobbyReplyTest, TheWaitCheckReplyGoesOnQueuesOrFails)
{
    SVyrStageStateLink link;
    link.pfnChangeState = [](int state) { WaitCheckStates().push_back(state); };
    // Reports the wait-check state whatever was changed before, so every row starts from the same
    // state.
    link.pfnGetCurrentState = [] { return static_cast<int>(CHAR_STAGE_STATE_GAME_SERVER_WAIT_CHECK_REQ); };
    Vyr_LinkCharStageState(link);
    // Result 200 queues: lobby message 12 and no change of state. Result 229 goes on to the
    // connection without a word. Result 201 stands for a refusal: one alarm and back to the idle
    // character list.
    const struct {
        std::uint16_t result;
        bool lobbyMessage;
        std::vector<int> states;
        int alarms;
    } cases[] = {
        {200, true, {}, 0},
        {229, false, {CHAR_STAGE_STATE_WAIT_GAME_SERVER_CONNECT}, 0},
        {201, false, {CHAR_STAGE_STATE_SELECT_IDLE}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        WaitCheckStates().clear();
        sltest::Recorder recorder({&g_EventLobbyMessage, &g_EventSysMsg});
        std::vector<int> messages;
        recorder.onMessage = [&](RWS::CMsg& msg) {
            // Both events arrive here and their data have different types, so the id must be
            // checked before the cast.
            if (msg.Id == g_EventLobbyMessage)
                messages.push_back(static_cast<const SVyrEventLobbyMessage*>(msg.pData)->byMessage);
        };
        // Four bytes, opcode then result, both low byte first. 3016 is 0x0BC8, so result 229 gives
        // C8 0B E5 00.
        Dispatch(
            {3016 & 0xFF, 3016 >> 8, static_cast<std::uint8_t>(c.result), static_cast<std::uint8_t>(c.result >> 8)});
        EXPECT_EQ(messages, c.lobbyMessage ? std::vector<int>{12} : std::vector<int>{});
        EXPECT_EQ(WaitCheckStates(), c.states);
        EXPECT_EQ(recorder.Count(g_EventSysMsg), c.alarms);
    }
    // The link is global and outlasts this test. Emptying it keeps later tests from reaching these
    // callbacks.
    Vyr_LinkCharStageState({});
}

// A rename reply tells the old and the new name and renames the character;
// one for a character not in the lobby, or a refused one, renames nothing.
TEST_F(LobbyReplyTest, AnAcceptedRenameTellsBothNamesAndRenamesTheCharacter)
{
    sPC_SUMMARY summary;
    summary.charId = 77;
    // The name travels in 2-byte units, hence u"" and not L"". sizeof includes the ending 0, which
    // makes 14 bytes for six letters.
    const char16_t oldName[] = u"Tarvek";
    std::memcpy(summary.awchName, oldName, sizeof oldName);
    ASSERT_TRUE(Lobby()->AddCharacter(&summary));
    sLOBBY_CHARACTER* character = Lobby()->GetCharacter(77);
    ASSERT_NE(character, nullptr);
    // The accepted row has to come last: the two before it expect the old name to be still in
    // place. Character 78 isn't in the lobby, and 201 is a refusal for one that is.
    const struct {
        std::uint32_t charId;
        std::uint16_t result;
        bool renamed;
    } cases[] = {{78, 200, false}, {77, 201, false}, {77, 200, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.charId << " " << c.result);
        // The reply brings an id and a result but no name, so the new name is taken from here. It
        // is set again for each row because an accepted rename empties it.
        CLobbyManager::GetInstance()->SetPendingRename(L"Kaelith");
        sltest::Recorder recorder({&g_EventLobbyMessage, &g_EventFormatSysMsg, &g_EventSysMsg});
        std::vector<std::uint32_t> renamedIds;
        std::vector<std::wstring> told;
        recorder.onMessage = [&](RWS::CMsg& msg) {
            // Message 5 announces the rename and carries the character's id in uiExData. Other
            // lobby messages are passed over.
            if (msg.Id == g_EventLobbyMessage && static_cast<const SVyrEventLobbyMessage*>(msg.pData)->byMessage == 5)
                renamedIds.push_back(static_cast<const SVyrEventLobbyMessage*>(msg.pData)->uiExData);
            if (msg.Id == g_EventFormatSysMsg)
                for (const SVyrFormatArg& arg : static_cast<const SQelEventFormatSysMsg*>(msg.pData)->args)
                    told.push_back(arg.strText);
        };
        // Opcode, then the id at byte 2 and the result at byte 6. The replies built by Reply()
        // further down have these two the other way round.
        Bytes body(8, 0);
        const std::uint16_t opcode = 3022;
        std::memcpy(&body[0], &opcode, 2);
        std::memcpy(&body[2], &c.charId, 4);
        std::memcpy(&body[6], &c.result, 2);
        Dispatch(body);
        // The alarm follows the result alone: an accepted reply for the unknown character 78
        // renames nothing but raises no alarm.
        EXPECT_EQ(recorder.Count(g_EventSysMsg), c.result == 200 ? 0 : 1);
        EXPECT_EQ(renamedIds, c.renamed ? std::vector<std::uint32_t>{77} : std::vector<std::uint32_t>{});
        // The order matters: the old name is the first argument and the new one the second.
        const std::vector<std::wstring> both{L"Tarvek", L"Kaelith"};
        EXPECT_EQ(told, c.renamed ? both : std::vector<std::wstring>{});
        // After a refusal or an unknown id the pending name stays.
        EXPECT_EQ(CLobbyManager::GetInstance()->GetPendingRename().empty(), c.renamed);
        EXPECT_EQ(character->tSummary.awchName[0], c.renamed ? u'K' : u'T');
    }
}

} // namespace

namespace {

// What the create, delete, restore and queue-end replies did: the character
// stage states, the lobby messages (message and value) and the alarm keys.
struct LobbyReplyTrace {
    std::vector<int> states;
    // The message number with its fValue, in the order the events came.
    std::vector<std::pair<int, float>> messages;
    std::vector<std::string> alarms;
};

// Returns the pointer by reference, so the fixture can aim it at its own trace and null it again.
// The stage callbacks capture nothing and find the running test's trace through it.
LobbyReplyTrace*& CurrentLobbyTrace()
{
    static LobbyReplyTrace* trace = nullptr;
    return trace;
}

class LobbyChangeTest : public LobbyReplyTest
{
protected:
    void SetUp() override
    {
        LobbyReplyTest::SetUp();
        // Must be set before the stage is linked, since the callback follows this pointer without
        // a null check.
        CurrentLobbyTrace() = &trace;
        SVyrStageStateLink link;
        link.pfnChangeState = [](int state) { CurrentLobbyTrace()->states.push_back(state); };
        Vyr_LinkCharStageState(link);
        recorder =
            std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventLobbyMessage, &g_EventSysMsg});
        // The recorder listens to two events, so whatever isn't a system message is taken for a
        // lobby message. A third event in the list above would need its own branch before the
        // cast.
        recorder->onMessage = [this](RWS::CMsg& msg) {
            if (msg.Id == g_EventSysMsg)
                trace.alarms.push_back(static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg);
            else {
                const auto* m = static_cast<const SVyrEventLobbyMessage*>(msg.pData);
                trace.messages.emplace_back(m->byMessage, m->fValue);
            }
        };
    }
    void TearDown() override
    {
        // The recorder goes first, as its callback writes into this fixture. The stage is unlinked
        // before the trace pointer is nulled, because its callback uses that pointer.
        recorder.reset();
        Vyr_LinkCharStageState({});
        CurrentLobbyTrace() = nullptr;
        LobbyReplyTest::TearDown();
    }
    void AddCharacters(std::initializer_list<std::uint32_t> ids)
    {
        for (std::uint32_t id : ids) {
            sPC_SUMMARY summary;
            summary.charId = id;
            // A failing ASSERT leaves this helper, not the test that called it.
            ASSERT_TRUE(Lobby()->AddCharacter(&summary));
        }
    }
    // Lays out opcode, result and character id in 8 bytes and cuts or zero-fills them to size.
    // Size 3, for instance, keeps the opcode and the low byte of the result.
    static Bytes Reply(std::uint16_t opcode, std::uint16_t result, std::uint32_t charId, std::size_t size)
    {
        // As much of opcode, result and character id as the size holds.
        Bytes whole(8, 0);
        std::memcpy(&whole[0], &opcode, 2);
        std::memcpy(&whole[2], &result, 2);
        std::memcpy(&whole[4], &charId, 4);
        Bytes body(size, 0);
        // The smaller of the two sizes bounds the copy, so it stays inside both buffers.
        std::copy_n(whole.begin(), std::min(size, whole.size()), body.begin());
        return body;
    }

    LobbyReplyTrace trace;
    std::unique_ptr<sltest::Recorder> recorder;
};

// A created character joins the lobby and is selected; a full lobby keeps
// its selection; a refusal goes back to the creation screen.
TEST_F(LobbyChangeTest, ACreatedCharacterJoinsTheLobbyAndIsSelected)
{
    AddCharacters({11, 12});
    // Selects the first of two characters, so that the new one at index 2 shows a real change of
    // selection.
    Lobby()->SetSelectedCharacterIndex(0);
    Dispatch(vyr::netpeer::CharAddRes(200, 13, u"Soren", 2));
    ASSERT_EQ(Lobby()->GetCharacterCount(), 3);
    EXPECT_EQ(Lobby()->GetSelectedCharacterIndex(), 2);
    ASSERT_NE(Lobby()->GetCharacter(13), nullptr);
    EXPECT_EQ(char16_t(Lobby()->GetCharacter(13)->tSummary.awchName[0]), u'S'); // packed: read by value
    EXPECT_EQ(Lobby()->GetCharacter(13)->tSummary.byRace, 2);
    EXPECT_EQ(trace.states, std::vector<int>{CHAR_STAGE_STATE_MAKE_EXIT});
    EXPECT_EQ(trace.messages, (std::vector<std::pair<int, float>>{{4, 0.0f}}));
    EXPECT_TRUE(trace.alarms.empty());

    // Five more make eight, the lobby's whole room. The next reply is accepted by the server (200)
    // yet adds no character and leaves index 1 selected.
    AddCharacters({14, 15, 16, 17, 18});
    Lobby()->SetSelectedCharacterIndex(1);
    Dispatch(vyr::netpeer::CharAddRes(200, 19, u"Extra", 0));
    EXPECT_EQ(Lobby()->GetCharacterCount(), 8);
    EXPECT_EQ(Lobby()->GetCharacter(19), nullptr);
    EXPECT_EQ(Lobby()->GetSelectedCharacterIndex(), 1);

    // Drops what the reply to the full lobby left behind, so the checks below see the refusal
    // alone.
    trace = {};
    Dispatch(vyr::netpeer::CharAddRes(201, 20, u"No", 0));
    EXPECT_EQ(trace.states, std::vector<int>{CHAR_STAGE_STATE_MAKE_IDLE});
    EXPECT_TRUE(trace.messages.empty());
    EXPECT_EQ(trace.alarms.size(), 1u);
}

TEST_F(LobbyChangeTest, ADeletionWaitsItsTimeInSecondsAndARestoreClearsIt)
{
    AddCharacters({21, 22});
    // Selects the character about to be deleted, to show that the selection moves off it, from
    // index 1 to 0.
    Lobby()->SetSelectedCharacterIndex(1);
    // The reply gives milliseconds and the lobby keeps seconds: 86,400,000 becomes 86,400, one
    // day. The character stays in the lobby, marked, until then.
    Dispatch(vyr::netpeer::CharDelRes(200, 22, 86'400'000));
    const sLOBBY_CHARACTER* deleted = Lobby()->GetCharacter(22);
    ASSERT_NE(deleted, nullptr);
    EXPECT_EQ(int(deleted->bReservatedDelete), 1);
    EXPECT_FLOAT_EQ(deleted->fTime_util_Deletion, 86'400.0f);
    EXPECT_EQ(Lobby()->GetSelectedCharacterIndex(), 0);
    EXPECT_EQ(trace.states, std::vector<int>{CHAR_STAGE_STATE_SELECT_IDLE});
    // Message 6 comes before message 4, and its value is 0, like the index now selected.
    EXPECT_EQ(trace.messages, (std::vector<std::pair<int, float>>{{6, 0.0f}, {4, 0.0f}}));

    trace = {};
    Dispatch(vyr::netpeer::CharDelCancelRes(200, 22));
    // The pointer taken before still serves: the restore changes the character in place. The casts
    // make copies, because EXPECT_EQ binds its arguments by reference and a packed field can't be
    // bound.
    EXPECT_EQ(int(deleted->bReservatedDelete), 0);
    EXPECT_EQ(float(deleted->fTime_util_Deletion), 0.0f);
    EXPECT_EQ(trace.states, std::vector<int>{CHAR_STAGE_STATE_SELECT_IDLE});
    EXPECT_EQ(trace.messages, (std::vector<std::pair<int, float>>{{4, 0.0f}}));

    // Refusals only tell why, from the character list.
    for (const Bytes& refused : {vyr::netpeer::CharDelRes(201, 21, 1000), vyr::netpeer::CharDelCancelRes(201, 21)}) {
        trace = {};
        Dispatch(refused);
        EXPECT_EQ(trace.states, std::vector<int>{CHAR_STAGE_STATE_SELECT_IDLE});
        EXPECT_TRUE(trace.messages.empty());
        EXPECT_EQ(trace.alarms.size(), 1u);
        EXPECT_EQ(int(Lobby()->GetCharacter(21)->bReservatedDelete), 0);
    }
}

// Every load reply, refused or not, tells the lobby screens the list is in (messages 1 and 4) and ends the
// wait for it; a refusal says why, returns to the character list and, past the first farm, to the login next.
TEST_F(LobbyChangeTest, EveryLoadReplyEndsTheWaitAndTellsTheLobbyScreens)
{
    // Static so that the lambdas, which capture nothing, can use them. They keep their values from
    // one row to the next, so the loop sets each one again.
    static int current = 0;
    static std::vector<int> reserved;
    static std::uint8_t lastFarm = 255;
    SVyrStageStateLink link;
    // Replaces the fixture's callback with one that also moves the current state. A reserved state
    // is just noted and does not become current.
    link.pfnChangeState = [](int state) {
        CurrentLobbyTrace()->states.push_back(state);
        current = state;
    };
    link.pfnReservateState = [](int state) { reserved.push_back(state); };
    link.pfnGetCurrentState = [] { return current; };
    // The fixture's TearDown empties this link, but not the last-farm link set next; the end of
    // this test has to do that itself.
    Vyr_LinkCharStageState(link);
    CLobbyManager::LinkLastServerFarm([] { return lastFarm; });
    // An accepted load enters the selection directly, but coming from the server list it first
    // leaves that screen and reserves the entry. A refusal goes to idle, and reserves the return
    // to login with last farm 3 but not with 255.
    const struct {
        std::uint16_t result;
        int from;
        std::uint8_t lastFarm;
        std::vector<int> states, reserved;
        std::size_t alarms;
    } cases[] = {
        {200, CHAR_STAGE_STATE_SELECT_INFOMATION_FROM_SERVER_LIST, 3, {CHAR_STAGE_STATE_SERVER_EXIT},
         {CHAR_STAGE_STATE_SELECT_ENTER}, 0},
        {200, CHAR_STAGE_STATE_SELECT_INFOMATION, 3, {CHAR_STAGE_STATE_SELECT_ENTER}, {}, 0},
        {201, CHAR_STAGE_STATE_SELECT_INFOMATION, 3, {CHAR_STAGE_STATE_SELECT_IDLE},
         {CHAR_STAGE_STATE_IMMEDIATELY_RETURN_LOGIN_ENTER}, 1},
        {201, CHAR_STAGE_STATE_SELECT_INFOMATION, 255, {CHAR_STAGE_STATE_SELECT_IDLE}, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.result) + " from " + std::to_string(c.from));
        trace = {};
        reserved.clear();
        current = c.from;
        lastFarm = c.lastFarm;
        // Turns the wait on before each reply, so that finding it off afterwards is the reply's
        // doing.
        CLobbyManager::GetInstance()->SetWaitCharacterInfo(1);
        Dispatch(vyr::netpeer::CharResult(CU_CHARACTER_LOAD_RES, c.result));
        EXPECT_EQ(trace.states, c.states);
        EXPECT_EQ(reserved, c.reserved);
        EXPECT_EQ(trace.messages, (std::vector<std::pair<int, float>>{{1, 0.0f}, {4, 0.0f}}));
        EXPECT_EQ(trace.alarms.size(), c.alarms);
        EXPECT_FALSE(CLobbyManager::GetInstance()->IsWaitCharacterInfo());
    }
    CLobbyManager::LinkLastServerFarm(nullptr);
}

TEST_F(LobbyChangeTest, ADeletionReplyOnAnEmptyLobbySelectsNothing)
{
    Dispatch(vyr::netpeer::CharDelRes(200, 30, 5000));
    // With no character to select, message 6 carries 255 where the lobby above had index 0.
    // Message 4 follows all the same.
    EXPECT_EQ(trace.messages, (std::vector<std::pair<int, float>>{{6, 255.0f}, {4, 0.0f}}));
}

TEST_F(LobbyChangeTest, TheServerEndingTheQueueTellsWhyAndReturnsToTheListWhenChecking)
{
    // Reasons 6 and 3 raise their own alarm and return to the list. Reason 2 raises an alarm but
    // changes no state, and 1 and 9 do nothing at all.
    const struct {
        std::uint8_t reason;
        std::vector<std::string> alarms;
        std::vector<int> states;
    } cases[] = {
        {6, {"DST_CHECKING_COMMUNITY_SERVER"}, {CHAR_STAGE_STATE_SELECT_IDLE}},
        {3, {"DST_CHECKING_GAME_SERVER"}, {CHAR_STAGE_STATE_SELECT_IDLE}},
        {2, {"DST_CHAR_SERVER_CONNECT_FAIL"}, {}},
        {1, {}, {}},
        {9, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.reason));
        trace = {};
        Dispatch(vyr::netpeer::CharConnectWaitCancelNfy(c.reason));
        EXPECT_EQ(trace.alarms, c.alarms);
        EXPECT_EQ(trace.states, c.states);
    }
}

// Every length of the four replies from nothing to well past their bodies,
// each in a buffer of exactly that size, with a lobby to change: the short
// ones are refused before the handler, the rest read only what is there.
TEST_F(LobbyChangeTest, ShortRepliesAreRefusedAndLongOnesReadOnlyTheirFields)
{
    AddCharacters({41});
    // The smallest body that reaches the handler, opcode included.
    const struct {
        std::uint16_t opcode;
        std::size_t smallest;
    } replies[] = {{3006, 224}, {3007, 12}, {3012, 8}, {3019, 3}};
    for (const auto& r : replies) {
        // Goes byte by byte until two past the smallest body, then in steps of 61. For 3019 that
        // gives 2, 3, 4, 5, 66, 127, 188 and 249. It starts at 2 because the opcode needs that
        // much.
        for (std::size_t length = 2; length <= r.smallest + 300; length += length < r.smallest + 2 ? 1 : 61) {
            SCOPED_TRACE(testing::Message() << r.opcode << " of " << length);
            trace = {};
            // A creation brings a new id, 42; the other replies need 41, which is in the lobby.
            Bytes body = Reply(r.opcode, 200, r.opcode == 3006 ? 42 : 41, length);
            // Byte 2 of this reply is the reason, where Reply() has put the low byte of 200.
            // Reason 6 changes the state, which the check below needs; a body of 2 bytes has no
            // such byte.
            if (r.opcode == 3019 && length > 2)
                body[2] = 6;
            Dispatch(body);
            // Each of the four replies, when handled with these values, changes the stage's state,
            // so an empty trace means it was refused.
            const bool handled = !trace.states.empty();
            EXPECT_EQ(handled, length >= r.smallest);
            // Takes back what the reply did, the deletion mark or the added character, so that the
            // next length starts with 41 alone. It sits at index 0, hence the removal from index
            // 1.
            Lobby()->CancelDeleteCharacter(41);
            while (Lobby()->GetCharacterCount() > 1)
                Lobby()->RemoveCharacter(Lobby()->GetCharacterByIndex(1)->tSummary.charId);
        }
    }
}

} // namespace
