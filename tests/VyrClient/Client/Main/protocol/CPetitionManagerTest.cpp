// The petition manager: a second creation keeps the open petition, the
// game master's start request answered by stage, the notice's text cut to
// 256 characters.
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/chat/CPetitionManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"

namespace {

using vyr::netpeer::Bytes;

using prottest::CapturingSender;

// Tests the petition manager's conversation with a game master and its reading of a petition
// notice. The manager asks a linked function for the active stage, which returns this variable,
// and its answers leave through the global object's chat generator into a capturing sender. The
// tests therefore steer the stage and the send result, then read the captured packet and the
// manager's state.
const char* g_stage = nullptr;
const char* ActiveStage()
{
    return g_stage;
}

class PetitionTest : public prottest::ProtocolFixture
{
protected:
    void SetUp() override
    {
        ProtocolFixture::SetUp();
        CPetitionManager::CreateInstance();
        CPetitionManager::LinkActiveStageName(&ActiveStage);
        global.SetChatPacketGenerator(&chat);
        g_stage = "Game";
    }
    void TearDown() override
    {
        // The links to this fixture's members and function are cut before the manager is
        // destroyed.
        global.SetChatPacketGenerator(nullptr);
        CPetitionManager::LinkActiveStageName(nullptr);
        CPetitionManager::DestroyInstance();
        ProtocolFixture::TearDown();
    }
    // The answer follows the two-byte opcode, low byte first: 2C 01 gives 44 + 256 = 300.
    static std::uint16_t Answer(const Bytes& packet) { return packet.at(2) | (packet.at(3) << 8); }
    CPetitionManager& Manager() { return *CPetitionManager::GetInstance(); }
    CapturingSender sender;
    CChatPacketGenerator chat{&sender};
};

TEST_F(PetitionTest, ASecondCreationKeepsTheOpenPetition)
{
    Manager().SetPetitionID(42);
    CPetitionManager* first = CPetitionManager::GetInstance();
    EXPECT_TRUE(CPetitionManager::CreateInstance());
    EXPECT_EQ(CPetitionManager::GetInstance(), first);
    EXPECT_EQ(Manager().GetPetitionID(), 42u);
}

TEST_F(PetitionTest, StartRequestsAreAnsweredByStageAndConversation)
{
    const struct {
        const char* stage;
        bool chatting;
        std::uint16_t answer;
    } cases[] = {{nullptr, false, 1331}, {"Character", false, 1331}, {"Game", true, 1332}, {"Game", false, 300}};
    for (const auto& c : cases) {
        // The manager lives through all the cases, so a conversation left from the previous one
        // would turn the answer into 1332.
        Manager().EndGMChatting();
        if (c.chatting)
            Manager().StartGMChatting(1, 2, L"Ana", 0);
        // Opening the earlier conversation sent an answer of its own, which must not be counted.
        sender.sent.clear();
        g_stage = c.stage;
        Manager().StartGMChatting(5, 9, nullptr, 1);
        ASSERT_EQ(sender.sent.size(), 1u);
        EXPECT_EQ(sender.sent[0].size(), 8u);
        EXPECT_EQ(Answer(sender.sent[0]), c.answer) << (c.stage ? c.stage : "none");
        // Back to "Game" so that the next case can open its earlier conversation.
        g_stage = "Game";
    }
    // The last one was accepted: a nameless game master shows as "GM".
    EXPECT_STREQ(Manager().GetChattingGMName(), L"GM");
    EXPECT_EQ(Manager().GetChattingGMID(), 9u);
    EXPECT_TRUE(Manager().IsNeedSatisfation());
    Manager().FinishPetition();
    EXPECT_EQ(Manager().GetChattingGMID(), 9u) << "finishing the petition keeps the conversation";
}

TEST_F(PetitionTest, AnAcceptanceThatCannotBeSentChangesNothing)
{
    // The sender still records the packet but reports failure, and the conversation must not
    // begin.
    sender.accept = false;
    Manager().StartGMChatting(5, 9, L"Ana", 1);
    EXPECT_FALSE(Manager().IsGMChatting());
    EXPECT_EQ(Manager().GetChattingGMID(), CPetitionManager::kNone);
}

TEST_F(PetitionTest, TheNoticeKeepsAtMost256Characters)
{
    // Layout: opcode at 0, id at 2, text at 6, categories at 520 and 524. The 257 units fill 6 to
    // 519 exactly, leaving no terminator before the first category.
    Bytes body(528, 0);
    body[0] = 0x02;
    body[1] = 0x15;
    body[2] = 7;
    for (int i = 0; i < 257; ++i)
        body[6 + i * 2] = 'x';
    body[520] = 3;
    body[524] = 4;
    CQelPacketHandler::DetectPacketHeader(body.data(), static_cast<int>(body.size()));
    EXPECT_EQ(Manager().GetPetitionID(), 7u);
    EXPECT_EQ(std::wstring(Manager().GetPetitionContent()).size(), 256u);
    EXPECT_EQ(Manager().GetCategory(), 3);
    EXPECT_EQ(Manager().GetCategory2(), 4);
}

} // namespace
