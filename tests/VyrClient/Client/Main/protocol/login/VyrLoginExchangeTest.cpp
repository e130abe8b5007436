// The login exchange: the request bytes, wire text, the reply storing the
// key and candidates (a count larger than the body is cut to it), and the
// disconnect reply.
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include "VyrClient/Client/Main/protocol/login/CLoginPacketGenerator.h"
#include "VyrShared/VyrWire/packets/VyrLoginPackets.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"

namespace {

using vyr::netpeer::Bytes;

// Keeps what it is asked to send.
using prottest::CapturingSender;

// Checks the login exchange in both directions without a network. Requests go to a capturing
// sender and are compared with bytes assembled here, low byte first. Replies are built by hand and
// dispatched to the packet handler, and the tests then look at the global connection data, the
// events raised and the requests sent in answer.
void PutU16(Bytes& out, std::uint16_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Writes a fixed field of 16-bit units padded with zeros. Text of `units` characters or more fills
// it and leaves no terminator, so callers keep it shorter.
void PutText(Bytes& out, const char* ascii, std::size_t units)
{
    for (std::size_t i = 0; i < units; ++i)
        PutU16(out, i < std::strlen(ascii) ? static_cast<std::uint16_t>(ascii[i]) : 0);
}

TEST(LoginRequestTest, PasswordLoginIsByteExact)
{
    CapturingSender sender;
    CLoginPacketGenerator login(&sender);
    const std::uint8_t mac[6] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
    ASSERT_EQ(login.SendLonInReq(L"jugador", L"password", 1, 20, mac), ESendResult::Sent);
    ASSERT_EQ(sender.sent.size(), 1u);
    // The size adds up as 2 for the opcode, 34 for the name, 33 for the digest with its
    // terminator, 2 and 2 for the numbers and 6 for the address: 79.
    Bytes expected;
    PutU16(expected, 101);
    PutText(expected, "jugador", 17);
    // The password travels as 32 lower-case hex characters, not as wide text.
    const std::string digest = "5f4dcc3b5aa765d61d8327deb882cf99";
    expected.insert(expected.end(), digest.begin(), digest.end());
    expected.push_back(0);
    PutU16(expected, 1);
    PutU16(expected, 20);
    expected.insert(expected.end(), mac, mac + 6);
    ASSERT_EQ(expected.size(), 79u);
    EXPECT_EQ(sender.sent[0], expected);
}

TEST(LoginRequestTest, SecretsAreHashedOverTheLowByteOfEachCharacter)
{
    char digest[kVyrDigestSize];
    // U+0161 narrows to 0x61 ('a'): the digest of "pa".
    Vyr_SecretDigest(L"p\u0161", digest);
    EXPECT_STREQ(digest, "e529a9cea4a728eb9c5828b13b22844c");
}

TEST(LoginRequestTest, LogoutCarriesTheFlag)
{
    CapturingSender sender;
    CLoginPacketGenerator login(&sender);
    ASSERT_EQ(login.SendLogOutReq(L"ab", true), ESendResult::Sent);
    // Two bytes of opcode and 34 of name put the flag at offset 36.
    Bytes expected;
    PutU16(expected, 102);
    PutText(expected, "ab", 17);
    expected.push_back(1);
    // `at` throws when nothing was sent, where an index would read past the empty list.
    EXPECT_EQ(sender.sent.at(0), expected);
}

TEST(WireTextTest, ArraysStopWhereTheRuleSays)
{
    // Sixteen units fit before the terminator. A character that needs a surrogate pair is kept
    // whole or left out: after fifteen x's one unit is free, so the emoji is dropped. A lone
    // surrogate or a value above 0x10FFFF ends the text there, and "cd" is lost. The table relies
    // on a four-byte `wchar_t`.
    const struct {
        std::wstring text;
        std::u16string units;
    } cases[] = {
        {L"abcdefghijklmnopqrst", u"abcdefghijklmnop"},
        {std::wstring(15, L'x') + L"\U0001F600", std::u16string(15, u'x')},
        {L"a\U0001F600b", u"a\xD83D\xDE00"
                          u"b"},
        {std::wstring(L"ab") + wchar_t(0xD800) + L"cd", u"ab"},
        {std::wstring(L"ab") + wchar_t(0x110000) + L"cd", u"ab"},
    };
    for (const auto& c : cases) {
        char16_t units[17];
        // Filled with a visible character, so a terminator that was not written shows up.
        std::fill(std::begin(units), std::end(units), u'?');
        Vyr_ToWireText(units, c.text.c_str());
        EXPECT_EQ(std::u16string(units), c.units);
        EXPECT_EQ(units[16], u'\0');
    }
}

class LoginReplyTest : public prottest::ProtocolFixture
{
protected:
    // The claimed count and the entries really present are separate, so a test can make them
    // disagree. The head is 65 bytes: result at 2, name at 4, key at 38, account id at 54, server
    // farm at 58 and count at 64. Entries of 73 bytes follow.
    Bytes Reply(std::uint16_t result, std::uint8_t claimed, std::size_t present)
    {
        Bytes body;
        PutU16(body, 1001);
        PutU16(body, result);
        PutText(body, "Jugador", 17);
        // Byte 3 of the key is zero, so a copy that treats the key as text would stop after three
        // bytes.
        for (int i = 0; i < 16; ++i)
            body.push_back(static_cast<std::uint8_t>(i == 3 ? 0 : 0xA0 + i));
        // Low byte first, which reads back as 0x12345678.
        for (std::uint8_t b : {0x78, 0x56, 0x34, 0x12})
            body.push_back(b);
        body.push_back(4);
        body.insert(body.end(), 5, 0);
        body.push_back(claimed);
        for (std::size_t i = 0; i < present; ++i) {
            // The entry starts as zeros, so the address copied into it is terminated.
            Bytes entry(73, 0);
            const std::string address = "10.0.0." + std::to_string(i + 1);
            std::memcpy(entry.data(), address.c_str(), address.size());
            entry[65] = static_cast<std::uint8_t>(i + 1);
            body.insert(body.end(), entry.begin(), entry.end());
        }
        return body;
    }
    void SetUp() override
    {
        ProtocolFixture::SetUp();
        global.SetLoginPacketGenerator(&login);
    }
    void TearDown() override
    {
        // The generator and its sender die with the fixture; the global pointer must not outlast
        // them.
        global.SetLoginPacketGenerator(nullptr);
        ProtocolFixture::TearDown();
    }
    CapturingSender sender;
    CLoginPacketGenerator login{&sender};
};

TEST_F(LoginReplyTest, SuccessStoresTheKeyAndCandidatesAndLogsOut)
{
    sltest::Recorder recorder({&g_EventLoginGuiEnable});
    // Set here so that the last check can tell a cleared password from one that was never there.
    std::wcscpy(global.m_wchPassword, L"password");
    Bytes body = Reply(100, 2, 2);
    CQelPacketHandler::DetectPacketHeader(body.data(), static_cast<int>(body.size()));
    EXPECT_EQ(recorder.Count(g_EventLoginGuiEnable), 1);
    _SConnectData& connect = global.GetConnectData();
    // The key is binary: a zero byte inside it does not end it.
    EXPECT_EQ(connect.sCharCon.abyAuthKey[15], 0xA0 + 15);
    EXPECT_EQ(global.m_uiAccountId, 0x12345678u);
    EXPECT_EQ(global.m_byLastServerFarm, 4);
    ASSERT_EQ(connect.listCharServer.size(), 2u);
    EXPECT_STREQ(connect.listCharServer.back().chAddress, "10.0.0.2");
    // The token request, then the logout.
    ASSERT_EQ(sender.sent.size(), 2u);
    // Both opcodes are below 256, so the low byte is enough to identify the request.
    EXPECT_EQ(sender.sent[0][0], 104);
    EXPECT_EQ(sender.sent[1][0], 102);
    EXPECT_EQ(sender.sent[1][2], 'J') << "the user id as the server spells it";
    // The logout flag, after the two-byte opcode and the 34-byte name.
    EXPECT_EQ(sender.sent[1][36], 1);
    EXPECT_EQ(global.m_wchPassword[0], L'\0') << "the clear password is gone";
}

TEST_F(LoginReplyTest, ACountBeyondTheBodyIsCutToTheEntriesPresent)
{
    // The sizes also show that a new reply replaces the list: if entries piled up, the last pass
    // would find four instead of three.
    for (std::size_t present : {0u, 1u, 3u}) {
        Bytes body = Reply(100, 255, present);
        // A body exactly as long as what it holds: reading past it would be seen by ASan.
        prottest::DispatchExact(body);
        EXPECT_EQ(global.GetConnectData().listCharServer.size(), present);
    }
}

TEST_F(LoginReplyTest, AFailureShowsItsTextAndKeepsTheCandidates)
{
    sltest::Recorder recorder({&g_EventSysMsg});
    // An entry from before the failure, which must survive it.
    global.GetConnectData().AddCharacterServer("x", 1, 1);
    Bytes body = Reply(101, 0, 0);
    CQelPacketHandler::DetectPacketHeader(body.data(), static_cast<int>(body.size()));
    EXPECT_EQ(recorder.Count(g_EventSysMsg), 1);
    EXPECT_EQ(global.GetConnectData().listCharServer.size(), 1u);
    // A refused login asks for no token and sends no logout.
    EXPECT_TRUE(sender.sent.empty());
}

TEST_F(LoginReplyTest, DisconnectReplyActsOnlyOnAnOpenConnection)
{
    sltest::Recorder recorder({&g_EventLoginMessage});
    // Opcode 1002, low byte first, with nothing after it.
    Bytes body = {0xEA, 0x03};
    CQelPacketHandler::DetectPacketHeader(body.data(), 2);
    EXPECT_EQ(recorder.Count(g_EventLoginMessage), 0);
    global.GetConnectData().sAuthCon.byConnected = 1;
    // Any handle other than `kNoHandle` will do; the last check sees it reset.
    global.GetConnectData().sAuthCon.hSocket = 5;
    CQelPacketHandler::DetectPacketHeader(body.data(), 2);
    EXPECT_EQ(recorder.Count(g_EventLoginMessage), 1);
    EXPECT_EQ(global.GetConnectData().sAuthCon.hSocket, _SConnectRecord::kNoHandle);
}

} // namespace
