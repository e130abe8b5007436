// The touch quest window: the list it keeps from the quest messages, its order
// by category, the detail a reply fills, the objectives and state texts, the
// paging by the screen's height, the share's wait and the give-up question;
// the icons of skill rewards.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/quest/CMovilMisionesGui.h"
#include "VyrClient/Client/Main/ui/touch/MovilVentanas.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "core/QelTimer.h"
#include "core/RwsEventHandler.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/TableContainer.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/tables/TableWriter.h"
#include "tests/support/BgraPng.h"
#include "tests/support/WrittenOnce.h"
#include "engine/RtPortImage.h"
#include "engine/RwImage.h"
#include "gui/core/CTexture.h"

namespace {

// Drives the touch quest window through the events that the simulation raises, then reads its
// list, texts and widgets back. The fixture builds files, tables, dialog manager and avatar world
// in that order, and entering the world makes the window. Quests come in through registration
// notices or a detail reply, and clicks are raised on the buttons' own signals. Time comes from a
// nanosecond counter that a test sets by hand, so waits are checked without sleeping. The global
// table pointer, clock hook and client size outlive a single step, so whoever changes them has to
// put them back.
std::int64_t g_questsClockNs = 0;
std::int64_t QuestsClock()
{
    return g_questsClockNs;
}

sTS_KEY QuestsKey(std::uint16_t id)
{
    sTS_KEY key;
    key.byKind = 0;
    key.tID = id;
    return key;
}

// Counts the share requests the window raises.
class QuestsListener : public RWS::CEventHandler
{
public:
    // Linked for as long as the object lives: a local listener is unlinked when the test body
    // ends, before TearDown takes the window away.
    QuestsListener() { LinkMsg(g_EventQuestShare_Nfy, nullptr, 0x8000); }
    ~QuestsListener() override { UnLinkMsg(g_EventQuestShare_Nfy); }
    void HandleEvents(RWS::CMsg& msg) override
    {
        // Keeps the quest number and not just a count, so a test can check both how many requests
        // were raised and for which quest.
        if (msg.Id == g_EventQuestShare_Nfy && msg.pData)
            sharedOnes.push_back(static_cast<const SQelEventQuestShare_Nfy*>(msg.pData)->sTSKey.tID);
    }
    std::vector<std::uint16_t> sharedOnes;
};

class QuestWindowTest : public dlgtest::GuiFixture
{
protected:
    // The order matters: the scripts and the text table must be on disk before they are loaded,
    // and the tables, dialog manager and avatar must stand before the world entry that makes the
    // window. A failed ASSERT here skips the test body, but TearDown still runs.
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        // The ids are grouped by use: 100s name areas, 200s titles, 300 the goal, 400s event texts
        // and stories. "\\n" puts a backslash and an n into the record, not a line break; the
        // window's text reader turns the pair into a break or a space.
        ASSERT_TRUE(vyr_tables::CTableWriter::WriteFile(
            "table_quest_text_data.rdf",
            vyr_tables::CTableWriter::QuestTextToBinary({{100, "Bosque [font color=\"FF0000\"]Alto[/font]"},
                                                         {101, "Aldea"},
                                                         {200, "El reloj perdido"},
                                                         {201, "Un recado"},
                                                         {202, "Tercera"},
                                                         {300, "Encuentra el reloj\\ny vuelve"},
                                                         {400, "Habla con Bo"},
                                                         {401, "Mira el pozo"},
                                                         {402, "uno\\ndos\\ntres\\ncuatro\\ncinco\\nseis\\nsiete"},
                                                         {403, "uno\\ndos\\ntres"}})));
        tables = std::make_unique<CTableContainer>();
        ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_QUEST_TEXT_DATA, "table_quest_text_data"}}));
        g_pTableContainer = tables.get();
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        world = std::make_unique<dlgtest::AvatarWorld>();
        // The counter is a global, so it goes back to zero for each test; a value left by an
        // earlier one would shift the share's wait.
        CQelTimer::SetClock(&QuestsClock);
        g_questsClockNs = 0;
        MovilVentanas_EntrarMundo();
        // Borrowed, not owned: the touch window module makes the window and destroys it, so the
        // fixture must not delete it.
        window = CMovilMisionesGui::Existing();
        ASSERT_NE(window, nullptr) << "made when the avatar enters the world";
    }
    // Undoes SetUp from the window downwards. The windows go while the world, dialog manager and
    // tables still stand, and the global table pointer is cleared before the container it points
    // to is freed.
    void TearDown() override
    {
        MovilVentanas_Destruir();
        EXPECT_EQ(CMovilMisionesGui::Existing(), nullptr);
        CQelTimer::SetClock(nullptr);
        world.reset();
        CDialogManager::DestoryInstance();
        g_pTableContainer = nullptr;
        tables.reset();
        dlgtest::GuiFixture::TearDown();
    }
    // Raises the registration notice as the simulation would. Text 300 is passed for each quest,
    // so tests that use this helper tell quests apart by id, area, title and state.
    static void Registrar(std::uint16_t id, std::uint32_t zone, std::uint32_t title, std::uint32_t sort,
                          bool compartible = false, std::uint32_t state = 0)
    {
        CQelSLEventGenerator::RegQuest_Nfy(QuestsKey(id), true, compartible, zone, state, title, 300,
                                           static_cast<eQUEST_SORT_TYPE>(sort));
    }
    // The quest numbers in the order the window holds them, which makes an expected order a plain
    // list of ids.
    std::vector<std::uint16_t> Ids() const
    {
        std::vector<std::uint16_t> ids;
        for (const auto& m : window->GetQuests())
            ids.push_back(m.clave.tID);
        return ids;
    }
    // Calls the click signal directly, with no hit test. A hidden button can therefore be pressed
    // too, and tests use that to show that the handler itself refuses, not only that the button is
    // out of sight.
    static void Press(gui::CButton* b) { b->SigClicked().Call(b); }

    std::unique_ptr<CTableContainer> tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    CMovilMisionesGui* window = nullptr;
};

TEST_F(QuestWindowTest, QuestsListedFromWorldEntryInTheirCategoriesOrder)
{
    Registrar(10, 101, 200, 0); // "Aldea"
    Registrar(11, 100, 201, 0); // "Bosque Alto"
    Registrar(12, 101, 202, 0); // "Aldea", after 10
    // 0xFFFFFFFF stands for no text here, both as area and as title: the category ends up empty
    // and the title falls back to a general word.
    Registrar(13, 0xFFFFFFFF, 0xFFFFFFFF, 0);
    EXPECT_EQ(Ids(), (std::vector<std::uint16_t>{10, 11, 12, 13})) << "kept while hidden, in registration order";
    EXPECT_FALSE(window->EstaAbierta());

    // Opening sorts the list by category text: empty, then "Aldea", then "Bosque Alto". Quests 10
    // and 12 share "Aldea" and keep the order they were registered in, so 10, 11, 12, 13 becomes
    // 13, 10, 12, 11.
    EXPECT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::Quests));
    ASSERT_TRUE(window->EstaAbierta());
    EXPECT_TRUE(MovilVentanas_AlgunaAbierta());
    EXPECT_EQ(Ids(), (std::vector<std::uint16_t>{13, 10, 12, 11}))
        << "no area first, equal categories keep their order";
    EXPECT_EQ(window->GetQuests()[0].titulo, L"Misi\u00F3n") << "an empty title";
    EXPECT_EQ(window->GetQuests()[3].categoria, L"Bosque Alto") << "markup dropped";
    EXPECT_EQ(window->GetCount()->GetText(), L"En curso: 4 / 30");
    ASSERT_NE(window->Selected(), nullptr);
    EXPECT_EQ(window->Selected()->clave.tID, 13) << "the first quest is selected";
    EXPECT_EQ(window->GetRowTitle(1)->GetText(), L"El reloj perdido");
    EXPECT_EQ(window->GetSubtitulo(1)->GetText(), L"Aldea  -  En curso");
    EXPECT_TRUE(window->GetRowMark()->IsVisible());

    // Quest 10 is replaced, not doubled. It leaves its place and goes in behind 12, the last of
    // "Aldea", but still ahead of 11 in "Bosque Alto".
    Registrar(10, 101, 200, 0);
    EXPECT_EQ(Ids(), (std::vector<std::uint16_t>{13, 12, 10, 11})) << "registered again: to its category's end";
    // Three removals: one by key, one by bare number through the other notice, and one for a quest
    // the list does not hold, which must change nothing. From 13, 12, 10, 11 that leaves 13 and
    // 10.
    CQelSLEventGenerator::UnregQuest_Nfy(QuestsKey(12));
    CQelSLEventGenerator::RemovingVURQuest_Nfy(11);
    CQelSLEventGenerator::UnregQuest_Nfy(QuestsKey(99));
    EXPECT_EQ(Ids(), (std::vector<std::uint16_t>{13, 10}));

    EXPECT_TRUE(MovilVentanas_Alternar(EGameTouchWindow::Quests));
    EXPECT_FALSE(window->EstaAbierta()) << "a second request closes it";
    EXPECT_FALSE(MovilVentanas_AlgunaAbierta());

    // Sent while the window is closed, so the list must follow the message whether or not it is on
    // screen.
    RWS::CMsg out(g_EventGameServerChangeOut, nullptr);
    RWS::_SendMsg(out);
    EXPECT_TRUE(window->GetQuests().empty()) << "a server change empties the list";
}

TEST_F(QuestWindowTest, StateTextsFromTheFlagsAndTheObjectives)
{
    // The words are laid over the event data as raw 32-bit values. For kind 5 the first is the
    // objective's text, the third the count needed and the fourth the count reached, so {400, 0,
    // 3, 1} reads as 1 of 3.
    struct Row {
        const char* name;
        std::uint32_t state;
        std::int32_t kind;
        std::vector<std::uint32_t> words;
        std::wstring text;
        std::uint32_t color;
    };
    // The state flags win over the objectives: with 0x2 or 0x10000 set, the same 1 of 3 is not
    // shown. A count above the need is capped, 12 of 10 giving 10/10, and a need of zero or an
    // unknown text gives no count. In the kind 6 row the three texts sit six words apart, at 3, 9
    // and 15, and only the first group starts with a 1, hence 1/3.
    const Row caseRows[] = {
        {"failed", 0x1, -1, {}, L"Fallida", 0x6478FF},
        {"blocked by an error", 0x2, 5, {400, 0, 3, 1}, L"Fallida", 0x6478FF},
        {"ready to hand in", 0x10000, 5, {400, 0, 3, 1}, L"Lista para entregar", 0x8CFF82},
        {"counted", 0, 5, {400, 0, 3, 1}, L"Avance 1/3", 0x82CDFF},
        {"more than needed counts the needed", 0, 5, {400, 0, 10, 12}, L"Avance 10/10", 0x82CDFF},
        {"nothing needed", 0, 5, {400, 0, 0, 0}, L"En curso", 0x82CDFF},
        {"a text that is missing", 0, 5, {999, 0, 3, 1}, L"En curso", 0x82CDFF},
        {"one of three done", 0, 6, {1, 0, 0, 400, 0, 0, 0, 0, 0, 401, 0, 0, 0, 0, 0, 400}, L"Avance 1/3", 0x82CDFF},
        {"no event data", 0, -1, {}, L"En curso", 0x82CDFF},
    };
    for (const Row& c : caseRows) {
        CMovilMisionesGui::SMision m;
        m.estado = c.state;
        m.tipoEvento = c.kind;
        // Copies just the words given, so the rest of the event data stays as the quest was
        // constructed. An empty row is skipped because an empty vector may hand out a null
        // pointer, which memcpy must not get.
        if (!c.words.empty())
            std::memcpy(&m.evento, c.words.data(), 4 * c.words.size());
        std::wstring text;
        std::uint32_t color = 0;
        CMovilMisionesGui::EstadoDe(m, text, color);
        EXPECT_EQ(text, c.text) << c.name;
        EXPECT_EQ(color, c.color) << c.name;
    }
}

TEST_F(QuestWindowTest, WrappingAndCutting)
{
    struct Row {
        std::wstring text;
        std::size_t width;
        std::vector<std::wstring> lines;
    };
    // Lines break at a space, which is then dropped; a word longer than the width is cut hard, so
    // 100 letters at 44 give 44, 44 and 12. Blank lines and a trailing break produce no line, a
    // tab counts as a space, and text made only of spaces gives no lines at all.
    const Row caseRows[] = {
        {L"abc def", 3, {L"abc", L"def"}},
        {std::wstring(100, L'x'), 44, {std::wstring(44, L'x'), std::wstring(44, L'x'), std::wstring(12, L'x')}},
        {L"uno\n\n  \ndos\ttres\n", 20, {L"uno", L"dos tres"}},
        {L"  ", 5, {}},
    };
    for (const Row& c : caseRows) {
        std::vector<std::wstring> lines;
        CMovilMisionesGui::Envolver(c.text, c.width, lines);
        EXPECT_EQ(lines, c.lines) << c.width;
    }
    // The dots count towards the limit: 31 letters cut to 30 keep 27 and add three dots. A text of
    // exactly 30 is left whole.
    EXPECT_EQ(CMovilMisionesGui::Recortar(std::wstring(31, L'a'), 30), std::wstring(27, L'a') + L"...");
    EXPECT_EQ(CMovilMisionesGui::Recortar(std::wstring(30, L'a'), 30), std::wstring(30, L'a'));
    // The second argument chooses what becomes of the written "\\n": true keeps it as a line break
    // for the detail, false makes it a space so that the text fits on one line.
    EXPECT_EQ(CMovilMisionesGui::TextoQuest(300, false), L"Encuentra el reloj y vuelve");
    EXPECT_EQ(CMovilMisionesGui::TextoQuest(300, true), L"Encuentra el reloj\ny vuelve");
    EXPECT_EQ(CMovilMisionesGui::TextoQuest(0xFFFFFFFF, true), L"");
}

TEST_F(QuestWindowTest, PagesFollowTheScreensHeight)
{
    struct Row {
        int height;
        int window;
        int rows;
    };
    // At 500 the window leaves 24 pixels, 500 - 24 = 476. At 400 the same margin would give 376,
    // but the expected height is the full 400.
    for (const Row c : {Row{768, 696, 5}, Row{500, 476, 3}, Row{400, 400, 2}}) {
        // The stored client height and the event carry the same value, so the result does not
        // depend on which of the two the window reads.
        global->m_iClientHeight = c.height;
        SQelPLEventResize resize{1024, c.height, 0};
        RWS::CMsg msg(g_EventResize, &resize);
        RWS::_SendMsg(msg);
        EXPECT_EQ(window->GetLayoutHeight(), c.window) << c.height;
        EXPECT_EQ(window->GetRowsPerPage(), c.rows) << c.height;
    }
    // The loop ends at height 400 with two rows a page. The paging below counts on five rows, so
    // the height goes back to 768 first.
    global->m_iClientHeight = 768;
    SQelPLEventResize resize{1024, 768, 0};
    RWS::CMsg msg(g_EventResize, &resize);
    RWS::_SendMsg(msg);
    for (std::uint16_t id = 1; id <= 5; ++id)
        Registrar(id, 101, 200, 0);
    MovilVentanas_Alternar(EGameTouchWindow::Quests);
    EXPECT_FALSE(window->GetPrev()->IsVisible()) << "five quests: one page";
    // The sixth quest has the same area as the others, so it goes to the end and stands alone on
    // the second page. The window is already open, so the page buttons have to appear on
    // registration and not just on opening.
    Registrar(6, 101, 201, 0);
    EXPECT_TRUE(window->GetSig()->IsVisible());
    // Pages count from zero, and a card's number is its row on the page: card 0 of page 1 is the
    // sixth quest. Turning the page leaves the selection alone, and only touching the card moves
    // it.
    Press(window->GetSig());
    EXPECT_EQ(window->GetPage(), 1);
    EXPECT_FALSE(window->GetRowMark()->IsVisible()) << "the selected quest is on the first page";
    EXPECT_TRUE(window->GetCard(0)->IsVisible());
    EXPECT_FALSE(window->GetCard(1)->IsVisible());
    Press(window->GetCard(0));
    EXPECT_EQ(window->Selected()->clave.tID, 6);
    EXPECT_TRUE(window->GetRowMark()->IsVisible());
    Press(window->GetCard(3));
    EXPECT_EQ(window->Selected()->clave.tID, 6) << "an empty row does nothing";
}

// A quest's detail asked for from the desktop list opens this window only while the touch windows answer.
// The window hangs 12 pixels from the right edge, centred in the height, its page controls below its rows.
TEST_F(QuestWindowTest, TheWindowHangsFromTheRightEdgeCentredInTheHeight)
{
    // The right edge is the width less 12, the window is 900 wide where there is room (1388 - 900
    // = 488) and 776 on a screen of 800. The top is half of what the height leaves: (768 - 696) /
    // 2 = 36. The page controls move 88 per row: 104 + 5 * 88 = 544, with three rows 368, with two
    // 280.
    const struct {
        int width, height;
        CRectangle rect;
        int pageY;
    } screens[] = {{1400, 768, CRectangle(488, 36, 1388, 732), 544},
                   {1024, 500, CRectangle(112, 12, 1012, 488), 368},
                   {800, 400, CRectangle(12, 0, 788, 400), 280}};
    for (const auto& c : screens) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        global->m_iClientWidth = c.width;
        global->m_iClientHeight = c.height;
        SQelPLEventResize resize{c.width, c.height, 0};
        RWS::CMsg msg(g_EventResize, &resize);
        RWS::_SendMsg(msg);
        const CRectangle rect = window->GetRoot()->GetPosition();
        EXPECT_EQ(rect.left, c.rect.left);
        EXPECT_EQ(rect.top, c.rect.top);
        EXPECT_EQ(rect.right, c.rect.right);
        EXPECT_EQ(rect.bottom, c.rect.bottom);
        // These positions are relative to the window, not the screen. That is why the next button
        // stays at 376 for all three widths, and the follow button is measured from the window's
        // own height, such as 696 - 128 = 568.
        EXPECT_EQ(window->GetPrev()->GetPosition().top, c.pageY);
        EXPECT_EQ(window->GetSig()->GetPosition().left, 376);
        EXPECT_EQ(window->GetFollow()->GetPosition().top, c.rect.bottom - c.rect.top - 128);
    }
    // The size belongs to the shared global object, and the last case leaves it at 800 x 400.
    global->m_iClientWidth = 1024;
    global->m_iClientHeight = 768;
}

// A story of seven lines scrolls its first line from 0 to 2 and no further, one of three does not scroll;
// touching the selected reward slot again lets it go; the follow button stays away during a time-machine quest.
TEST_F(QuestWindowTest, TheStoryScrollsWithinItsLinesAndASlotTouchedAgainLetsGo)
{
    SQelQuestRewards fixed, eligible;
    fixed[0] = {2, 0, 150};
    fixed[1] = {4, 0, 200};
    uSTOC_EVT_DATA event{};
    // Stands in for a server's detail reply; only the quest and the story text vary. The time
    // value 0xFFFFFFFF means no time limit, so no time line is added to the texts.
    const auto detail = [&](std::uint16_t id, std::uint32_t story) {
        CQelSLEventGenerator::ShowQuestWindow_Nfy(QuestsKey(id), 100, 201, 0, 1, static_cast<eGRADE_TYPE>(-1), 300,
                                                  story, fixed, eligible, 150, 200,
                                                  static_cast<eSTOC_EVT_DATA_TYPE>(0xFF), event, 0xFFFFFFFF, 0, 0, 0);
    };
    // Text 402 has seven lines. A first line that stops at 2 means five are on show at once: 2 + 5
    // = 7.
    detail(22, 402);
    ASSERT_TRUE(window->EstaAbierta());
    Press(window->GetTab(1));
    ASSERT_EQ(window->GetLines().size(), 7u);
    EXPECT_TRUE(window->GetUp()->IsVisible());
    EXPECT_TRUE(window->GetDown()->IsVisible());
    // The third touch down and the third touch up hit the ends: the first line must stay at "tres"
    // and "uno", neither running on nor wrapping round.
    const struct {
        bool down;
        const wchar_t* first;
    } touches[] = {{true, L"dos"}, {true, L"tres"}, {true, L"tres"}, {false, L"dos"}, {false, L"uno"}, {false, L"uno"}};
    for (const auto& t : touches) {
        Press(t.down ? window->GetDown() : window->GetUp());
        EXPECT_EQ(window->GetDetailLine(0)->GetText(), t.first);
    }
    // A second reply moves the selection to its quest. Its story has three lines, fewer than fit,
    // so both arrows go and the fourth line of the detail is hidden.
    detail(23, 403);
    Press(window->GetTab(1));
    ASSERT_EQ(window->Selected()->clave.tID, 23);
    EXPECT_EQ(window->GetLines().size(), 3u);
    EXPECT_FALSE(window->GetUp()->IsVisible());
    EXPECT_FALSE(window->GetDown()->IsVisible());
    EXPECT_FALSE(window->GetDetailLine(3)->IsVisible());

    // Slot 1 holds the second fixed reward, and the mark is expected one step of 71 to the right
    // of 460.
    Press(window->GetSlot(1));
    EXPECT_TRUE(window->GetRewardMark()->IsVisible());
    EXPECT_EQ(window->GetRewardMark()->GetPosition().left, 460 + 71);
    EXPECT_TRUE(window->GetRewardNameLine()->IsVisible());
    EXPECT_EQ(window->GetRewardNameLine()->GetText(), window->GetRewardName(1));
    Press(window->GetSlot(1));
    EXPECT_FALSE(window->GetRewardMark()->IsVisible());
    EXPECT_FALSE(window->GetRewardNameLine()->IsVisible());

    EXPECT_TRUE(window->GetFollow()->IsVisible());
    CQelWorldConcept concepts;
    concepts.AddWorldPlayConcept(WORLD_PLAY_TIME_MACHINE);
    // Visibility is read after a tab press, so the button is judged once the window has worked its
    // controls out again under the new concept.
    Press(window->GetTab(0));
    EXPECT_FALSE(window->GetFollow()->IsVisible());
    concepts.RemoveWorldPlayConcept(WORLD_PLAY_TIME_MACHINE);
}

TEST_F(QuestWindowTest, ADetailReplyOpensTheWindowOnlyWhileTheTouchRoutesAreOn)
{
    const struct {
        bool touchRoutes;
        bool opens;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.touchRoutes ? "touch routes on" : "touch routes off");
        // Closes the window left open by the first case; otherwise the second could not tell a
        // reply that opens nothing from a window that was open already.
        window->Cerrar();
        CDialogManager::GetInstance()->SetTouchRoutesOn(c.touchRoutes);
        SQelQuestRewards none;
        uSTOC_EVT_DATA event{};
        CQelSLEventGenerator::ShowQuestWindow_Nfy(QuestsKey(21), 100, 201, 0, 1, static_cast<eGRADE_TYPE>(-1), 300,
                                                  401, none, none, 0, 0, static_cast<eSTOC_EVT_DATA_TYPE>(0xFF),
                                                  event, 0xFFFFFFFF, 0, 0, 0);
        EXPECT_EQ(window->EstaAbierta(), c.opens);
    }
    // The last case switches the routes off in the shared dialog manager, so they are switched on
    // again here.
    CDialogManager::GetInstance()->SetTouchRoutesOn(true);
}

TEST_F(QuestWindowTest, ADetailReplyOpensTheWindowOnItsQuestWithItsRewards)
{
    SQelQuestRewards fixed, eligible;
    // The entries are placed with gaps on purpose: the window has to close them up and list the
    // fixed rewards ahead of those to choose from. The reply also carries 150 and 200 as separate
    // arguments, equal to the entries' amounts; keep the two in step when changing either.
    fixed[1] = {2, 0, 150};
    eligible[0] = {4, 0, 200};
    eligible[2] = {7, 0, 1};
    uSTOC_EVT_DATA event{};
    CQelSLEventGenerator::ShowQuestWindow_Nfy(QuestsKey(20), 100, 201, 0, 1, static_cast<eGRADE_TYPE>(-1), 300, 401,
                                              fixed, eligible, 150, 200, static_cast<eSTOC_EVT_DATA_TYPE>(0xFF),
                                              event, 3725000, 0, 0, 0);
    ASSERT_TRUE(window->EstaAbierta()) << "a detail asked elsewhere opens the window";
    const CMovilMisionesGui::SMision* m = window->Selected();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->clave.tID, 20);
    EXPECT_EQ(m->numRecompensas, 3) << "empty entries skipped";
    EXPECT_EQ(m->numElegibles, 2);
    EXPECT_EQ(window->GetRewardName(0), L"Experiencia  x150");
    EXPECT_EQ(window->GetRewardName(1), L"(A elegir) Kolda  x200") << "the money named as everywhere else";
    EXPECT_EQ(window->GetRewardName(2), L"(A elegir) Recompensa probable");
    ASSERT_GE(window->GetLines().size(), 3u);
    // The limit comes in milliseconds: 3725000 is 3725 seconds, or 62 minutes and 5 seconds.
    // Minutes run past 60 and are not turned into hours. The time takes the first line and pushes
    // the goal's two lines down.
    EXPECT_EQ(window->GetLines()[0].texto, L"Tiempo: 62:05");
    EXPECT_EQ(window->GetLines()[1].texto, L"Encuentra el reloj");
    EXPECT_EQ(window->GetLines()[2].texto, L"y vuelve");
    EXPECT_EQ(window->GetLines()[1].color, 0xE8E1E1u);
    // The time line belongs to the first tab only, so the story's single line is all that is left
    // here.
    Press(window->GetTab(1));
    ASSERT_EQ(window->GetLines().size(), 1u);
    EXPECT_EQ(window->GetLines()[0].texto, L"Mira el pozo") << "the story";
    EXPECT_FALSE(window->GetUp()->IsVisible());
}

// A skill reward shows the skill's icon, and a combo skill's (class 2) the
// icon of its combo set of the same index.
TEST_F(QuestWindowTest, ASkillRewardShowsItsIconAndAComboSkillItsSetsIcon)
{
    // Icons are read from real PNG files, so the format has to be registered before the window
    // asks for a texture.
    ASSERT_TRUE(RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite));
    std::filesystem::create_directories("texture/gui/icon");
    const std::vector<std::uint8_t> grey(16 * 16 * 4, 128);
    for (const char* file : {"DEF_QEL_ICO.png", "golpe.png", "remolino.png", "combo.png"})
        ASSERT_TRUE(writeBgraPng((std::string("texture/gui/icon/") + file).c_str(), grey, 16, 16));
    // Skill 5100 has an icon of its own, "remolino", while the set with the same index has
    // "combo". The two names differ so that taking the skill's own icon by mistake would show.
    ASSERT_TRUE(dlgtest::WriteTable("CSkillTable", "table_skill_data",
                                    {{"Tblidx", "Validity_Able", "Skill_Class", "Next_Skill_Tblidx", "Icon_Name"},
                                     {{"5000", "1", "1", "4294967295", "golpe.png"},
                                      {"5100", "1", "2", "4294967295", "remolino.png"}}}));
    ASSERT_TRUE(dlgtest::WriteTable("CQZBSetTable", "table_qzb_set_data",
                                    {{"Tblidx", "Validity_Able", "Icon_Name"}, {{"5100", "1", "combo.png"}}}));
    // Loaded into the container the fixture has already published, so the window sees the new
    // tables without the global pointer changing.
    ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_SKILL, "table_skill_data"},
                                              {CTableContainer::TABLE_QZB_SET, "table_qzb_set_data"}}));
    SQelQuestRewards fixed, eligible;
    fixed[0] = {3, 5000, 1};
    fixed[1] = {6, 5100, 1};
    uSTOC_EVT_DATA event{};
    CQelSLEventGenerator::ShowQuestWindow_Nfy(QuestsKey(21), 100, 201, 0, 1, static_cast<eGRADE_TYPE>(-1), 300, 401,
                                              fixed, eligible, 0, 0, static_cast<eSTOC_EVT_DATA_TYPE>(0xFF), event,
                                              0xFFFFFFFF, 0, 0, 0);
    ASSERT_TRUE(window->EstaAbierta());
    const struct {
        int slot;
        const char* icon;
    } cases[] = {{0, "golpe"}, {1, "combo"}};
    // Only part of the name is compared, so the test does not depend on how the texture's name
    // carries its folder or ending.
    for (const auto& c : cases) {
        const gui::CTexture* icon = window->GetRewardIcon(c.slot);
        ASSERT_NE(icon, nullptr) << c.slot;
        ASSERT_NE(icon->GetName(), nullptr) << c.slot;
        EXPECT_NE(std::string(icon->GetName()).find(c.icon), std::string::npos)
            << c.slot << ": " << icon->GetName();
    }
}

// The cards and the reward slots carry no caption: theirs stays white and in place in every state. The icon
// layer is a bare panel that only its paint draws on.
TEST_F(QuestWindowTest, TheCardsAndSlotsHoldTheirCaptionsStillAndTheIconLayerHasNoSurface)
{
    ASSERT_NE(window->GetIconLayer(), nullptr);
    EXPECT_TRUE(window->GetIconLayer()->GetSurface()->empty());
    EXPECT_FALSE(window->GetIconLayer()->IsEnabled());
    const struct {
        const char* what;
        gui::CButton* button;
    } buttons[] = {{"card 0", window->GetCard(0)},
                   {"card 4", window->GetCard(4)},
                   {"slot 0", window->GetSlot(0)},
                   {"slot 5", window->GetSlot(5)}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.what);
        ASSERT_NE(b.button, nullptr);
        const gui::CStaticBox* caption = b.button->GetTextComponent();
        ASSERT_NE(caption, nullptr);
        // Pressed and disabled are tried one after the other, each undone before the next, so a
        // failure points to a single state.
        b.button->SetDown(true);
        EXPECT_EQ(caption->GetPosition().left, 0);
        EXPECT_EQ(caption->GetPosition().top, 0);
        EXPECT_EQ(caption->GetTextColor(), 0xFFFFFFu);
        b.button->SetDown(false);
        b.button->Enable(false);
        EXPECT_EQ(caption->GetTextColor(), 0xFFFFFFu);
        b.button->Enable(true);
    }
}

TEST_F(QuestWindowTest, ASharesWaitAndTheGiveUpQuestion)
{
    QuestsListener listener;
    Registrar(30, 101, 200, 0, true);
    MovilVentanas_Alternar(EGameTouchWindow::Quests);
    EXPECT_FALSE(window->GetShare()->IsVisible()) << "alone: nobody to share with";
    // Pressing the hidden button still reaches its handler, which must raise nothing for an avatar
    // without a party.
    Press(window->GetShare());
    EXPECT_TRUE(listener.sharedOnes.empty());

    CQelParty* party = world->avatar->GetParty();
    for (std::uint32_t handle : {70u, 81u}) {
        auto member = std::make_unique<sPartyMember>();
        member->hSerial = handle;
        ASSERT_TRUE(party->AddMember(handle, std::move(member)));
    }
    // The window is told of the new members by this message; the share button is checked only
    // after it.
    RWS::CMsg party_msg(g_EventPartyUpdateValue, nullptr);
    RWS::_SendMsg(party_msg);
    EXPECT_TRUE(window->GetShare()->IsVisible());
    struct Step {
        std::int64_t ms;
        bool enviada;
    };
    // 5000 ms after the last share is still too soon; 5001 ms is not.
    const Step steps[] = {{1000, true}, {6000, false}, {6001, true}, {11001, false}};
    std::size_t expected = 0;
    // The first share goes out at once, with no wait counted from time zero. At 6000 exactly 5000
    // ms have passed, so it is refused, and that refusal does not start the wait again, or 6001
    // would fail too. The share at 6001 does start it again, so 11001 is refused.
    for (const Step& p : steps) {
        // The steps are in milliseconds, the clock in nanoseconds.
        g_questsClockNs = p.ms * 1000000;
        Press(window->GetShare());
        expected += p.enviada ? 1 : 0;
        EXPECT_EQ(listener.sharedOnes.size(), expected) << p.ms;
        EXPECT_EQ(window->GetNotice()->GetText(),
                  p.enviada ? L"Misi\u00F3n compartida con el grupo" : L"Espera unos segundos para volver a compartir")
            << p.ms;
    }
    EXPECT_EQ(listener.sharedOnes.back(), 30);

    EXPECT_TRUE(window->GetAbandon()->IsVisible());
    Press(window->GetAbandon());
    EXPECT_EQ(window->GetQuests().size(), 1u) << "asked first: nothing leaves the list";
    // Same area as quest 30, so it lands behind it, on card 1. The button that quest 30 showed
    // must go as soon as 7000 is selected.
    Registrar(7000, 101, 201, 0);
    Press(window->GetCard(1));
    ASSERT_EQ(window->Selected()->clave.tID, 7000);
    EXPECT_FALSE(window->GetAbandon()->IsVisible()) << "not a quest a player may give up";
}

} // namespace
