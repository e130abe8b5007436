// Game entry: the avatar information with its counts and lengths cut to the
// body, the world information pausing the pump, the chat key answered with
// the chat entry, and a refused exit keeping the connections.
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include "VyrClient/Client/Main/protocol/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/CGamePacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/QelSLGlobal.h"

namespace {

using vyr::netpeer::Bytes;

// Feeds hand-built game server bodies straight to the client's packet handlers, with no sockets,
// and checks what the client stores and what it sends back. The fixture hooks a game and a chat
// generator into global, each over a sender that keeps a copy of every body instead of
// transmitting it. A test builds a body, dispatches it, then compares the avatar information, the
// connection records or the captured bytes.
class CapturingSender : public CQelNetSender
{
public:
    bool SendPacket(int size, void* data) override
    {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        sent.emplace_back(bytes, bytes + size);
        return true;
    }
    std::vector<Bytes> sent;
};

// The opcode fills the first two bytes and the rest stays zero, so a test sets only the fields it
// cares about. The size must be at least 2.
Bytes Body(std::uint16_t opcode, std::size_t size)
{
    Bytes body(size, 0);
    std::memcpy(body.data(), &opcode, 2);
    return body;
}

class GameEntryTest : public prottest::ProtocolFixture
{
protected:
    void SetUp() override
    {
        ProtocolFixture::SetUp();
        global.SetGamePacketGenerator(&game);
        global.SetChatPacketGenerator(&chat);
    }
    void TearDown() override
    {
        global.SetGamePacketGenerator(nullptr);
        global.SetChatPacketGenerator(nullptr);
        ProtocolFixture::TearDown();
    }
    static void Dispatch(const Bytes& body)
    {
        // The copy is allocated at exactly the body's size, so a memory checker can see a handler
        // reading even one byte past the end.
        std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[body.size()]);
        std::memcpy(exact.get(), body.data(), body.size());
        CQelPacketHandler::DetectPacketHeader(exact.get(), static_cast<int>(body.size()));
    }
    CQelSLGlobal sl;
    CapturingSender gameSender;
    CapturingSender chatSender;
    // Declared after the senders and so destroyed before them, which keeps the pointers the
    // generators were given valid for their whole life.
    CGamePacketGenerator game{&gameSender};
    CChatPacketGenerator chat{&chatSender};
};

TEST_F(GameEntryTest, CharacterStateLengthsAreCutToTheBody)
{
    // The claimed length sits at offset 424 and the state itself starts at 426. With 900 claimed
    // and 60 present the body ends 840 bytes short of the claim, and the handler has to stop at
    // the 60.
    const struct {
        std::uint16_t claimed;
        std::size_t present;
    } cases[] = {{51, 51}, {60, 60}, {900, 60}, {65535, 51}};
    for (const auto& c : cases) {
        Bytes body = Body(5007, 426 + c.present);
        body[2] = 0x33;
        std::memcpy(&body[424], &c.claimed, 2);
        for (std::size_t i = 51; i < c.present; ++i)
            body[426 + i] = 0x77;
        Dispatch(body);
        EXPECT_EQ(sl.GetAvatarInfo()->uiSerialID, 0x33u) << c.claimed;
    }
}

TEST_F(GameEntryTest, ItemAndSkillCountsAreCutToTheRecordsPresent)
{
    // Four bytes of header and five records of 124. The stored count is byte 2 plus the records
    // taken, 10 + 5 = 15, and claiming 200 records changes nothing because only five are there.
    Bytes items = Body(5008, 4 + 5 * 124);
    items[2] = 10;
    items[3] = 5;
    Dispatch(items);
    EXPECT_EQ(sl.GetAvatarInfo()->wItemCount, 15);
    items[3] = 200;
    Dispatch(items);
    EXPECT_EQ(sl.GetAvatarInfo()->wItemCount, 15) << "200 claimed, 5 present";
    // After the 3 header bytes there are 37 left: two whole records of 15 and 7 bytes over. The
    // partial third record is not counted, although 90 are claimed.
    Bytes skills = Body(5009, 3 + 2 * 15 + 7);
    skills[2] = 90;
    Dispatch(skills);
    EXPECT_EQ(sl.GetAvatarInfo()->bySkillCount, 2);
}

TEST_F(GameEntryTest, TheInformationEndEntersTheWorldAndTheWorldPausesThePump)
{
    Dispatch(Body(5001, 2));
    ASSERT_EQ(gameSender.sent.size(), 1u);
    EXPECT_EQ(gameSender.sent[0], Body(4041, 2));
    sltest::Recorder entered({&g_EventEndterWorld});
    Dispatch(Body(5005, 51));
    EXPECT_FALSE(CPacketProc::GetInstance()->IsActivePop());
    EXPECT_EQ(entered.Count(g_EventEndterWorld), 1);
    // The pump is a single shared instance, so a pause left on would carry over into the tests
    // that follow.
    CPacketProc::GetInstance()->ActivePop(1);
}

TEST_F(GameEntryTest, TheChatKeyIsAnsweredWithTheChatEntry)
{
    global.m_uiAccountId = 0x0A0B0C0D;
    Bytes reply = Body(5020, 20);
    reply[2] = 0xF4;
    reply[3] = 0x01;
    // The key starts with a zero byte, and all sixteen bytes must still reach the chat entry. A
    // copy that stopped at the first zero would send an empty key.
    for (int i = 0; i < 16; ++i)
        reply[4 + i] = static_cast<std::uint8_t>(i == 0 ? 0 : 0x80 + i);
    Dispatch(reply);
    ASSERT_EQ(chatSender.sent.size(), 1u);
    Bytes expected = Body(6001, 26);
    std::memcpy(&expected[2], &global.m_uiAccountId, 4);
    std::memcpy(&expected[6], &reply[4], 16);
    EXPECT_EQ(chatSender.sent[0], expected);
}

TEST_F(GameEntryTest, ARefusedExitKeepsTheConnections)
{
    _SConnectData& connect = global.GetConnectData();
    connect.sGameCon.hSocket = 11;
    connect.sGameCon.byConnected = 1;
    connect.sChatCon.hSocket = 12;
    connect.sChatCon.byConnected = 1;
    Bytes refused = Body(5048, 21);
    // The result is stored low byte first: F5 01 is 501, the refusal, and F4 01 further down is
    // 500, the acceptance.
    refused[2] = 0xF5;
    refused[3] = 0x01;
    Dispatch(refused);
    EXPECT_EQ(connect.sGameCon.hSocket, 11u);
    EXPECT_EQ(connect.sChatCon.byConnected, 1);
    // Accepted, with more entries claimed than present.
    Bytes accepted = Body(5048, 21 + 73);
    accepted[2] = 0xF4;
    accepted[3] = 0x01;
    accepted[20] = 9;
    std::memcpy(&accepted[21], "10.1.1.1", 8);
    Dispatch(accepted);
    EXPECT_EQ(connect.sGameCon.hSocket, _SConnectRecord::kNoHandle);
    EXPECT_EQ(connect.sChatCon.hSocket, _SConnectRecord::kNoHandle);
    ASSERT_EQ(connect.listCharServer.size(), 1u);
    EXPECT_STREQ(connect.listCharServer.front().chAddress, "10.1.1.1");
}

} // namespace
