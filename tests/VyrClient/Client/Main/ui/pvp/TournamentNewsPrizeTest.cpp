// The news board's prize names: the server's reply lands on the notice line
// its competition and the other's end give it, the names read from the
// reply's block (a long one cut at 16, a missing one empty), and nothing
// changes while that competition has not ended or the board is closed.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"
#include "tests/support/TableFiles.h"

#include "VyrClient/Client/Main/base/events/VyrTournamentEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrTournamentEventId.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTNewsGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelTolvarInfo.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/dialogs/TournamentScriptWriter.h"
#include "tools/tables/TableWriter.h"
#include "tests/support/WrittenOnce.h"

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace tourneynewsprizetest {

// The board is built by hand and added to the GUI manager, without the tournament hub. A test
// first sets both competitions' match states with States, then sends a prize reply made by Block
// and compares the four notice lines through Lines.
class TournamentNewsPrizeTest : public dlgtest::GuiFixture
{
protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        ASSERT_TRUE(vyr_tests::WrittenOnce::CopyInto(
            "news board", &vyr_dialogs_tools::TournamentScriptWriter::WriteNewsBoard, "."));
        LoadTexts({{"DST_TOLVAR_NEWS_NOTICE_PRIZE_WINNER", L"Campe\u00F3n %s"},
                   {"DST_TOLVAR_NEWS_NOTICE_PRIZE_SECOND_WINNER", L"segundo %s"},
                   {"DST_TOLVAR_NEWS_NOTICE_NOT_PRIZE", L"nadie"},
                   {"DST_TOLVAR_NEWS_NOTICE_PRIZE_TEAM_WINNER", L"Grupo %s"},
                   {"DST_TOLVAR_NEWS_NOTICE_PRIZE_TEAM_SECOND_WINNER", L"grupo segundo %s"},
                   {"DST_TOLVAR_NEWS_NTOCIE_NOT_PRIZE_TEAM", L"ning\u00FAn grupo"},
                   {"DST_TOLVAR_NOTICE_SOLO", L"Solo"},
                   {"DST_TOLVAR_NOTICE_PARTY", L"Grupos"}});
        vyr_tables::CommonConfigEntry row;
        row.index = 1;
        row.texts[0] = "RegisterTime";
        row.texts[1] = "3600";
        // The table file has to be written before LoadTables below reads it back by the same name.
        ASSERT_TRUE(
            vyr_tables::CTableWriter::WriteFile("table_tolvar.rdf", vyr_tables::CTableWriter::TolvarToBinary({row})));
        tables = std::make_unique<CTableContainer>();
        ASSERT_TRUE(testtables::LoadTables(*tables, {{CTableContainer::TABLE_TOLVAR, "table_tolvar"}}));
        // The global only borrows the container; the fixture owns it and clears the global before
        // freeing it.
        g_pTableContainer = tables.get();
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        world = std::make_unique<dlgtest::AvatarWorld>();
        news = new CQVTNewsGui("QVTNewsGui");
        ASSERT_EQ(news->Create(), 1);
        CQelPLGuiManager::GetInstance()->AddGui(news);
    }
    void TearDown() override
    {
        // TearDown also runs after a failed assertion in SetUp, when the board may not have been
        // created yet.
        if (news) {
            // The manager must let go of the board before it is deleted, or it would keep a
            // pointer to freed memory.
            CQelPLGuiManager::GetInstance()->RemoveGui(news);
            news->Destroy();
            delete news;
        }
        world.reset();
        CDialogManager::DestoryInstance();
        g_pTableContainer = nullptr;
        tables.reset();
        GuiFixture::TearDown();
    }
    // The tournament's state notice as the globals keep it: the adult tournament open, both competitions'
    // match states.
    void States(std::uint8_t individual, std::uint8_t team)
    {
        // A zeroed body with only three bytes set: the two match states sit at offsets 18 and 27,
        // and everything else stays 0.
        std::vector<std::uint8_t> body(36 + sizeof(sTOLVAR_JOIN_INFO), 0);
        body[7] = 8;
        body[18] = individual;
        body[27] = team;
        // The kept state must be stored before the message goes out. The notice itself is all
        // zeros, so the states the test wants can only come from what was stored here.
        ASSERT_TRUE(world->slGlobal.SetTolvarStateInfo(body));
        // An avatar whose tournament record is linked (as the game's start links it) takes the kept state.
        SQelEventTolvarStateInfoNfy notice{};
        RWS::CMsg msg(g_EventTolvarStateInfoNfy, &notice);
        RWS::_SendMsg(msg);
    }
    // The reply's block: the winner's and the runner-up's names as its elements.
    static std::vector<std::uint8_t> Block(const std::u16string& winner, const std::u16string& second,
                                           std::uint16_t& winnerAt, std::uint16_t& secondAt)
    {
        // Each element is one byte with the name's length in bytes, then its UTF-16 characters
        // without a terminator. Kael takes 1 + 8 bytes at position 0 and Bea 1 + 6 at position 9,
        // 16 in all. An empty name is a single zero byte.
        std::vector<std::uint8_t> data;
        const auto put = [&data](const std::u16string& name) {
            const auto at = static_cast<std::uint16_t>(data.size());
            data.push_back(static_cast<std::uint8_t>(name.size() * 2));
            // Kept as an index, not a pointer, because the resize may move the buffer.
            const std::size_t from = data.size();
            data.resize(from + name.size() * 2);
            std::memcpy(data.data() + from, name.data(), name.size() * 2);
            return at;
        };
        winnerAt = put(winner);
        secondAt = put(second);
        // The header is four bytes, with the data's size in the last two, low byte first. The
        // positions given back count from the start of the data, so Bea's 9 is byte 13 of the
        // block.
        std::vector<std::uint8_t> block{0, 0, static_cast<std::uint8_t>(data.size()),
                                        static_cast<std::uint8_t>(data.size() >> 8)};
        block.insert(block.end(), data.begin(), data.end());
        return block;
    }
    std::array<std::wstring, 4> Lines() const
    {
        std::array<std::wstring, 4> out;
        for (int i = 0; i < 4; ++i)
            out[static_cast<std::size_t>(i)] = news->GetNotice(i)->GetText();
        return out;
    }

    std::unique_ptr<CTableContainer> tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    // Owned by the fixture and deleted in TearDown; it stays null until SetUp creates the board.
    CQVTNewsGui* news = nullptr;
};

TEST_F(TournamentNewsPrizeTest, ThePrizeNamesLandOnTheirCompetitionsLine)
{
    struct Case {
        const char* name;
        std::uint8_t individual, team, type;
        std::u16string winner, second;
        bool badWinner; // the winner's position past the block
        int line;       // -1: no line changes
        std::wstring text;
    };
    const std::vector<Case> cases = {
        {"individual winners, teams still fighting: line 2", 13, 5, 0, u"Kael", u"Bea", false, 1,
         L"Campe\u00F3n Kael, segundo Bea"},
        {"both ended: the individual list on line 1", 13, 13, 0, u"Kael", u"", false, 0, L"Solo : Campe\u00F3n Kael"},
        {"both ended: the team list on line 2", 13, 13, 1, u"Lobos", u"Grullas", false, 1,
         L"Grupos : Grupo Lobos, grupo segundo Grullas"},
        {"team winners, individuals still fighting: line 4", 9, 13, 1, u"Lobos", u"", false, 3, L"Grupo Lobos"},
        {"a name of 20 is shown with its first 16", 13, 5, 0, u"abcdefghijklmnopqrst", u"", false, 1,
         L"Campe\u00F3n abcdefghijklmnop"},
        {"no winner: the no-prize text only", 13, 5, 0, u"", u"Bea", false, 1, L"nadie"},
        {"a winner past the block is empty", 13, 13, 1, u"Lobos", u"Grullas", true, 1, L"Grupos : ning\u00FAn grupo"},
        {"individuals not ended: nothing", 12, 13, 0, u"Kael", u"Bea", false, -1, L""},
        {"teams not ended: nothing", 13, 12, 1, u"Lobos", u"", false, -1, L""},
    };
    // The board must be open, since a closed one ignores the reply, as the end of this test
    // checks.
    news->Show(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        States(c.individual, c.team);
        // The marker is set after States, so whatever the state notice wrote is overwritten and a
        // changed line can only come from the reply.
        for (int i = 0; i < 4; ++i)
            news->GetNotice(i)->SetText(L"antes");
        std::uint16_t winnerAt = 0, secondAt = 0;
        std::vector<std::uint8_t> block = Block(c.winner, c.second, winnerAt, secondAt);
        // The message carries only a pointer to the block, which therefore has to live until the
        // send is done. Position 400 is far outside: Lobos and Grullas take 11 + 15 = 26 bytes of
        // data.
        SVyrEventTolvarPrizeWinnerName prize{c.type, static_cast<std::uint16_t>(c.badWinner ? 400 : winnerAt), secondAt,
                                             block.data()};
        RWS::CMsg msg(g_EventTolvarPrizeWinnerName, &prize);
        RWS::_SendMsg(msg);
        std::array<std::wstring, 4> expected{L"antes", L"antes", L"antes", L"antes"};
        if (c.line >= 0)
            expected[static_cast<std::size_t>(c.line)] = c.text;
        // All four lines are compared, so a text that lands on a second line as well fails the
        // case.
        EXPECT_EQ(Lines(), expected);
    }
    // A closed board takes no names.
    news->Show(false);
    States(13, 5);
    std::uint16_t winnerAt = 0, secondAt = 0;
    std::vector<std::uint8_t> block = Block(u"Kael", u"Bea", winnerAt, secondAt);
    SVyrEventTolvarPrizeWinnerName prize{0, winnerAt, secondAt, block.data()};
    RWS::CMsg msg(g_EventTolvarPrizeWinnerName, &prize);
    RWS::_SendMsg(msg);
    EXPECT_EQ(news->GetNotice(1)->GetText(), std::wstring(L"antes"));
}

// The team winners' lines take the usual colours (red titles on the category
// background) even when the individual lines have nothing to say.
TEST_F(TournamentNewsPrizeTest, TheTeamWinnersLinesTakeTheUsualColours)
{
    // This test opens the board through the dialog manager, which needs the board's SwitchDialog
    // registered first.
    CDialogManager::GetInstance()->RegistDialog(CQVTNewsGui::kDialogId, news, &CQVTNewsGui::SwitchDialog);
    States(13, 13);
    CDialogManager::GetInstance()->OpenDialog(CQVTNewsGui::kDialogId);
    ASSERT_TRUE(news->IsShow());
    ASSERT_EQ(news->GetNotice(0)->GetTextColor(), 0xFFFFFFu) << "both ended: the prize layout";
    ASSERT_EQ(news->GetNotice(2)->GetTextColor(), 0u);
    ASSERT_TRUE(news->GetNotice(2)->GetSurface().empty());
    // The individual state leaves 13 while the teams stay at it, so the board has to give up the
    // layout for both ended.
    States(14, 13);
    sTOLVAR_UPDATE_MATCH_STATE_INFO team{};
    team.byMatchState = 13;
    CQelSLEventGenerator::TolvarUpdateMatchStateNfy(1, team);
    const struct {
        int line;
        unsigned int colour;
        bool back;
    } lines[] = {{0, 255, true}, {1, 0, false}, {2, 255, true}, {3, 0, false}};
    for (const auto& l : lines) {
        EXPECT_EQ(news->GetNotice(l.line)->GetTextColor(), l.colour) << "line " << l.line + 1;
        EXPECT_EQ(!news->GetNotice(l.line)->GetSurface().empty(), l.back) << "line " << l.line + 1;
    }
    EXPECT_EQ(news->GetNotice(3)->GetText(), std::wstring()) << "cleared until the names arrive";
    // The registration holds the board's pointer and has to go before TearDown deletes the board.
    CDialogManager::GetInstance()->UnRegistDialog(CQVTNewsGui::kDialogId);
}

} // namespace tourneynewsprizetest
