// The servers' notices fed as bytes through the registered handlers: each
// kind shows as its chat line, notice, emergency balloon or nothing; the
// text ends where its length, a 0 unit or a broken pair says and keeps 256
// characters; a disconnect's reason holds back the boxes that would follow;
// a result's text shows by its kind, the direction arrow keeps its place only
// in mode 1, and a mini narration raises its record's balloons.
#include "VyrClient/Client/Main/base/events/VyrChatEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventId.h"
#include "VyrClient/Client/Main/base/events/VyrNoticeEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrNoticeEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/logic/CVyrEventHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/game/VyrNoticeText.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrShared/VyrWire/VyrChatOpcodes.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrShared/VyrWire/packets/VyrGamePackets.h"
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"
#include "VyrClient/Lib/QelSimulation/core/QelResultCode.h"
#include "tools/tables/TableSchema.h"
#include "tools/tables/TableWriter.h"

#include <map>

#include <string>
#include <vector>

namespace noticepacket_test {

using vyr::netpeer::Bytes;

// The length is passed apart from the text, so a caller could announce more or fewer units than it
// sends. Each unit is written low byte first: "H" becomes 48 00.
Bytes NoticeBody(std::uint8_t kind, const std::u16string& text, std::uint16_t length)
{
    sGU_SYSTEM_DISPLAY_TEXT p;
    p.byDisplayType = kind;
    p.wMessageLengthInUnicode = length;
    std::vector<std::uint8_t> bytes;
    for (const char16_t u : text) {
        bytes.push_back(static_cast<std::uint8_t>(u & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(u >> 8));
    }
    p.awchMessage.Set(bytes);
    const CQelBodyWriter body = p.Body();
    return {body.Bytes().begin(), body.Bytes().end()};
}

// Turns the events that notices raise into short strings such as "notice 1 Hola", kept in the
// order they came. A test can then state what must show, and in which order, as a plain list.
class NoticePacketTest : public invtest::InventoryFixture
{
protected:
    // Narration 1020 (two balloons of 5 s, the second's bytes all 255),
    // 1021 switched off; quest texts 1030 and 1031.
    void WriteMoreTables(const std::filesystem::path& data) override
    {
        using vyr_tables::CTableWriter;
        // The first list names the 20 columns and the rows follow in the same order: four general
        // values, then eight for each of the two balloons. Dialog_1 and Dialog_2 hold the ids of
        // quest texts. The 0 in the second column is what switches 1021 off.
        const vyr_tables::TableData narrations{
            {"Tblidx",
             "Type",
             "Number",
             "Time",
             "UIShowHideDirection_1",
             "OwnerType_1",
             "Owner_1",
             "Condition_1",
             "Direction_1",
             "Dialog_1",
             "UiType_1",
             "UIDirection_1",
             "UIShowHideDirection_2",
             "OwnerType_2",
             "Owner_2",
             "Condition_2",
             "Direction_2",
             "Dialog_2",
             "UiType_2",
             "UIDirection_2"},
            {{"1020", "1", "2",   "5",   "1",    "2",   "7000", "3",    "4",   "1030",
              "5",    "6", "255", "255", "7001", "255", "255",  "1031", "255", "255"},
             {"1021", "0", "1", "5", "1", "2", "7000", "3", "4", "1030",
              "5",    "6", "1", "1", "1", "1", "1",    "1", "1", "1"}}};
        ASSERT_TRUE(CTableWriter::WriteAllForms((data / "table_quest_narration_data").string(),
                                                *vyr_tables::FindTableSchema("CQuestNarrationTable"), narrations,
                                                invtest::kTableKey));
        // These ids must match the dialog columns above, or the balloons would have no text to
        // show.
        ASSERT_TRUE(
            CTableWriter::WriteFile((data / "table_quest_text_data.rdf").string(),
                                    CTableWriter::QuestTextToBinary({{1030, "Mira al norte"}, {1031, "Corre"}})));
    }
    void SetUp() override
    {
        InventoryFixture::SetUp();
        MakeAvatar();
        clientRegistry.Create();
        RegisterPacketHandler();
        // Made after the avatar and the handlers, so nothing raised while they are set up gets
        // into seen.
        recorder = std::make_unique<sltest::Recorder>(
            std::vector<RWS::CEventId*>{&g_EventSayMessage, &g_EventNotify, &g_EventBroadMsgBegNfy, &g_EventSysMsg});
        // Each event carries a different struct in pData, so the Id has to be checked before the
        // cast.
        recorder->onMessage = [this](RWS::CMsg& msg) {
            if (msg.Id == g_EventSayMessage)
                seen.push_back(L"chat " + std::wstring(static_cast<const SVyrEventSayMessage*>(msg.pData)->pwcMessage));
            else if (msg.Id == g_EventNotify) {
                const auto* n = static_cast<const SVyrEventNotify*>(msg.pData);
                seen.push_back(L"notice " + std::to_wstring(n->iType) + L" " + n->pwcText);
            } else if (msg.Id == g_EventBroadMsgBegNfy) {
                const auto* b = static_cast<const SQelEventBroadMsgBegNfy*>(msg.pData);
                // Notes the first balloon's speech alone, which is enough for an emergency text.
                // An empty list is tested for first, because front() on it is undefined.
                seen.push_back(L"emergency " + std::to_wstring(b->byMsgType) + L" " +
                               (b->defMsgDataList.empty() ? std::wstring() : b->defMsgDataList.front().wstrSpeech));
            } else if (msg.Id == g_EventSysMsg) {
                const std::string key = static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg;
                // Widens the key byte by byte, which is right for keys in ASCII.
                seen.push_back(L"alarm " + std::wstring(key.begin(), key.end()));
            }
        };
    }
    // The recorder goes first, since its lambda writes to seen, a member declared after it and
    // therefore destroyed before it.
    void TearDown() override
    {
        recorder.reset();
        UnRegisterPacketHandler();
        clientRegistry.Destroy();
        InventoryFixture::TearDown();
    }
    CVyrEventHandler clientRegistry;
    std::unique_ptr<sltest::Recorder> recorder;
    std::vector<std::wstring> seen;
};

} // namespace noticepacket_test

using namespace noticepacket_test;

// Calls Vyr_NoticeText directly on bytes, without handlers or a simulation, to pin the rules on
// length that the packet tests build on.
TEST(NoticeText, EndsAtItsLengthAZeroUnitOrABrokenPairAndKeeps256Characters)
{
    const auto units = [](const std::u16string& text) {
        std::vector<std::uint8_t> bytes;
        for (const char16_t u : text) {
            bytes.push_back(static_cast<std::uint8_t>(u & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>(u >> 8));
        }
        return bytes;
    };
    const std::u16string pair = {0xD83D, 0xDE00};
    struct Row {
        const char* what;
        std::u16string text;
        // Counted in UTF-16 units as the server announces them; the next field counts the
        // characters that come out. The whole-pair row has 4 units and 3 characters.
        std::uint16_t length;
        std::size_t characters;
    };
    // The text ends at whichever limit comes first. Of 50 units with a zero at index 10, 10 are
    // kept; 40 announced with 3 sent gives 3; a low half without its high half ends the text, so
    // "b" after it is lost and 1 is left.
    const Row rows[] = {
        {"300 units: the first 256", std::u16string(300, u'a'), 300, 256},
        {"a 0 unit at 10 of 50", std::u16string(10, u'b') + u'\0' + std::u16string(39, u'c'), 50, 10},
        {"a length of 0", u"abc", 0, 0},
        {"a length past the bytes", u"abc", 40, 3},
        {"a lone high half at the end", u"ab" + std::u16string(1, char16_t(0xD83D)), 3, 2},
        {"a lone low half", u"a" + std::u16string(1, char16_t(0xDE00)) + u"b", 3, 1},
        {"a whole pair is one character", u"a" + pair + u"b", 4, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::vector<std::uint8_t> bytes = units(row.text);
        EXPECT_EQ(Vyr_NoticeText(bytes, row.length).size(), row.characters);
    }
    // The size alone would not show a wrongly joined pair, so the value is checked too: 0x10000 +
    // (0x3D << 10) + 0x200 = 0x1F600. The announced 3 units are the "a" and both halves.
    const std::vector<std::uint8_t> bytes = units(u"a" + pair);
    EXPECT_EQ(Vyr_NoticeText(bytes, 3)[1], static_cast<wchar_t>(0x1F600));
}

TEST_F(NoticePacketTest, EachKindShowsAsItsFormOrNothing)
{
    struct Row {
        std::uint8_t kind;
        std::vector<std::wstring> shown;
    };
    // The kind is not the notice's type: kinds 4, 5 and 6 come out as types 0, 4 and 3. Kind 2
    // raises the notice first and the chat line second, and the comparison holds it to that order.
    const Row rows[] = {
        {0, {L"chat Hola"}},
        {1, {L"notice 1 Hola"}},
        {2, {L"notice 1 Hola", L"chat Hola"}},
        {3, {L"emergency 1 Hola"}},
        {4, {L"notice 0 Hola"}},
        {5, {L"notice 4 Hola"}},
        {6, {L"notice 3 Hola"}},
        {7, {}},
        {9, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.kind));
        // One fixture serves all the rows, so what the last one showed has to be cleared.
        seen.clear();
        prottest::DispatchExact(NoticeBody(row.kind, u"Hola", 4));
        EXPECT_EQ(seen, row.shown);
    }
    seen.clear();
    // Builds the game server's body and overwrites its first two bytes, the opcode, low byte
    // first. The rest is left alone, which holds because both servers send the same layout.
    Bytes chat = NoticeBody(1, u"Chat", 4);
    chat[0] = static_cast<std::uint8_t>(TU_SYSTEM_DISPLAY_TEXT & 0xFF);
    chat[1] = static_cast<std::uint8_t>(TU_SYSTEM_DISPLAY_TEXT >> 8);
    prottest::DispatchExact(chat);
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"notice 1 Chat"})) << "the chat server's twin";
}

// The common message shows whatever its code; a disconnect's reason shows and
// then holds the later boxes back until the client starts over.
TEST_F(NoticePacketTest, ACommonMessageAndADisconnectsReasonShowTheirAlarm)
{
    sGU_GAME_COMMON_MSG_NFY common;
    common.wResultCode = 500;
    const CQelBodyWriter c = common.Body();
    prottest::DispatchExact({c.Bytes().begin(), c.Bytes().end()});
    ASSERT_EQ(seen.size(), 1u);
    // Looks for the prefix at position 0 alone; which name follows is left open.
    EXPECT_EQ(seen[0].rfind(L"alarm ", 0), 0u) << "success's name is shown too";

    // Constructing it makes it the instance that GetInstance returns, and the ASSERT below makes
    // sure of that, since the handler's flag is read from there.
    CVyrGlobal own;
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    ASSERT_EQ(global, &own);
    EXPECT_EQ(global->m_bDisconnected, 0);
    sGU_DISCONNECTED_NFY bye;
    // A code without a name, so the alarm falls back to the key of the notice itself.
    bye.wResultCode = 9999;
    const CQelBodyWriter b = bye.Body();
    seen.clear();
    prottest::DispatchExact({b.Bytes().begin(), b.Bytes().end()});
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"alarm GU_DISCONNECTED_NFY"})) << "a code without a name";
    EXPECT_EQ(global->m_bDisconnected, 1);
    global->Reset();
    EXPECT_EQ(global->m_bDisconnected, 0) << "starting over lets the boxes through again";
}

namespace noticepacket_test {

// The result texts the client holds, by key; a key without one answers the
// display strings' placeholder.
std::map<std::string, std::wstring> g_resultTexts;

// A free function, as the dialog link takes it by address. The texts therefore lie in a map
// outside the test rather than in a capture.
std::wstring ResultText(const char* key)
{
    const auto it = g_resultTexts.find(key);
    return it != g_resultTexts.end() ? it->second : L"String not found";
}

} // namespace noticepacket_test

// A result code's text shows as its kind says: a chat line without its line
// feeds, a notice of at most 256 characters, both, the emergency balloon, or
// nothing; a code without a name shows the reply's own key's text.
TEST_F(NoticePacketTest, AResultCodesTextShowsByItsKind)
{
    // Asked with an empty fallback, so an answer that is not empty proves that 501 has a name of
    // its own.
    const std::string named = Logic_GetResultCodeString(501, "");
    ASSERT_FALSE(named.empty());
    // The text holds a backslash and an n, two characters and not a real line feed. The chat line
    // drops both and shows "UnoDos"; the notice and the balloon keep them. 503 gets no entry, so
    // it brings out the placeholder.
    g_resultTexts = {{named, L"Uno\\nDos"},
                     {"GU_SYSTEM_DISPLAY_RESULTCODE", L"Sin nombre"},
                     {Logic_GetResultCodeString(502, ""), std::wstring(300, L'x')}};
    SVyrDialogLink link;
    link.pfnServerResultText = &ResultText;
    Vyr_LinkDialogs(link);
    struct Row {
        std::uint8_t kind;
        std::uint16_t code;
        std::vector<std::wstring> shown;
    };
    // Kinds do not mean the same here as for a system text: kinds 4 to 6 show nothing, and kind 2
    // raises the chat line before the notice. The 300 characters of 502 are cut to 256 in both
    // forms.
    const Row rows[] = {
        {0, 501, {L"chat UnoDos"}},
        {1, 501, {L"notice 1 Uno\\nDos"}},
        {2, 501, {L"chat UnoDos", L"notice 1 Uno\\nDos"}},
        {3, 501, {L"emergency 1 Uno\\nDos"}},
        {4, 501, {}},
        {5, 501, {}},
        {6, 501, {}},
        {7, 501, {}},
        {9, 501, {}},
        {1, 9999, {L"notice 1 Sin nombre"}},
        {1, 502, {L"notice 1 " + std::wstring(256, L'x')}},
        {0, 502, {L"chat " + std::wstring(256, L'x')}}, // the chat record's room
        {1, 503, {L"notice 1 String not found"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.kind) + " " + std::to_string(row.code));
        seen.clear();
        // The body is the kind in one byte and the code in two, right after the opcode.
        prottest::DispatchExact(prottest::Fields(GU_SYSTEM_DISPLAY_RESULTCODE).U8(row.kind).U16(row.code));
        EXPECT_EQ(seen, row.shown);
    }
    // Takes the link back, so that later tests do not get their texts from this one's map. The
    // checks after the link are EXPECTs, so a failed row still reaches this line.
    Vyr_LinkDialogs({});
}

// Mode 1 points the arrow at the place that came; any other mode carries the
// origin whatever the bytes say.
TEST_F(NoticePacketTest, TheDirectionArrowKeepsItsPlaceOnlyInModeOne)
{
    std::vector<SQelEventDirectionNfy> arrows;
    // A recorder of its own, because the fixture's does not listen for direction notices. It is
    // declared after arrows and so stops before that list is gone.
    sltest::Recorder arrowsSeen({&g_EventDirectionNfy});
    arrowsSeen.onMessage = [&](RWS::CMsg& msg) {
        arrows.push_back(*static_cast<const SQelEventDirectionNfy*>(msg.pData));
    };
    // Gives the float's bits unchanged, as the field writer is fed whole numbers: 10.5 becomes
    // 0x41280000. Copying the bytes avoids reading a float through a pointer of another type,
    // which is undefined.
    const auto f32 = [](float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, 4);
        return bits;
    };
    struct Row {
        std::uint8_t mode;
        RwV3d sent, carried;
    };
    // The places sent in modes 0 and 2 are not the origin, so an arrow at (0, 0, 0) can only come
    // from the handler dropping them. The floats travel as bits, which is why they can be compared
    // exactly.
    const Row rows[] = {
        {1, {10.5f, 2.0f, -3.25f}, {10.5f, 2.0f, -3.25f}},
        {0, {10.5f, 2.0f, -3.25f}, {0, 0, 0}},
        {2, {-7.0f, 1.0f, 4.0f}, {0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.mode));
        arrows.clear();
        // The mode, a byte the client skips, then the three floats.
        prottest::DispatchExact(prottest::Fields(GU_DIRECTION_INDICATE_NFY)
                                    .U8(row.mode)
                                    .U8(0xAA)
                                    .U32(f32(row.sent.x))
                                    .U32(f32(row.sent.y))
                                    .U32(f32(row.sent.z)));
        // Stops the test if no arrow came, since the lines below read the first one.
        ASSERT_EQ(arrows.size(), 1u);
        EXPECT_EQ(arrows[0].iType, row.mode);
        EXPECT_EQ(arrows[0].vLoc.x, row.carried.x);
        EXPECT_EQ(arrows[0].vLoc.y, row.carried.y);
        EXPECT_EQ(arrows[0].vLoc.z, row.carried.z);
    }
}

// A mini narration raises its record's balloons as one narration, each with
// its values (255 read as 0), its quest text and the record's time; a record
// switched off or missing raises nothing.
TEST_F(NoticePacketTest, AMiniNarrationRaisesItsRecordsBalloons)
{
    std::vector<SQelEventBroadMsgBegNfy> narrations;
    sltest::Recorder balloons({&g_EventBroadMsgBegNfy});
    balloons.onMessage = [&](RWS::CMsg& msg) {
        // Copies the whole event with its list of balloons, as it is read after the dispatch has
        // returned.
        narrations.push_back(*static_cast<const SQelEventBroadMsgBegNfy*>(msg.pData));
    };
    prottest::DispatchExact(prottest::Fields(GU_MINI_NARRATION_NFY).U32(1020));
    ASSERT_EQ(narrations.size(), 1u);
    const SQelEventBroadMsgBegNfy& got = narrations[0];
    EXPECT_EQ(got.byMsgType, 2) << "a mini narration";
    // Both balloons must come in one event; the count of events above and of balloons here would
    // tell two narrations of one balloon apart from this.
    ASSERT_EQ(got.defMsgDataList.size(), 2u);
    const sBROAD_MSG_DATA& first = got.defMsgDataList.front();
    // The first balloon's values all differ from one another, so two columns read in the wrong
    // order would show.
    EXPECT_EQ(first.eUIShowHideType, 1u);
    EXPECT_EQ(first.eOwnerType, 2u);
    EXPECT_EQ(first.uiOwnerTblidx, 7000u);
    EXPECT_EQ(first.uiOwnerCondition, 3u);
    EXPECT_EQ(first.eUISpeechDirType, 4u);
    EXPECT_EQ(first.eUIBalloonShapeType, 5u);
    EXPECT_EQ(first.eUIDirType, 6u);
    EXPECT_EQ(first.wstrSpeech, L"Mira al norte");
    EXPECT_EQ(first.fDisplayTime, 5.0f);
    const sBROAD_MSG_DATA& second = got.defMsgDataList.back();
    // Six fields in one check: a single 255 taken over as it stands would make the sum 255 and not
    // 0.
    EXPECT_EQ(second.eUIShowHideType + second.eOwnerType + second.uiOwnerCondition + second.eUISpeechDirType +
                  second.eUIBalloonShapeType + second.eUIDirType,
              0u)
        << "255 reads as 0";
    // The owner and the text of the same balloon are real values and must come through, so the
    // rule for 255 works field by field and does not blank the balloon.
    EXPECT_EQ(second.uiOwnerTblidx, 7001u);
    EXPECT_EQ(second.wstrSpeech, L"Corre");

    narrations.clear();
    prottest::DispatchExact(prottest::Fields(GU_MINI_NARRATION_NFY).U32(1021));
    // The table has no record 1029, so this id finds nothing, whereas 1021 is found and held back
    // by its first value.
    prottest::DispatchExact(prottest::Fields(GU_MINI_NARRATION_NFY).U32(1029));
    EXPECT_TRUE(narrations.empty()) << "switched off, then missing";
}
