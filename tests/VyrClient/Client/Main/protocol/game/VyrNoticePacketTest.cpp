// The servers' notices fed as bytes through the registered handlers: each
// kind shows as its chat line, notice, emergency balloon or nothing; the
// text ends where its length, a 0 unit or a broken pair says and keeps 256
// characters; a disconnect's reason holds back the boxes that would follow.
#include "VyrClient/Client/Main/base/events/VyrEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/logic/CVyrEventHandler.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/game/VyrNoticeText.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrShared/VyrWire/packets/VyrGamePackets.h"
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"

#include <string>
#include <vector>

namespace noticepacket_test {

using vyr::netpeer::Bytes;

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

class NoticePacketTest : public invtest::InventoryFixture
{
protected:
    void SetUp() override
    {
        InventoryFixture::SetUp();
        MakeAvatar();
        clientRegistry.Create();
        RegisterPacketHandler();
        recorder = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{
            &g_EventSayMessage, &g_EventNotify, &g_EventBroadMsgBegNfy, &g_EventSysMsg});
        recorder->onMessage = [this](RWS::CMsg& msg) {
            if (msg.Id == g_EventSayMessage)
                seen.push_back(L"chat " + std::wstring(static_cast<const SVyrEventSayMessage*>(msg.pData)->pwcMessage));
            else if (msg.Id == g_EventNotify) {
                const auto* n = static_cast<const SVyrEventNotify*>(msg.pData);
                seen.push_back(L"notice " + std::to_wstring(n->iType) + L" " + n->pwcText);
            } else if (msg.Id == g_EventBroadMsgBegNfy) {
                const auto* b = static_cast<const SQelEventBroadMsgBegNfy*>(msg.pData);
                seen.push_back(L"emergency " + std::to_wstring(b->byMsgType) + L" " +
                               (b->defMsgDataList.empty() ? std::wstring() : b->defMsgDataList.front().wstrSpeech));
            } else if (msg.Id == g_EventSysMsg) {
                const std::string key = static_cast<const SQelEventSysMsg*>(msg.pData)->strMsg;
                seen.push_back(L"alarm " + std::wstring(key.begin(), key.end()));
            }
        };
    }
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
        std::uint16_t length;
        std::size_t characters;
    };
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
    const std::vector<std::uint8_t> bytes = units(u"a" + pair);
    EXPECT_EQ(Vyr_NoticeText(bytes, 3)[1], static_cast<wchar_t>(0x1F600));
}

TEST_F(NoticePacketTest, EachKindShowsAsItsFormOrNothing)
{
    struct Row {
        std::uint8_t kind;
        std::vector<std::wstring> shown;
    };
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
        seen.clear();
        prottest::DispatchExact(NoticeBody(row.kind, u"Hola", 4));
        EXPECT_EQ(seen, row.shown);
    }
    seen.clear();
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
    EXPECT_EQ(seen[0].rfind(L"alarm ", 0), 0u) << "success's name is shown too";

    CVyrGlobal own;
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    ASSERT_EQ(global, &own);
    EXPECT_EQ(global->m_bDisconnected, 0);
    sGU_DISCONNECTED_NFY bye;
    bye.wResultCode = 9999;
    const CQelBodyWriter b = bye.Body();
    seen.clear();
    prottest::DispatchExact({b.Bytes().begin(), b.Bytes().end()});
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"alarm GU_DISCONNECTED_NFY"})) << "a code without a name";
    EXPECT_EQ(global->m_bDisconnected, 1);
    global->Reset();
    EXPECT_EQ(global->m_bDisconnected, 0) << "starting over lets the boxes through again";
}
