// The chat server's lines and notices: each kind of line reaches the chat with
// its speaker, serial and channel, a black-listed speaker is not heard, the
// tournament notice's text is cut at its first broken pair, and a renamed
// character keeps both names. The chat requests: lines of at most 256 units,
// names of 16, and requests that wait for their replies.
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include "VyrClient/Client/Main/base/events/VyrChatEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventId.h"
#include "VyrClient/Client/Main/base/events/VyrNoticeEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrNoticeEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLBlackList.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLFriendList.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventDef.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Drives chat traffic in both directions without a server: hand-built packets go through the
// dispatcher while recorders copy the events they raise, and requests go to a capturing sender
// whose bytes are then compared. Replies act on the avatar that the fixture creates anew for each
// test. Tests that depend on reply locks point g_pPacketLocker at a local lock manager, let Unlock
// play the part of the server's reply, and put the former pointer back at the end. Packet offsets
// count from the first byte, so the opcode takes bytes 0 and 1 and the fields start at 2.
extern CQelPacketLockManager* g_pPacketLocker;

namespace {

using vyr::netpeer::Bytes;

// Gives each test its own global state, object manager and avatar, with Malo already on the black
// list under key 9. The static helpers write into packets by byte offset, so a change of layout
// has to be carried into the offsets that the tests pass.
class ChatPacketTest : public prottest::ProtocolFixture
{
protected:
    void SetUp() override
    {
        ProtocolFixture::SetUp();
        sobs.Create();
        sl.GetAvatarInfo()->uiSerialID = 70;
        // The object manager must exist before the avatar is made. The serial 70 passed here is
        // the one just stored in the avatar info, so the two have to be changed together.
        avatar = static_cast<CQelSobAvatar*>(CQelSLEventGenerator::SobAvatarCreate(1, 70, nullptr, 0));
        ASSERT_NE(avatar, nullptr);
        ASSERT_NE(avatar->GetBlackList(), nullptr);
        auto blocked = std::make_unique<sCommunityMember>();
        std::wcscpy(blocked->wszMemberName, L"Malo");
        // The list takes ownership of the entry, so blocked is empty after the move and must not
        // be used again.
        ASSERT_TRUE(avatar->GetBlackList()->AddMember(9, std::move(blocked)));
    }
    void TearDown() override
    {
        // Objects go before their manager, and the manager before the base fixture, the reverse of
        // the order in SetUp. The avatar pointer is not to be used after this.
        sobs.RemoveAllObject();
        sobs.Destroy();
        ProtocolFixture::TearDown();
    }
    // Copies the UTF-16 units as they are, two bytes each, with no terminator and no bounds check.
    // The caller must have sized the buffer for the offset plus the whole text; broken surrogate
    // pairs pass through unchanged, which some tests need.
    static void PutText(Bytes& b, std::size_t at, const std::u16string& text)
    {
        std::memcpy(b.data() + at, text.data(), text.size() * 2);
    }
    // memcpy rather than a cast, because packet fields often sit at odd offsets, such as a count
    // at 37 or 41. The value is stored in the host's byte order.
    static void Put16(Bytes& b, std::size_t at, std::uint16_t v) { std::memcpy(b.data() + at, &v, 2); }
    static void Put32(Bytes& b, std::size_t at, std::uint32_t v) { std::memcpy(b.data() + at, &v, 4); }

    // A line of `kind`: its fixed fields from the table, then u16 n and the text.
    static Bytes Line(std::uint16_t opcode, std::size_t nameAt, std::size_t countAt, const std::u16string& name,
                      const std::u16string& text)
    {
        // The size covers the opcode, the fixed fields, the two-byte count and the text. For name
        // offset 6, count offset 40 and the text "hola" that is 40 + 2 + 8 = 50 bytes, with 4
        // stored at 40 and the text from 42. The name field is 34 bytes, so the longest name that
        // leaves room for a terminator is 16 units.
        Bytes b = prottest::Body(opcode, countAt + 2 + 2 * text.size());
        PutText(b, nameAt, name);
        Put16(b, countAt, static_cast<std::uint16_t>(text.size()));
        PutText(b, countAt + 2, text);
        return b;
    }

    CQelSLGlobal sl;
    CQelSobManager sobs;
    // Set by SetUp and not deleted by the fixture; it goes with the objects of sobs in TearDown.
    CQelSobAvatar* avatar = nullptr;
};

TEST_F(ChatPacketTest, EachKindOfLineReachesTheChatAndABlackListedSpeakerIsNotHeard)
{
    // The defaulted comparison checks the five fields together, so a line with the right text but
    // a wrong speaker, serial or channel still fails.
    struct Heard {
        int kind;
        std::wstring name;
        std::wstring text;
        std::uint32_t serial;
        int channel;
        bool operator==(const Heard&) const = default;
    };
    std::vector<Heard> heard;
    std::vector<std::pair<int, std::wstring>> notices;
    sltest::Recorder chat({&g_EventSayMessage, &g_EventGroupNotify});
    // The event carries pointers to its texts, so the recorder copies them into owned strings
    // while the message is being handled. The tests compare them long after the dispatch has
    // returned.
    chat.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventGroupNotify) {
            const auto& n = *static_cast<const SVyrEventGroupNotify*>(msg.pData);
            notices.emplace_back(n.byType, n.pwcText);
            return;
        }
        const auto& s = *static_cast<const SVyrEventSayMessage*>(msg.pData);
        heard.push_back({s.byMsgType, s.pwcUserName, s.pwcMessage, s.uiSerial, s.byChannel});
    };

    Bytes say = Line(7006, 6, 40, u"Ana", u"hola");
    // The speaker's serial sits at offset 2 in say, shout, party, trade and find lines. Whisper
    // and guild lines have no such field, which is why their names start earlier.
    Put32(say, 2, 5);
    prottest::DispatchExact(say);
    prottest::DispatchExact(Line(7006, 6, 40, u"Malo", u"no me oyes"));
    Bytes shout = Line(7007, 6, 40, u"Ana", u"EH");
    Put32(shout, 2, 5);
    prottest::DispatchExact(shout);
    // Malo is on the black list, yet this whisper is expected in the chat: byte 2 is 1, which
    // marks a line the player wrote to him. The next packet has the same name without that mark
    // and must be dropped.
    Bytes sent = Line(7008, 3, 37, u"Malo", u"te escribo");
    sent[2] = 1;
    prottest::DispatchExact(sent);
    prottest::DispatchExact(Line(7008, 3, 37, u"Malo", u"psst"));
    Bytes party = Line(7010, 6, 41, u"Bea", u"reunion");
    Put32(party, 2, 6);
    // The byte after the party line's name is its line type. With 1 the text is expected twice,
    // once as a chat line and once as a group notice of type 0.
    party[40] = 1;
    prottest::DispatchExact(party);
    Bytes guild = Line(7011, 2, 37, u"Ana", u"aviso");
    // A guild line keeps its type at 36, right after the name. The value 2 also raises a group
    // notice, this time of type 1.
    guild[36] = 2;
    prottest::DispatchExact(guild);
    Bytes trade = Line(7012, 7, 41, u"Ana", u"vendo");
    Put32(trade, 2, 5);
    // Trade and find lines carry the channel at 6, between serial and name, so their name starts
    // at 7 and their count moves to 41.
    trade[6] = 3;
    prottest::DispatchExact(trade);
    Bytes find = Line(7013, 7, 41, u"Ana", u"busco");
    find[6] = 4;
    Put32(find, 2, 5);
    prottest::DispatchExact(find);
    // A line longer than its event holds keeps 256 characters.
    prottest::DispatchExact(Line(7006, 6, 40, u"Ana", std::u16string(300, u'x')));

    // Ten lines are dispatched and eight are expected: Malo's say and his incoming whisper leave
    // no entry. Kinds without a channel report 255, and the guild line, which has no serial in its
    // packet, reports 0xFFFFFFFF.
    const std::vector<Heard> expected = {
        {0, L"Ana", L"hola", 5, 255},
        {6, L"Ana", L"EH", 5, 255},
        {5, L"Malo", L"te escribo", 1, 255},
        {4, L"Bea", L"reunion", 6, 255},
        {3, L"Ana", L"aviso", 0xFFFFFFFF, 255},
        {1, L"Ana", L"vendo", 5, 3},
        {2, L"Ana", L"busco", 5, 4},
        {0, L"Ana", std::wstring(256, L'x'), 0, 255},
    };
    ASSERT_EQ(heard.size(), expected.size());
    // The loop stops before the last entry, the 300-unit line, which is compared by its text alone
    // below.
    for (std::size_t i = 0; i + 1 < expected.size(); ++i)
        EXPECT_EQ(heard[i], expected[i]) << i;
    EXPECT_EQ(heard.back().text, expected.back().text);
    EXPECT_EQ(notices, (std::vector<std::pair<int, std::wstring>>{{0, L"reunion"}, {1, L"aviso"}}));

    // A whisper nobody took names its receiver in the player's message.
    std::vector<std::pair<std::string, std::wstring>> told;
    sltest::Recorder messages({&g_EventFormatSysMsg});
    messages.onMessage = [&](RWS::CMsg& msg) {
        const auto& m = *static_cast<const SQelEventFormatSysMsg*>(msg.pData);
        // The guard turns a message without arguments into an empty name, so such a message shows
        // up as a failed comparison instead of a read past the end.
        told.emplace_back(m.strMsg, m.args.empty() ? L"" : m.args[0].strText);
    };
    Bytes missed = prottest::Body(7009, 36);
    PutText(missed, 2, u"Nadie");
    // The packet is the opcode and a 17-unit name field, 2 + 34 = 36 bytes. The answer reaches the
    // player as a formatted system message whose first argument is the receiver.
    prottest::DispatchExact(missed);
    EXPECT_EQ(told,
              (std::vector<std::pair<std::string, std::wstring>>{{"DST_CHAT_FAIL_TO_WHISPER_NO_TARGET", L"Nadie"}}));
}

TEST_F(ChatPacketTest, TheTournamentNoticeShowsItsTextUpToABrokenPairAndRenamesKeepBothNames)
{
    std::vector<std::pair<int, std::wstring>> screen;
    std::vector<std::tuple<int, std::uint32_t, std::wstring>> tournament;
    std::vector<std::tuple<std::uint32_t, std::wstring, std::wstring>> renamed;
    sltest::Recorder notices({&g_EventNotify, &g_EventTolvarNoticeNfy, &g_EventChangeCharName});
    notices.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventNotify) {
            const auto& n = *static_cast<const SVyrEventNotify*>(msg.pData);
            screen.emplace_back(n.iType, n.pwcText);
        } else if (msg.Id == g_EventTolvarNoticeNfy) {
            const auto& n = *static_cast<const SVyrEventTolvarNoticeNfy*>(msg.pData);
            // An indexed notice has no text pointer, and building a wstring from null is
            // undefined, so a marker stands in its place.
            tournament.emplace_back(n.byNoticeType, n.uiTextTblidx, n.pwcText ? n.pwcText : L"(none)");
        } else {
            const auto& n = *static_cast<const SQelEventChangeCharName*>(msg.pData);
            renamed.emplace_back(n.uiCharID, n.awchNewName, n.awchOldName);
        }
    };
    Bytes byIndex = prottest::Body(7061, 7);
    // A notice of type 0 has a 32-bit text index at 3, giving 7 bytes in all. Types 1 and 2 use
    // that same byte 3 as a count of units, with the text from 4.
    Put32(byIndex, 3, 1234);
    prottest::DispatchExact(byIndex);
    // "Ya" and a pair for U+1F600, then a lone low half: the screen stops there.
    const std::u16string text = u"Ya\xD83D\xDE00!\xDC00tras";
    Bytes spoken = prottest::Body(7061, 4 + 2 * text.size());
    spoken[2] = 1;
    // The count is in UTF-16 units, not characters: "Ya" is 2, the pair 2, the exclamation mark 1,
    // the lone half 1 and "tras" 4, so 10 units and a packet of 24 bytes.
    spoken[3] = static_cast<std::uint8_t>(text.size());
    PutText(spoken, 4, text);
    prottest::DispatchExact(spoken);
    Bytes written = prottest::Body(7061, 4 + 2 * 4);
    written[2] = 2;
    written[3] = 4;
    PutText(written, 4, u"Gana");
    prottest::DispatchExact(written);
    // Three notices were dispatched but only type 1 goes to the screen; each of the three also
    // raises the tournament event.
    ASSERT_EQ(screen.size(), 1u);
    EXPECT_EQ(screen[0], std::make_pair(2, std::wstring(L"Ya\U0001F600!")));
    ASSERT_EQ(tournament.size(), 3u);
    EXPECT_EQ(std::get<0>(tournament[0]), 0);
    EXPECT_EQ(std::get<1>(tournament[0]), 1234u);
    EXPECT_EQ(std::get<2>(tournament[0]), L"(none)");
    EXPECT_EQ(std::get<0>(tournament[1]), 1);
    EXPECT_EQ(std::get<0>(tournament[2]), 2);
    EXPECT_EQ(std::get<2>(tournament[2]), L"Gana");

    Bytes rename = prottest::Body(7090, 74);
    // The layout is the id at 2, the old name at 6 and the new name at 40, each name 34 bytes,
    // which ends at 74. The event is recorded with the new name first, so the expected tuple
    // reverses the packet's order.
    Put32(rename, 2, 77);
    PutText(rename, 6, u"Viejo");
    PutText(rename, 40, u"Nuevo");
    prottest::DispatchExact(rename);
    // The same packet one byte short, 73 bytes instead of 74, must raise no event, so the count
    // below stays at one.
    prottest::DispatchExact(Bytes(rename.begin(), rename.end() - 1));
    ASSERT_EQ(renamed.size(), 1u) << "a cut notice is refused";
    EXPECT_EQ(renamed[0], std::make_tuple(77u, std::wstring(L"Nuevo"), std::wstring(L"Viejo")));
}

TEST_F(ChatPacketTest, ChatRequestsCarryAtMost256UnitsAndWaitForTheirReplies)
{
    prottest::CapturingSender sender;
    CChatPacketGenerator chat(&sender);
    CQelPacketLockManager locks;
    // The local lock manager ends with this test, so the former pointer is kept to be restored on
    // the last line.
    CQelPacketLockManager* kept = g_pPacketLocker;
    g_pPacketLocker = &locks;
    // Reads a little-endian unit; the shift binds tighter than the or. The at calls throw on a
    // packet that is too short instead of reading past its end.
    auto u16 = [](const Bytes& b, std::size_t at) { return b.at(at) | b.at(at + 1) << 8; };

    const std::wstring longLine(300, L'a');
    std::wstring pairAtTheEnd(255, L'b');
    // One wide character that becomes two UTF-16 units, so the line is 255 + 2 = 257 units. A cut
    // at 256 would split the pair; the whole pair is dropped and 255 units remain.
    pairAtTheEnd += L'\U0001F600';
    // The requests are sent while this table is being initialised. Braced initialisers run from
    // left to right, so entry i belongs to sender.sent[i], and reordering the rows reorders the
    // packets that the checks below look up by number.
    const struct {
        ESendResult sent;
        std::size_t size;
        int count, countAt;
    } lines[] = {{chat.SendChatMsgSay(longLine.c_str()), 516, 256, 2},
                 {chat.SendChatMsgShout(pairAtTheEnd.c_str()), 4 + 2 * 255, 255, 2},
                 {chat.SendChatMsgSay(L""), 4, 0, 2},
                 {chat.SendChatMsgParty(1, L""), 5, 0, 3},
                 {chat.SendChatMsgWhisper(L"", L"UnNombreDeVeinteLetr"), 38, 0, 36},
                 {chat.SendChatMsgTrade(L"vendo"), 14, 5, 2}};
    ASSERT_EQ(sender.sent.size(), std::size(lines));
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        EXPECT_EQ(lines[i].sent, ESendResult::Sent) << i;
        EXPECT_EQ(sender.sent[i].size(), lines[i].size) << i;
        EXPECT_EQ(u16(sender.sent[i], lines[i].countAt), lines[i].count) << i;
    }
    EXPECT_EQ(u16(sender.sent[0], 0), 6002);
    EXPECT_EQ(sender.sent[3][2], 1) << "the party notice's line type";
    // The receiver's first 16 units, then a 0 unit.
    EXPECT_EQ(u16(sender.sent[4], 2 + 2 * 15), 'e');
    // The receiver's name has 20 units. Units 0 to 15 are kept, the last being the e at offset 32,
    // and the terminator at 34 fills the 17th place just before the count at 36.
    EXPECT_EQ(u16(sender.sent[4], 2 + 2 * 16), 0);
    // An empty line is sent with count 0, as the table shows, but a null one is refused.
    EXPECT_NE(chat.SendChatMsgSay(nullptr), ESendResult::Sent);

    // A guild notice of 300 characters keeps 256 units and the caller's length.
    sender.sent.clear();
    EXPECT_EQ(chat.SendGuild_Notice_Req(300, longLine.c_str()), ESendResult::Sent);
    ASSERT_EQ(sender.sent.size(), 1u);
    // The text field has a fixed width of 257 units: 2 + 2 + 514 = 518 bytes. The count before it
    // is still 300, so it does not tell how many units the field holds.
    EXPECT_EQ(sender.sent[0].size(), 518u);
    EXPECT_EQ(u16(sender.sent[0], 2), 300);
    EXPECT_EQ(u16(sender.sent[0], 4 + 2 * 255), 'a');
    EXPECT_EQ(u16(sender.sent[0], 4 + 2 * 256), 0);
    // Releases the notice's reply lock so that the next locked request is not held back by it.
    locks.Unlock(7057);
    // A dojo notice of 100 characters sends 64 units and says so; one of 257 is not sent.
    EXPECT_EQ(chat.SendDojo_NoticeChangeReq(100, std::wstring(100, L'c').c_str()), ESendResult::Sent);
    // The field is 65 units wide, 2 + 2 + 130 = 134 bytes. Unlike the guild notice, the count is
    // lowered to the 64 units that were kept.
    EXPECT_EQ(sender.sent[1].size(), 134u);
    EXPECT_EQ(u16(sender.sent[1], 2), 64);
    EXPECT_EQ(u16(sender.sent[1], 4 + 2 * 63), 'c');
    EXPECT_EQ(u16(sender.sent[1], 4 + 2 * 64), 0);
    locks.Unlock(7084);
    // The lock was released just above, so this refusal comes from the length and not from a
    // pending reply.
    EXPECT_NE(chat.SendDojo_NoticeChangeReq(257, std::wstring(257, L'c').c_str()), ESendResult::Sent);

    // A second friend request waits for the first one's reply, as every locked chat request does.
    sender.sent.clear();
    EXPECT_EQ(chat.SendFriend_Add_Req(L"Ana"), ESendResult::Sent);
    EXPECT_NE(chat.SendFriend_Add_Req(L"Bea"), ESendResult::Sent);
    // This request waits for a different reply, 7063, and is still refused while the friend
    // request is open: the lock holds back more than repeats of the same request.
    EXPECT_NE(chat.SendTolvarTournamentIndividualInfoReq(1, 0xFFFF), ESendResult::Sent);
    locks.Unlock(7043);
    EXPECT_EQ(chat.SendFriend_Del_Req(9, nullptr), ESendResult::Sent) << "a null name goes empty";
    locks.Unlock(7044);
    EXPECT_EQ(chat.SendTolvarTournamentIndividualInfoReq(1, 0xFFFF), ESendResult::Sent);
    // Five calls were made, but the two refused ones never reach the sender, so the indexes below
    // count accepted requests only: add, remove and tournament match.
    ASSERT_EQ(sender.sent.size(), 3u);
    EXPECT_EQ(sender.sent[0].size(), 36u);
    EXPECT_EQ(u16(sender.sent[0], 2), 'A');
    EXPECT_EQ(sender.sent[1].size(), 40u);
    EXPECT_EQ(sender.sent[1][2], 9);
    EXPECT_EQ(u16(sender.sent[1], 6), 0);
    EXPECT_EQ(sender.sent[2].size(), 6u);
    EXPECT_EQ(u16(sender.sent[2], 4), 0xFFFF);
    // The last request's reply has not come, so its lock must still be held.
    EXPECT_TRUE(locks.IsLock(7063));
    g_pPacketLocker = kept;
}

// The guild, friend, rank, tournament, petition and dojo requests of the chat
// server: each one's opcode, size and fields in the server's order.
TEST_F(ChatPacketTest, TheChatServersRequestsCarryTheirFields)
{
    using G = CChatPacketGenerator;
    using prottest::Fields;
    // Four different bytes, so a swapped or shortened id shows in the comparison. It has to stay
    // constexpr, since the lambdas use it without capturing it.
    constexpr std::uint32_t kId = 0x01020304;
    // Each row holds the call as a function, so that it runs later on a generator of its own. The
    // second argument of Text is the field's width in units: "hola" in 4 is sent bare, while a
    // name in 17 is padded. The petition is thus 2 + 34 + 514 + 4 + 4 = 558 bytes, and the rank
    // page's -1 goes out as the byte 0xFF.
    const struct {
        const char* name;
        std::function<ESendResult(G&)> send;
        Bytes bytes;
    } cases[] = {
        {"guild line, no terminator", [](G& g) { return g.SendChatMsgGuild(2, L"hola"); },
         Fields(6006).U8(2).U16(4).Text(u"hola", 4)},
        {"find party line", [](G& g) { return g.SendChatMsgFindParty(L"grupo"); },
         Fields(6008).U16(5).Text(u"grupo", 5)},
        {"guild disband", [](G& g) { return g.SendGuild_Disband_Req(); }, Fields(6010)},
        {"guild answer", [](G& g) { return g.SendGuild_Response_Invitation(1); }, Fields(6012).U8(1)},
        {"guild leave", [](G& g) { return g.SendGuild_Leave_Req(); }, Fields(6013)},
        {"guild kick", [](G& g) { return g.SendGuild_Kick_Out_Req(kId); }, Fields(6014).U32(kId)},
        {"second master", [](G& g) { return g.SendGuild_Appoint_Second_Master_Req(kId); }, Fields(6015).U32(kId)},
        {"second master dismissed", [](G& g) { return g.SendGuild_DIsmiss_Second_Master_Req(kId); },
         Fields(6016).U32(kId)},
        {"new master", [](G& g) { return g.SendGuild_Change_Guild_Master_Req(kId); }, Fields(6017).U32(kId)},
        {"friend to the black list", [](G& g) { return g.SendFriend_Move_Req(kId, L"Lia"); },
         Fields(6020).U32(kId).Text(u"Lia", 17)},
        {"black list add", [](G& g) { return g.SendFriend_Black_Add_Req(L"Zed"); }, Fields(6021).Text(u"Zed", 17)},
        {"black list remove", [](G& g) { return g.SendFriend_Black_Del_Req(kId, L"Zed"); },
         Fields(6022).U32(kId).Text(u"Zed", 17)},
        {"rank page", [](G& g) { return g.SendRankBattle_Rank_List_Req(3, -1); }, Fields(6023).U32(3).U8(0xFF)},
        {"rank search", [](G& g) { return g.SendRankBattle_Rank_Find_Character_Req(0, 2, L"Kael"); },
         Fields(6024).U32(0).U8(2).Text(u"Kael", 17)},
        {"tournament list", [](G& g) { return g.SendTolvarTournamentIndividualListReq(255); }, Fields(6029).U8(255)},
        {"team list", [](G& g) { return g.SendTolvarTournamentTeamListReq(4); }, Fields(6031).U8(4)},
        {"team match", [](G& g) { return g.SendTolvarTournamentTeamInfoReq(7, 0xFFFF); },
         Fields(6032).U16(7).U16(0xFFFF)},
        {"petition chat start", [](G& g) { return g.SendPetitionChatStartRes(300, kId); },
         Fields(6033).U16(300).U32(kId)},
        {"petition chat line", [](G& g) { return g.SendPetitionChatUserSayReq(kId, L"ayuda"); },
         Fields(6034).U32(kId).U16(5).Text(u"ayuda", 257)},
        {"petition GM line answer", [](G& g) { return g.SendPetitionChatGMSayRes(1329, kId); },
         Fields(6036).U16(1329).U32(kId)},
        {"petition", [](G& g) { return g.SendPetitionUserInsertReq(L"Kael", L"atascado", 1, 2); },
         Fields(6037).Text(u"Kael", 17).Text(u"atascado", 257).U32(1).U32(2)},
        {"petition changed", [](G& g) { return g.SendPetitionModifyReq(kId, L"libre", 3, 0); },
         Fields(6038).U32(kId).Text(u"libre", 257).U32(3).U32(0)},
        {"petition rating", [](G& g) { return g.SendPetitionSatisfaction(kId, 5); },
         Fields(6039).U32(kId).Zero(4).U8(5)},
        {"dojo seed", [](G& g) { return g.SendDojo_TolvarSeedAddReq(L"Rasca"); }, Fields(6041).Text(u"Rasca", 17)},
    };
    for (const auto& c : cases) {
        // A new sender for each row keeps index 0 the packet of that row.
        prottest::CapturingSender sender;
        G chat(&sender);
        EXPECT_EQ(c.send(chat), ESendResult::Sent) << c.name;
        ASSERT_EQ(sender.sent.size(), 1u) << c.name;
        // Compares the whole packet, so a wrong opcode, size, field order or padding byte fails
        // alike. The case name tells which row it was.
        EXPECT_EQ(sender.sent[0], c.bytes) << c.name;
    }
}

// The guild requests of the chat server take their reply's lock before they
// leave: a second one waits for the reply, and the community group it holds
// keeps the others waiting too.
TEST_F(ChatPacketTest, TheGuildRequestsLockTheirReplyBeforeTheyLeave)
{
    using G = CChatPacketGenerator;
    constexpr std::uint32_t kId = 0x01020304;
    // reply is the opcode whose lock the request must take; Unlock is later called with that same
    // number.
    const struct {
        const char* name;
        std::function<ESendResult(G&)> send;
        int reply;
    } cases[] = {
        {"guild disband", [](G& g) { return g.SendGuild_Disband_Req(); }, 7017},
        {"guild answer", [](G& g) { return g.SendGuild_Response_Invitation(0); }, 7023},
        {"guild leave", [](G& g) { return g.SendGuild_Leave_Req(); }, 7027},
        {"guild kick", [](G& g) { return g.SendGuild_Kick_Out_Req(kId); }, 7029},
        {"second master", [](G& g) { return g.SendGuild_Appoint_Second_Master_Req(kId); }, 7031},
        {"second master dismissed", [](G& g) { return g.SendGuild_DIsmiss_Second_Master_Req(kId); }, 7033},
        {"new master", [](G& g) { return g.SendGuild_Change_Guild_Master_Req(kId); }, 7035},
    };
    CQelPacketLockManager* kept = g_pPacketLocker;
    for (const auto& c : cases) {
        // A new lock manager for each row, so a lock left by one request cannot refuse the next.
        // The global is pointed at it before anything is sent.
        CQelPacketLockManager locks;
        g_pPacketLocker = &locks;
        // Looks at the lock from inside the send. A check made after the request returns could not
        // tell a lock taken before the packet left from one taken after it.
        struct WatchingSender : prottest::CapturingSender {
            CQelPacketLockManager* locks = nullptr;
            int reply = 0;
            std::vector<bool> lockedAtSend;
            bool SendPacket(int size, void* data) override
            {
                lockedAtSend.push_back(locks->IsLock(reply) != 0);
                return CapturingSender::SendPacket(size, data);
            }
        } sender;
        sender.locks = &locks;
        sender.reply = c.reply;
        G chat(&sender);
        EXPECT_EQ(c.send(chat), ESendResult::Sent) << c.name;
        ASSERT_EQ(sender.lockedAtSend.size(), 1u) << c.name;
        EXPECT_TRUE(sender.lockedAtSend[0]) << c.name << ": the lock is taken before the send";
        EXPECT_TRUE(locks.IsLockType(32)) << c.name;
        EXPECT_NE(c.send(chat), ESendResult::Sent) << c.name;
        // A friend request has its own reply, 7043, yet is refused here because it shares the
        // group held by the guild request.
        EXPECT_NE(chat.SendFriend_Add_Req(L"Ana"), ESendResult::Sent) << c.name << ": the community group is held";
        EXPECT_EQ(sender.sent.size(), 1u) << c.name;
        locks.Unlock(c.reply);
        // The first reply has released both the request and its group; this second accepted send
        // takes the lock again, and the row's lock manager then goes out of scope.
        EXPECT_EQ(c.send(chat), ESendResult::Sent) << c.name << " after its reply";
        EXPECT_EQ(sender.sent.size(), 2u) << c.name;
    }
    g_pPacketLocker = kept;
}

// Every locked request of the chat server besides the guild's: the reply's
// lock is taken before it leaves and a second one waits for the reply; the
// petition's two requests send nothing for a missing or empty text.
TEST_F(ChatPacketTest, TheLockedChatRequestsWaitForTheirReplies)
{
    using G = CChatPacketGenerator;
    constexpr std::uint32_t kId = 0x01020304;
    // Same scheme as the guild table, with the requests for friends, ranks, notices, tournaments,
    // petitions and the dojo. The arguments are valid ones, so a refusal in the loop can only be
    // put down to the lock.
    const struct {
        const char* name;
        std::function<ESendResult(G&)> send;
        int reply;
    } cases[] = {
        {"friend add", [](G& g) { return g.SendFriend_Add_Req(L"Ana"); }, 7043},
        {"friend remove", [](G& g) { return g.SendFriend_Del_Req(kId, L"Ana"); }, 7044},
        {"friend to the black list", [](G& g) { return g.SendFriend_Move_Req(kId, L"Ana"); }, 7045},
        {"black list add", [](G& g) { return g.SendFriend_Black_Add_Req(L"Zed"); }, 7047},
        {"black list remove", [](G& g) { return g.SendFriend_Black_Del_Req(kId, L"Zed"); }, 7048},
        {"rank page", [](G& g) { return g.SendRankBattle_Rank_List_Req(0, 0); }, 7051},
        {"rank search", [](G& g) { return g.SendRankBattle_Rank_Find_Character_Req(0, 0, L"Kael"); }, 7052},
        {"guild notice", [](G& g) { return g.SendGuild_Notice_Req(4, L"hola"); }, 7057},
        {"tournament list", [](G& g) { return g.SendTolvarTournamentIndividualListReq(0); }, 7062},
        {"tournament match", [](G& g) { return g.SendTolvarTournamentIndividualInfoReq(1, 2); }, 7063},
        {"team list", [](G& g) { return g.SendTolvarTournamentTeamListReq(0); }, 7064},
        {"team match", [](G& g) { return g.SendTolvarTournamentTeamInfoReq(1, 2); }, 7065},
        {"petition", [](G& g) { return g.SendPetitionUserInsertReq(L"Kael", L"atascado", 1, 2); }, 7070},
        {"petition changed", [](G& g) { return g.SendPetitionModifyReq(kId, L"libre", 3, 0); }, 7071},
        {"dojo seed", [](G& g) { return g.SendDojo_TolvarSeedAddReq(L"Rasca"); }, 7080},
        {"dojo notice", [](G& g) { return g.SendDojo_NoticeChangeReq(5, L"aviso"); }, 7084},
    };
    CQelPacketLockManager* kept = g_pPacketLocker;
    for (const auto& c : cases) {
        CQelPacketLockManager locks;
        g_pPacketLocker = &locks;
        struct WatchingSender : prottest::CapturingSender {
            CQelPacketLockManager* locks = nullptr;
            int reply = 0;
            std::vector<bool> lockedAtSend;
            bool SendPacket(int size, void* data) override
            {
                lockedAtSend.push_back(locks->IsLock(reply) != 0);
                return CapturingSender::SendPacket(size, data);
            }
        } sender;
        sender.locks = &locks;
        sender.reply = c.reply;
        G chat(&sender);
        EXPECT_EQ(c.send(chat), ESendResult::Sent) << c.name;
        ASSERT_EQ(sender.lockedAtSend.size(), 1u) << c.name;
        EXPECT_TRUE(sender.lockedAtSend[0]) << c.name << ": the lock is taken before the send";
        // The refused repeat must also leave the sender untouched, which the count of one packet
        // below confirms.
        EXPECT_NE(c.send(chat), ESendResult::Sent) << c.name << ": held";
        EXPECT_EQ(sender.sent.size(), 1u) << c.name;
        locks.Unlock(c.reply);
        EXPECT_EQ(c.send(chat), ESendResult::Sent) << c.name << " after its reply";
        EXPECT_EQ(sender.sent.size(), 2u) << c.name;
    }
    // A fresh lock manager, so the refusals below cannot come from a lock that the loop left held.
    CQelPacketLockManager locks;
    g_pPacketLocker = &locks;
    prottest::CapturingSender sender;
    G chat(&sender);
    EXPECT_NE(chat.SendPetitionUserInsertReq(L"Kael", nullptr, 1, 2), ESendResult::Sent);
    EXPECT_NE(chat.SendPetitionUserInsertReq(nullptr, L"atascado", 1, 2), ESendResult::Sent);
    EXPECT_NE(chat.SendPetitionUserInsertReq(L"Kael", L"", 1, 2), ESendResult::Sent);
    EXPECT_NE(chat.SendPetitionModifyReq(kId, nullptr, 1, 2), ESendResult::Sent);
    EXPECT_NE(chat.SendPetitionModifyReq(kId, L"", 1, 2), ESendResult::Sent);
    EXPECT_TRUE(sender.sent.empty());
    // A refused petition gets no reply, so a lock taken for it would have nothing to release it
    // and would hold back the rest of the group.
    EXPECT_FALSE(locks.IsLockType(32)) << "a petition not sent holds nothing";
    g_pPacketLocker = kept;
}

// The friend replies keep the avatar's friend and black lists and tell every
// change: the list message sorts its entries by flag, a moved friend is
// blocked under its old name, a log-in is told apart from the first news, and
// a failed reply changes nothing.
TEST_F(ChatPacketTest, FriendRepliesKeepTheListsAndTellEachChange)
{
    ASSERT_TRUE(avatar->IsContentsCreated());
    CQelSLFriendList& friends = *avatar->GetFriendList();
    CQelSLBlackList& blocked = *avatar->GetBlackList();
    // Collects the notify type and the target id in order of arrival. The type is mostly the
    // opcode of the reply that caused it, and the full sequence is checked once at the end.
    std::vector<std::pair<int, std::uint32_t>> told;
    sltest::Recorder notices({&g_EventFriendInfoNotify});
    notices.onMessage = [&](RWS::CMsg& msg) {
        const auto& n = *static_cast<const SQelEventFriendInfoNotify*>(msg.pData);
        told.emplace_back(n.nNotifyType, n.targetID);
    };
    // An entry is 44 bytes after a 3-byte head: the flag at 0, the id at 4 and a 34-byte name at
    // 8. Entry 1 therefore starts at 3 + 44 = 47.
    auto entry = [](Bytes& list, std::size_t i, std::uint8_t flag, std::uint32_t id, const std::u16string& name) {
        const std::size_t at = 3 + 44 * i;
        list[at] = flag;
        std::memcpy(list.data() + at + 4, &id, 4);
        std::memcpy(list.data() + at + 8, name.data(), 2 * name.size());
    };
    // Flags 0, 1, 2, 3 and 0: friends, blocked, friends, neither, friends. A name of 20 units keeps 16.
    Bytes list = prottest::Body(7046, 3 + 44 * 5);
    list[2] = 5;
    entry(list, 0, 0, 1, u"Ana");
    entry(list, 1, 1, 2, u"Cid");
    // This name is 40 bytes from offset 8 and runs 4 bytes into the next entry. The entries must
    // be filled in index order, so that entry 3 writes its own flag over the spill.
    entry(list, 2, 2, 3, u"UnNombreDeVeinteLetr");
    entry(list, 3, 3, 4, u"Eva");
    entry(list, 4, 0, 5, u"Mi\xD800");
    prottest::DispatchExact(list);
    // Entries 1, 3 and 5 are friends. Entry 2 goes to the black list and entry 4, with flag 3, to
    // neither.
    EXPECT_EQ(friends.GetMemberCount(), 3u);
    ASSERT_NE(friends.GetFriend(5), nullptr);
    EXPECT_EQ(std::wstring(friends.GetFriend(5)->wszMemberName), L"Mi") << "a lone high half ends the name";
    EXPECT_NE(friends.GetFriend(1), nullptr);
    ASSERT_NE(friends.GetFriend(3), nullptr);
    EXPECT_EQ(std::wstring(friends.GetFriend(3)->wszMemberName), L"UnNombreDeVeinte");
    EXPECT_TRUE(blocked.IsMember(2));
    EXPECT_FALSE(blocked.IsMember(4));

    // Ana's first news, then her log-in, then she goes offline.
    Bytes info = prottest::Body(7049, 19);
    Put32(info, 2, 1);
    info[12] = 30; // level
    info[18] = 1;
    prottest::DispatchExact(info);
    // The same news again with byte 18 cleared. The two dispatches together are told as 7049 twice
    // and then once as type 0, which is the log-in.
    info[18] = 0;
    prottest::DispatchExact(info);
    EXPECT_EQ(friends.GetFriend(1)->byLevel, 30);
    EXPECT_EQ(friends.GetFriend(1)->bOnline, 1u);
    Bytes change = prottest::Body(7050, 11);
    Put32(change, 2, 1);
    // Kind 1 at offset 6 takes the friend offline; the kind 5 sent next leaves that state alone.
    change[6] = 1;
    prottest::DispatchExact(change);
    change[6] = 5; // a kind that changes nothing is still told
    prottest::DispatchExact(change);
    EXPECT_EQ(friends.GetFriend(1)->bOnline, 0u);

    // Ana moves to the black list under her own name, whatever the reply says.
    Bytes move = prottest::Body(7045, 42);
    // The result is at 2, the id at 4 and the name at 8. 300 is the accepted result; the add below
    // shows a refusal with 1301.
    Put16(move, 2, 300);
    Put32(move, 4, 1);
    PutText(move, 8, u"Otra");
    prottest::DispatchExact(move);
    EXPECT_EQ(friends.GetFriend(1), nullptr);
    ASSERT_TRUE(blocked.IsMember(1));
    EXPECT_EQ(std::wstring(blocked.GetMemberbyKey(1)->wszMemberName), L"Ana");

    // A refused add changes nothing; an accepted one adds and is told once.
    Bytes add = prottest::Body(7043, 42);
    Put16(add, 2, 1301);
    PutText(add, 4, u"Leo");
    Put32(add, 38, 7);
    prottest::DispatchExact(add);
    EXPECT_EQ(friends.GetFriend(7), nullptr);
    Put16(add, 2, 300);
    prottest::DispatchExact(add);
    // The repeat finds friend 7 already on the list and is not told, so the sequence below has a
    // single 7043 entry.
    prottest::DispatchExact(add);
    EXPECT_NE(friends.GetFriend(7), nullptr);
    // A friend's new name reaches the list through the avatar.
    Bytes rename = prottest::Body(7090, 74);
    // Id 3 is the friend with the shortened name. The packet's old name at 6 is left unset, since
    // the friend is found by id.
    Put32(rename, 2, 3);
    PutText(rename, 40, u"Nuevo");
    prottest::DispatchExact(rename);
    EXPECT_EQ(std::wstring(friends.GetFriend(3)->wszMemberName), L"Nuevo");
    // The list as a whole is told with id 0. The refused add and the repeated one have no entry,
    // and the rename closes the sequence as a 7050 for friend 3, the same type as a change notice.
    EXPECT_EQ(told,
              (std::vector<std::pair<int, std::uint32_t>>{
                  {7046, 0}, {7049, 1}, {7049, 1}, {0, 1}, {7050, 1}, {7050, 1}, {7045, 1}, {7043, 7}, {7050, 3}}));
}

} // namespace
