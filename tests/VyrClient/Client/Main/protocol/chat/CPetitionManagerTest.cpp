// The petition manager: a second creation keeps the open petition, the
// game master's start request answered by stage, the notice's text cut to
// 256 characters. The chat server's petition replies: their locks, events
// and state, and the game master's chat, answered by who is chatting.
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include "VyrClient/Client/Main/base/events/VyrSystemEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrSystemEventId.h"
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/chat/CPetitionManager.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"

// One test below puts its own lock manager here and restores this pointer at its end.
extern CQelPacketLockManager* g_pPacketLocker;

namespace {

using vyr::netpeer::Bytes;

using prottest::CapturingSender;

// Null stands for no active stage, which a start request answers like a wrong one.
const char* g_stage = nullptr;
// Linked once by the fixture but read at each call, so a test can change the stage by setting
// g_stage.
const char* ActiveStage()
{
    return g_stage;
}

// The petition events in order, each with whether a rating was still wanted then.
class PetitionEvents : public RWS::CEventHandler
{
public:
    PetitionEvents() { LinkMsg(g_EventPetition, nullptr, 0x8000); }
    // Unlinks before the object is gone, so that no later event reaches a dead handler.
    ~PetitionEvents() override { UnLinkMsg(g_EventPetition); }
    void HandleEvents(RWS::CMsg& msg) override
    {
        got.push_back(static_cast<const SVyrEventPetition*>(msg.pData)->iType);
        // Read while the event is being handled, which shows whether the manager raised it before
        // or after clearing its state.
        ratingWanted.push_back(CPetitionManager::GetInstance()->IsNeedSatisfation());
    }
    std::vector<int> got;
    std::vector<bool> ratingWanted;
};

std::vector<std::wstring> g_gmLines;

// A zeroed body of size bytes, opcode included, so size must be at least 2.
Bytes ChatBody(std::uint16_t opcode, std::size_t size)
{
    Bytes body(size, 0);
    body[0] = static_cast<std::uint8_t>(opcode);
    body[1] = static_cast<std::uint8_t>(opcode >> 8);
    return body;
}

// Writes low byte first. The index is unchecked: the body must reach at least at + 4.
void Put32(Bytes& body, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        body[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

Bytes ChatStart(std::uint32_t petition, std::uint8_t rating, std::uint32_t gm, const std::u16string& name)
{
    // Petition at byte 2, rating at 6, game master at 7 and the name from 11 to the end, 34 bytes
    // or 17 units of 2 bytes.
    Bytes body = ChatBody(7066, 45);
    Put32(body, 2, petition);
    body[6] = rating;
    Put32(body, 7, gm);
    // Fills the low byte of each unit, so names here must be plain ASCII. More than 17 letters
    // would run past the body, and 16 leave an ending 0.
    for (std::size_t i = 0; i < name.size(); ++i)
        body[11 + 2 * i] = static_cast<std::uint8_t>(name[i]);
    return body;
}

// A line of count units of 'a' with no 0 unit after it.
Bytes GMSay(std::uint32_t gm, std::size_t count)
{
    // The text starts at byte 8, and nothing follows its last unit: 300 units give exactly 608
    // bytes.
    Bytes body = ChatBody(7067, 8 + 2 * count);
    Put32(body, 2, gm);
    for (std::size_t i = 0; i < count; ++i)
        body[8 + 2 * i] = 'a';
    return body;
}

Bytes Result(std::uint16_t opcode, std::uint16_t result, std::size_t size = 4)
{
    // The result takes bytes 2 and 3. A larger size leaves room for an id behind it.
    Bytes body = ChatBody(opcode, size);
    body[2] = static_cast<std::uint8_t>(result);
    body[3] = static_cast<std::uint8_t>(result >> 8);
    return body;
}

void Deliver(const Bytes& body)
{
    // The handler takes a writable buffer, so it gets a copy and the caller's body stays as it
    // was.
    Bytes copy = body;
    CQelPacketHandler::DetectPacketHeader(copy.data(), static_cast<int>(copy.size()));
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
        // g_stage outlives a test, so each one starts again from the stage that accepts a chat.
        g_stage = "Game";
    }
    void TearDown() override
    {
        // The generator is a member of this fixture, so global must drop it before the fixture is
        // destroyed.
        global.SetChatPacketGenerator(nullptr);
        CPetitionManager::LinkActiveStageName(nullptr);
        CPetitionManager::DestroyInstance();
        ProtocolFixture::TearDown();
    }
    static std::uint16_t Answer(const Bytes& packet) { return packet.at(2) | (packet.at(3) << 8); }
    static std::uint32_t AnsweredGM(const Bytes& packet)
    {
        // The top byte is widened to unsigned first, since shifting it by 24 as an int could reach
        // the sign bit.
        return packet.at(4) | packet.at(5) << 8 | packet.at(6) << 16 | static_cast<std::uint32_t>(packet.at(7)) << 24;
    }
    CPetitionManager& Manager() { return *CPetitionManager::GetInstance(); }
    CapturingSender sender;
    // Declared after sender, whose address it takes, and so destroyed before it.
    CChatPacketGenerator chat{&sender};
};

TEST_F(PetitionTest, ASecondCreationKeepsTheOpenPetition)
{
    Manager().SetPetitionID(42);
    CPetitionManager* first = CPetitionManager::GetInstance();
    // The second call reports success although it makes no new manager.
    EXPECT_TRUE(CPetitionManager::CreateInstance());
    EXPECT_EQ(CPetitionManager::GetInstance(), first);
    EXPECT_EQ(Manager().GetPetitionID(), 42u);
}

TEST_F(PetitionTest, StartRequestsAreAnsweredByStageAndConversation)
{
    // A stage other than "Game", or none, answers 1331; a chat already running answers 1332;
    // otherwise the request is accepted with 300. The accepted row must stay last, as the checks
    // after the loop look at its conversation.
    const struct {
        const char* stage;
        bool chatting;
        std::uint16_t answer;
    } cases[] = {{nullptr, false, 1331}, {"Character", false, 1331}, {"Game", true, 1332}, {"Game", false, 300}};
    for (const auto& c : cases) {
        Manager().EndGMChatting();
        if (c.chatting)
            Manager().StartGMChatting(1, 2, L"Ana", 0);
        // Drops the answer to the preparing start above, so that the one left belongs to the
        // request under test.
        sender.sent.clear();
        g_stage = c.stage;
        Manager().StartGMChatting(5, 9, nullptr, 1);
        ASSERT_EQ(sender.sent.size(), 1u);
        EXPECT_EQ(sender.sent[0].size(), 8u);
        EXPECT_EQ(Answer(sender.sent[0]), c.answer) << (c.stage ? c.stage : "none");
        // The preparing start of the next row needs the "Game" stage to be accepted.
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
    // The sender now refuses the answer. The chat may begin only once its acceptance has gone out,
    // so neither the state nor the game master's id may change.
    sender.accept = false;
    Manager().StartGMChatting(5, 9, L"Ana", 1);
    EXPECT_FALSE(Manager().IsGMChatting());
    EXPECT_EQ(Manager().GetChattingGMID(), CPetitionManager::kNone);
}

TEST_F(PetitionTest, TheNoticeKeepsAtMost256Characters)
{
    // Opcode 5378 (0x1502), the petition id at byte 2, the text from 6 to 519 and the two
    // categories at 520 and 524.
    Bytes body(528, 0);
    body[0] = 0x02;
    body[1] = 0x15;
    body[2] = 7;
    // Fills all 257 units of the text, so there is no ending 0 in it and the limit of 256 alone
    // has to stop the copy.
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

TEST_F(PetitionTest, TheGameMastersChatOpensOnceAndShowsOnlyItsOwnGameMastersLines)
{
    PetitionEvents events;
    SVyrDialogLink link;
    // Captures nothing, so the lines go to the global vector, which is cleared before use.
    link.pfnGMChatText = [](const wchar_t* text) { g_gmLines.emplace_back(text); };
    Vyr_LinkDialogs(link);
    g_gmLines.clear();

    Deliver(GMSay(9, 4));
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(Answer(sender.sent[0]), 1329) << "no chat yet";
    EXPECT_TRUE(g_gmLines.empty());

    // Asks for a rating (1), which the check at the end of the chat relies on.
    Deliver(ChatStart(5, 1, 9, u"Lia"));
    ASSERT_EQ(sender.sent.size(), 2u);
    EXPECT_EQ(sender.sent[1][0] | sender.sent[1][1] << 8, 6033);
    EXPECT_EQ(Answer(sender.sent[1]), 300);
    EXPECT_STREQ(Manager().GetChattingGMName(), L"Lia");
    EXPECT_EQ(events.got, std::vector<int>{7});
    // Another game master's start is refused and opens nothing over this chat.
    Deliver(ChatStart(6, 0, 11, u"Otro"));
    EXPECT_EQ(Answer(sender.sent[2]), 1332);
    EXPECT_EQ(events.got, std::vector<int>{7});

    Deliver(GMSay(11, 4));
    EXPECT_EQ(Answer(sender.sent[3]), 1330) << "not the chatting game master";
    EXPECT_EQ(AnsweredGM(sender.sent[3]), 11u);
    EXPECT_TRUE(g_gmLines.empty());
    // A line with no end: at most 257 units are read and 256 characters shown.
    Deliver(GMSay(9, 300));
    EXPECT_EQ(Answer(sender.sent[4]), 300);
    ASSERT_EQ(g_gmLines.size(), 1u);
    EXPECT_EQ(g_gmLines[0], std::wstring(256, L'a'));
    Deliver(GMSay(9, 3));
    ASSERT_EQ(g_gmLines.size(), 2u);
    EXPECT_EQ(g_gmLines[1], L"aaa");

    // The end is told while the rating is still wanted, then the chat is over.
    Deliver(ChatBody(7069, 2));
    // Event 7 was the opening and 8 is the end. The refused start in between added none.
    EXPECT_EQ(events.got, (std::vector<int>{7, 8}));
    EXPECT_TRUE(events.ratingWanted.back());
    EXPECT_FALSE(Manager().IsGMChatting());
    EXPECT_EQ(Manager().GetChattingGMID(), CPetitionManager::kNone);
    // The dialog link is global too and is emptied for later tests.
    Vyr_LinkDialogs({});
}

TEST_F(PetitionTest, PetitionRepliesFreeTheirLocksAndRaiseTheirEvents)
{
    CQelPacketLockManager locks;
    // The local lock manager takes the global one's place for this test. The loop uses EXPECT,
    // which doesn't return early, so the restoring line at the end is reached.
    CQelPacketLockManager* kept = g_pPacketLocker;
    g_pPacketLocker = &locks;
    Bytes inserted = Result(7070, 300, 8);
    Put32(inserted, 4, 77);
    // The rows share one manager and their order counts: the id 77 from the accepted 7070 has to
    // survive both 7071 replies and the refused 7072, and is cleared by the accepted 7072.
    const struct {
        Bytes body;
        std::vector<int> events;
        std::uint32_t petition; // afterwards
    } cases[] = {
        {Result(7070, 1301, 8), {6}, CPetitionManager::kNone},
        {inserted, {6, 2, 1}, 77},
        {Result(7071, 1301), {6}, 77},
        {Result(7071, 300), {6, 3, 1}, 77},
        {Result(7072, 1301), {}, 77},
        {Result(7072, 300), {4, 1}, CPetitionManager::kNone},
        {ChatBody(7073, 2), {5, 1}, CPetitionManager::kNone},
    };
    for (const auto& c : cases) {
        const int opcode = c.body[0] | c.body[1] << 8;
        // 7073 is handled without a lock. The others are locked first, so that finding them free
        // shows the reply did it, a refusal included.
        if (opcode != 7073)
            locks.Lock(opcode);
        // A new listener for each row, so that got holds the events of this reply alone.
        PetitionEvents events;
        Deliver(c.body);
        EXPECT_EQ(events.got, c.events) << opcode;
        EXPECT_EQ(Manager().GetPetitionID(), c.petition) << opcode;
        if (opcode != 7073) {
            EXPECT_FALSE(locks.IsLock(opcode)) << opcode;
        }
    }
    g_pPacketLocker = kept;
}

} // namespace
