// The tournament bracket board: the chat server's bracket replies (a full
// list, a short one, and records that point past the bracket, which are
// ignored), the result count its list requests carry, and a pressed match's
// information dialog with the details only of the entries not yet known.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTTournamentGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTTournamentMatchInfoGui.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CStaticBox.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/netpeer/TournamentPackets.h"
#include "tests/support/WrittenOnce.h"

#include <functional>
#include <string>
#include <vector>

namespace tournamentbrackettest {

namespace np = vyr::netpeer;

constexpr std::uint16_t kChatOk = 300;

// Each test drives both dialogs without a server: replies are fed in through CVyrEventGenerator's
// static calls, and requests leave through the chat generator into the recording sender, where
// Sent reads them back. SetUp and TearDown must stay repeatable on one object, since the bracket
// test runs them again between its cases.
class TournamentBracketTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        // The third test compares the finished text, so these strings and its expectations change
        // together. The two %d of the match name take the round's size and the match number.
        LoadTexts({{"DST_TOLVAR_TEAMINFO_MATCH_NAME_COMMON", L"Ronda de %d, combate %d"},
                   {"DST_TOLVAR_TEAMINFO_GUILD_NAME", L"Gremio"}});
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        // The game's dialog set loads the common digits before it makes its windows.
        ASSERT_TRUE(CQelPLGuiManager::GetInstance()->GetSurfaceManager()->AddPage("gui\\CommonNumber.srf"));
        // From here the board's list requests and the match dialog's detail requests end up in
        // sender.packets. The pointer is to a member of this fixture, so TearDown has to clear it.
        global->SetChatPacketGenerator(&chat);
        board = new CQVTTournamentGui("TolvarTournamentGui");
        ASSERT_EQ(board->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(board);
        // Registration under the dialog id is what lets the tests open the board with OpenDialog
        // and ask IsOpenDialog about the match dialog.
        CDialogManager::GetInstance()->RegistDialog(CQVTTournamentGui::kDialogId, board,
                                                    &CQVTTournamentGui::SwitchDialog);
        info = new CQVTTournamentMatchInfoGui("TolvarTournamentMatchInfoGui");
        ASSERT_EQ(info->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(info);
        CDialogManager::GetInstance()->RegistDialog(CQVTTournamentMatchInfoGui::kDialogId, info,
                                                    &CQVTTournamentMatchInfoGui::SwitchDialog);
    }
    void TearDown() override
    {
        // Both dialogs are unregistered through the manager's instance, so this comes before the
        // instance is destroyed. The base fixture, set up first, is torn down last.
        CDialogManager::GetInstance()->UnRegistDialog(CQVTTournamentGui::kDialogId);
        CDialogManager::GetInstance()->UnRegistDialog(CQVTTournamentMatchInfoGui::kDialogId);
        global->SetChatPacketGenerator(nullptr);
        CDialogManager::DestoryInstance();
        GuiFixture::TearDown();
    }
    // The block as the chat reply holds it: its buffer always the reply's full room.
    sVARIABLE_DATA* Block(const np::TournamentBlock& block)
    {
        // The returned pointer looks into the member buffer, so it holds only until the next call
        // of Block. The block's bytes are copied, which means entries, texts and results must be
        // added before the call.
        bytes = block.Bytes();
        bytes.resize(0x7FFF, 0);
        return reinterpret_cast<sVARIABLE_DATA*>(bytes.data());
    }
    // Joins the payloads of all recorded packets with this opcode, leaving off the two opcode
    // bytes. Two equal requests would give {255, 255}, so a comparison with {255} also proves that
    // only one was sent.
    std::vector<std::uint8_t> Sent(std::uint16_t opcode) const
    {
        std::vector<std::uint8_t> values;
        // The opcode is stored low byte first: 6029 is 0x178D, so its packet begins 0x8D, 0x17.
        // Packets are assumed to hold at least these two bytes.
        for (const auto& p : sender.packets)
            if ((p[0] | p[1] << 8) == opcode)
                values.insert(values.end(), p.begin() + 2, p.end());
        return values;
    }
    // Finds a name box by its place alone: slot 0 is at left 4, slot 15 at 4 + 47 * 15 = 709. The
    // result "?" means no box stands there, which keeps a missing box apart from an empty one.
    std::wstring EntryText(gui::CFlash* movie, int slot) const
    {
        // The first round's boxes stand along the movie's foot, 47 pixels apart.
        for (gui::CComponent* child : movie->GetChildren())
            if (auto* box = dynamic_cast<gui::CStaticBox*>(child);
                box && box->GetPosition().top == 384 && box->GetPosition().left == 4 + 47 * slot)
                return box->GetText();
        return L"?";
    }

    // Declared before chat, which keeps its address: members are destroyed in reverse order, so
    // the sender outlives the generator.
    dlgtest::RecordingSender sender;
    CChatPacketGenerator chat{&sender};
    CQVTTournamentGui* board = nullptr;
    CQVTTournamentMatchInfoGui* info = nullptr;
    std::vector<std::uint8_t> bytes;
};

// Takes the demo entries and gives them consecutive ids, so an expected id follows from its
// position: Entries(16, 500) runs from 500 to 515. Past 32 the demo records are used again, each
// copy with its own id.
std::vector<np::TournamentEntry> Entries(int count, std::uint16_t firstId = 100)
{
    std::vector<np::TournamentEntry> all = np::DemoTournamentEntries();
    std::vector<np::TournamentEntry> out;
    for (int i = 0; i < count; ++i) {
        all[static_cast<std::size_t>(i % 32)].id = static_cast<std::uint16_t>(firstId + i);
        out.push_back(all[static_cast<std::size_t>(i % 32)]);
    }
    return out;
}

// The expected state of one fight. An id of 0xFFFF stands for an empty slot or no winner, and a
// result of 255 for a fight not yet decided.
struct SFight {
    // The value indexes the groups array in the bracket test's loop, so the order here and there
    // must match.
    enum EGroup { A, B, Final, Party } group;
    std::uint8_t depth, number;
    std::uint16_t slot0, slot1, winner;
    std::uint8_t result;
};

TEST_F(TournamentBracketTest, TheBracketRepliesFillOnlyTheFightsTheyNameInsideTheBracket)
{
    struct Case {
        const char* name;
        bool party;
        // Fills the block and hands back, in this order, the entry array's offset, the announced
        // number of results and the result array's offset.
        std::function<void(np::TournamentBlock&, std::uint16_t&, std::uint8_t&, std::uint16_t&)> build;
        std::size_t cached;
        // Counts the result records present in the block, not those announced or applied: the
        // short list announces five and gives 2, while the four records past the bracket are
        // ignored and still give 4.
        int resultCount;
        std::vector<SFight> fights;
        std::vector<std::pair<int, std::wstring>> boxesA; // first-round name boxes of the page shown
    };
    const std::vector<Case> cases = {
        {"a full individual list with three results",
         false,
         [](np::TournamentBlock& b, std::uint16_t& at, std::uint8_t& n, std::uint16_t& results) {
             // Entries fill the first round in pairs: entry i goes to fight i / 2, slot i % 2.
             // Entry 16, id 116, therefore opens fight 4,8, the first one of group B.
             at = b.AddEntries(Entries(32));
             const auto r = np::DemoTournamentResults();
             results = b.AddResults(r);
             n = static_cast<std::uint8_t>(r.size());
         },
         32,
         3,
         {{SFight::A, 4, 0, 100, 101, 100, 2},
          {SFight::A, 4, 1, 102, 103, 102, 2},
          {SFight::A, 3, 0, 0xFFFF, 0xFFFF, 0xFFFF, 255},
          {SFight::B, 4, 8, 116, 117, 116, 2},
          {SFight::B, 4, 15, 130, 131, 0xFFFF, 255},
          {SFight::Final, 1, 0, 0xFFFF, 0xFFFF, 0xFFFF, 255}},
         {{0, L"Kael"}, {1, L"Bea"}, {15, L"Enzo"}}},
        {"a short list: ten whole entries, two of the five results announced",
         false,
         [](np::TournamentBlock& b, std::uint16_t& at, std::uint8_t& n, std::uint16_t& results) {
             std::vector<np::TournamentEntry> ten = Entries(10);
             // The entry array cut inside its eleventh record.
             std::vector<std::uint8_t> records;
             for (const auto& e : ten) {
                 // The name goes into the block first, because the record holds only its offset. A
                 // record is five bytes: the id, one byte of zero, then the name's offset, both
                 // numbers low byte first.
                 const std::uint16_t name = b.AddText(e.name);
                 records.insert(records.end(),
                                {static_cast<std::uint8_t>(e.id), static_cast<std::uint8_t>(e.id >> 8), 0,
                                 static_cast<std::uint8_t>(name), static_cast<std::uint8_t>(name >> 8)});
             }
             // Three of the five bytes of a record for id 110. It must not be cached, so name box
             // 10 stays empty and fight 4,5 keeps 0xFFFF in both slots.
             records.insert(records.end(), {0x6E, 0x00, 0});
             at = b.Add(records);
             // Fields run depth, number, result, winner, the two entries and their scores. Fight
             // 4,4 has result 1, so winner 108 moves on to fight 4 / 2 = 2 of depth 3, in slot 4 %
             // 2 = 0. Fight 4,0 has result 2, which does not advance its winner at once.
             std::vector<np::TournamentResult> two = {{4, 4, 1, 108, 108, 109, 1, 0}, {4, 0, 2, 101, 100, 101, 0, 2}};
             results = b.AddResults(two);
             // Deliberately more than the two records added, so reading has to end with the data
             // and not with the announced number.
             n = 5;
         },
         10,
         2,
         {{SFight::A, 4, 4, 108, 109, 108, 1},
          {SFight::A, 3, 2, 108, 0xFFFF, 0xFFFF, 255}, // a result other than 2 or 5 advances its winner at once
          {SFight::A, 4, 0, 100, 101, 101, 2},
          {SFight::A, 4, 5, 0xFFFF, 0xFFFF, 0xFFFF, 255}},
         {{9, L"Maya"}, {10, L""}}},
        {"results and names that point past the bracket",
         false,
         [](np::TournamentBlock& b, std::uint16_t& at, std::uint8_t& n, std::uint16_t& results) {
             std::vector<np::TournamentEntry> all = Entries(32);
             at = b.AddEntries(all);
             // The first record's name points past the block.
             b.Data()[static_cast<std::size_t>(at) + 2 + 3] = 0xF0;
             // With the byte before it this makes the name offset 0x7FF0. That is far beyond the
             // block's own data but still 15 bytes short of the end of the padded buffer, and the
             // name must come out empty. The + 2 steps over what precedes the first record, and 3
             // and 4 are its name offset's bytes.
             b.Data()[static_cast<std::size_t>(at) + 2 + 4] = 0x7F;
             // Depth 4 has fights 0 to 15 and depth 2 has 0 to 3, so 16, 200 and 4 are out of
             // range by number, with 4 being the first value too high. The third record is out of
             // range by depth.
             std::vector<np::TournamentResult> past = {{4, 16, 2, 100, 100, 101, 1, 0},
                                                       {4, 200, 2, 100, 100, 101, 1, 0},
                                                       {9, 0, 2, 100, 100, 101, 1, 0},
                                                       {2, 4, 1, 100, 100, 101, 1, 0}};
             results = b.AddResults(past);
             n = static_cast<std::uint8_t>(past.size());
         },
         32,
         4,
         {{SFight::A, 4, 0, 100, 101, 0xFFFF, 255},
          {SFight::A, 4, 7, 114, 115, 0xFFFF, 255},
          {SFight::B, 4, 15, 130, 131, 0xFFFF, 255},
          {SFight::Final, 0, 0, 0xFFFF, 0xFFFF, 0xFFFF, 255}},
         {{0, L""}, {1, L"Bea"}}},
        {"a full party list",
         true,
         [](np::TournamentBlock& b, std::uint16_t& at, std::uint8_t& n, std::uint16_t& results) {
             at = b.AddEntries(Entries(16, 500));
             // The winner is the entry in the second slot, so a reader that simply took the first
             // one would fail here.
             std::vector<np::TournamentResult> r = {{3, 7, 2, 515, 514, 515, 0, 1}};
             results = b.AddResults(r);
             n = 1;
         },
         16,
         1,
         {{SFight::Party, 3, 0, 500, 501, 0xFFFF, 255}, {SFight::Party, 3, 7, 514, 515, 515, 2}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The entry maps are static and outlive the board. Without this the 32 entries of the
        // first case would still be there when the second expects 10.
        CQVTTournamentGui::ClearCaches();
        // The test framework has already run SetUp once and will run TearDown once more at the
        // end, so tearing down first keeps the calls paired. It also gives each case a new board,
        // with no fights or counts carried over.
        TearDown();
        SetUp();
        np::TournamentBlock block;
        std::uint16_t entries = 0xFFFF, results = 0xFFFF;
        std::uint8_t count = 0;
        c.build(block, entries, count, results);
        if (c.party)
            CVyrEventGenerator::TolvarTournamentTeamList(entries, count, results, Block(block));
        else
            CVyrEventGenerator::TolvarTournamentIndividualList(entries, count, results, Block(block));
        EXPECT_EQ(
            (c.party ? CQVTTournamentGui::m_mapTeamEntryInfo : CQVTTournamentGui::m_mapIndividualEntryInfo).size(),
            c.cached);
        EXPECT_EQ(c.party ? board->GetPartyResultCount() : board->GetIndividualResultCount(), c.resultCount);
        for (const SFight& f : c.fights) {
            CQVTTournamentInfoGroup* groups[] = {board->GetGroupA(), board->GetGroupB(), board->GetFinalGroup(),
                                                 board->GetPartyGroup()};
            const CQVTTournamentFightInfo* fight = groups[f.group]->GetFight(f.depth, f.number);
            // An assertion that ends the test, since the lines below read through the pointer.
            ASSERT_NE(fight, nullptr) << int(f.depth) << "," << int(f.number);
            EXPECT_EQ(fight->m_aSlot[0].m_wEntryId, f.slot0) << int(f.depth) << "," << int(f.number);
            EXPECT_EQ(fight->m_aSlot[1].m_wEntryId, f.slot1) << int(f.depth) << "," << int(f.number);
            EXPECT_EQ(fight->m_wWinnerId, f.winner) << int(f.depth) << "," << int(f.number);
            EXPECT_EQ(fight->m_byMatchResult, f.result) << int(f.depth) << "," << int(f.number);
        }
        for (const auto& [slot, text] : c.boxesA)
            EXPECT_EQ(EntryText(board->GetGroupA()->GetFlash(), slot), text) << "slot " << slot;
        // Nothing past the bracket was made: the groups hold their 15, 15, 3 and 15 fights.
        EXPECT_EQ(board->GetGroupA()->GetFightCount(), 15);
        EXPECT_EQ(board->GetFinalGroup()->GetFightCount(), 3);
        // One past the last first-round number: a lookup outside the bracket gives null and
        // creates nothing.
        EXPECT_EQ(board->GetGroupA()->GetFight(4, 16), nullptr);
    }
}

TEST_F(TournamentBracketTest, TheFirstListRequestCarries255AndAListRestartsTheCount)
{
    ASSERT_TRUE(CDialogManager::GetInstance()->OpenDialog(CQVTTournamentGui::kDialogId));
    EXPECT_EQ(board->GetPage(), CQVTTournamentGui::PAGE_INDIVIDUAL_A);
    // No list has arrived yet, so the request carries 255 in place of a result count.
    EXPECT_EQ(Sent(6029), (std::vector<std::uint8_t>{255}));
    np::TournamentBlock block;
    const std::uint16_t entries = block.AddEntries(Entries(32));
    const std::uint16_t results = block.AddResults(np::DemoTournamentResults());
    CVyrEventGenerator::TolvarTournamentIndividualList(entries, 3, results, Block(block));
    // A reply without entries adds its results to the count.
    CVyrEventGenerator::TolvarTournamentIndividualList(0xFFFF, 3, results, Block(block));
    // Three from the full list plus three from the reply whose entry offset is 0xFFFF. The same
    // three results are counted twice, so the count adds records up without comparing them.
    EXPECT_EQ(board->GetIndividualResultCount(), 6);
    board->OnClickRightArrow(nullptr);
    EXPECT_EQ(board->GetPage(), CQVTTournamentGui::PAGE_INDIVIDUAL_B);
    board->OnClickLeftArrow(nullptr);
    // The first press returns from B to A; this one goes on from A to the final page.
    board->OnClickLeftArrow(nullptr);
    EXPECT_EQ(board->GetPage(), CQVTTournamentGui::PAGE_FINAL);
    board->OnClickPartyBtn(nullptr);
    EXPECT_EQ(board->GetPage(), CQVTTournamentGui::PAGE_PARTY);
    // The party list keeps its own count: its first request still carries 255 although the
    // individual count already stands at 6.
    EXPECT_EQ(Sent(6031), (std::vector<std::uint8_t>{255}));
}

TEST_F(TournamentBracketTest, APressedMatchOpensItsInformationAndAsksForTheEntriesNotKnown)
{
    np::TournamentBlock block;
    const std::uint16_t entries = block.AddEntries(Entries(32));
    const std::uint16_t results = block.AddResults(np::DemoTournamentResults());
    CVyrEventGenerator::TolvarTournamentIndividualList(entries, 3, results, Block(block));
    // The arguments are depth and number, so this presses the first fight of the round of 32,
    // between entries 100 and 101. The dialog's text counts matches from 1, hence "combate 1" for
    // number 0.
    board->GetGroupA()->OnFSCallBack("InfoButtonPress", "4,0");
    EXPECT_TRUE(CDialogManager::GetInstance()->IsOpenDialog(CQVTTournamentMatchInfoGui::kDialogId));
    EXPECT_EQ(info->GetMatchText(), L"Ronda de 32, combate 1");
    EXPECT_EQ(info->GetScoreText(0), L"2");
    // The scores are the common minute digits at 0.8 of their size, and they follow the dialog as it moves.
    {
        const CNumberGui& score = info->Score(0);
        EXPECT_EQ(score.GetNumber(), 2);
        EXPECT_FLOAT_EQ(score.GetRate(), 0.8f);
        const gui::CSurface digit =
            CQelPLGuiManager::GetInstance()->GetSurfaceManager()->GetSurface("CommonNumber.srf", "srfMinuteNumber_2");
        // Without a real width the comparison below could pass as 0 against 0 when the digit's
        // surface is missing.
        ASSERT_GT(digit.m_BaseShot.rtRect.GetWidth(), 0);
        // The scaled width is cut down, not rounded: a digit 12 wide would give 9, from 9.6.
        EXPECT_EQ(score.GetWidth(), static_cast<int>(digit.m_BaseShot.rtRect.GetWidth() * 0.8f));
        info->SetPosition(120, 70);
        const CRectangle at = info->GetRoot()->GetScreenRect();
        EXPECT_EQ(score.GetScreenRect().left, at.left + 25);
        EXPECT_EQ(score.GetScreenRect().top, at.top + 104);
    }
    // Both ids in one request, two bytes each with the low byte first.
    EXPECT_EQ(Sent(6030), (std::vector<std::uint8_t>{100, 0, 101, 0}));
    // The details reply fills both sides and is kept: pressing again asks for nothing.
    const np::Bytes reply = np::DemoTournamentIndividualInfoRes(100, 101);
    // The event takes the reply in two parts: the pair of 16-bit values at bytes 4 to 7, one for
    // each side, and the variable data from byte 8, padded to the same full room as in Block.
    std::vector<std::uint8_t> data(reply.begin() + 8, reply.end());
    data.resize(0x7FFF, 0);
    const std::uint16_t sides[2] = {static_cast<std::uint16_t>(reply[4] | reply[5] << 8),
                                    static_cast<std::uint16_t>(reply[6] | reply[7] << 8)};
    CVyrEventGenerator::TolvarTournamentIndividualInfo(sides, reinterpret_cast<sVARIABLE_DATA*>(data.data()));
    EXPECT_EQ(info->GetNameText(0), L"Kael");
    EXPECT_EQ(info->GetNameText(1), L"Bea");
    EXPECT_EQ(info->GetRowText(0, 4, false), L"Gremio");
    EXPECT_EQ(info->GetRowText(0, 4, true), L"Tortuga");
    EXPECT_EQ(CQVTTournamentGui::m_mapIndividualEntryData.size(), 2u);
    // Sent reads everything recorded so far, so the first press's request has to be dropped before
    // the second press can be shown to send none.
    sender.packets.clear();
    board->GetGroupA()->OnFSCallBack("InfoButtonPress", "4,0");
    EXPECT_TRUE(Sent(6030).empty());
    EXPECT_EQ(info->GetNameText(1), L"Bea");
    // In the second half, the movie's fight 4,1 is the bracket's 4,9.
    EXPECT_EQ(board->GetGroupB()->GetDepthNumberFromFlashArgs("4,1", nullptr, nullptr),
              board->GetGroupB()->GetFight(4, 9));
}

} // namespace tournamentbrackettest
