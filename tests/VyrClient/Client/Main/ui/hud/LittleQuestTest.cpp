// The little quest tracker: the running quests of its type from the quest list,
// one shown at a time with its goal lines and time left, following the quest
// messages, cycled and removed in the list's order.
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSQuestProgressRecord.h"
#include "VyrClient/Client/Main/ui/quest/CQuestGui.h"
#include "tools/dialogs/QuestScriptWriter.h"
#include "VyrClient/Client/Main/ui/hud/quest/CLittleQuestContainer.h"
#include "VyrClient/Lib/QelSimulation/QelSLApiInit.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLAvatarPartsLink.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCMain.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TableFileNameList.h"
#include "tools/demo/TriggersDemo.h"
#include "tools/tables/TableWriter.h"
#include "tools/trigger/TSArchiveWriter.h"

namespace {

using vyr_demo::kQuestTimed;
using vyr_tables::CTableWriter;
using vyr_trigger::CTSArchiveWriter;

// Runs CLittleQuestContainer on plain text boxes instead of a real dialog. The fixture writes
// three timed quests with consecutive ids, their texts and the tables behind the goal names; Enter
// then makes an avatar with some of them in progress and, after it, the tracker. Quest events
// follow, reaching the quest list through the quest dialogs' hub, which has to exist before Enter.
// Shown reads the result back as one string for each box, so text, order, colour and visibility
// are compared together.
constexpr unsigned short kSecond = kQuestTimed + 1;
constexpr unsigned short kThird = kQuestTimed + 2;
constexpr unsigned int kGreen = CLittleQuestContainer::kColorOpen;
constexpr unsigned int kGrey = CLittleQuestContainer::kColorMet;

// The parts of the key other than the quest id are fixed, so events for the same id name the same
// quest.
sTS_KEY Key(unsigned short id)
{
    return sTS_KEY{0, id, 0, 1, 1};
}

class LittleQuestTest : public dlgtest::GuiFixture
{
protected:
    // The order matters: the quest archive is on disk and the tables are loaded before
    // triggers.Create, and the dialog manager exists before the hub.
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        CTSArchiveWriter::ENTRIES quests;
        // The three quests share one timed script and differ in their id, so the tests tell them
        // apart by id and title.
        for (unsigned short id : {kQuestTimed, kSecond, kThird})
            quests.emplace_back(std::to_string(id) + ".t", vyr_demo::ScriptQuestTimed(id));
        ASSERT_TRUE(vyr_demo::WriteTriggersDemo("."));
        ASSERT_TRUE(CTSArchiveWriter::WriteFile(
            "ts/quest.e", CTSArchiveWriter::Encipher(CTSArchiveWriter::Zip(quests), CVyrTSMain::GetArchiveKey())));
        WriteTables();
        LoadTexts({{"DST_VUR_BALLOON_REMAIN_TIME", L"Tiempo "}});
        API_LinkSLAvatarParts();
        ASSERT_TRUE(triggers.Create());
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        ASSERT_TRUE(vyr_dialogs_tools::QuestScriptWriter::WriteQuestSet("."));
        // The list takes the quest notices through the quest dialogs' hub.
        questHub = std::make_unique<CQuestGui>();
        ASSERT_TRUE(questHub->Create());
        // The boxes take root as their parent and the fixture keeps plain pointers to them. The
        // tracker is given the same pointers, which is why TearDown drops the tracker before root.
        root = std::make_unique<gui::CComponent>(CRectangle(0, 0, 300, 200), nullptr, nullptr);
        title = new gui::CStaticBox(CRectangle(0, 0, 300, 20), root.get(), nullptr, 0, 0);
        for (auto*& line : lines)
            line = new gui::CStaticBox(CRectangle(0, 0, 300, 20), root.get(), nullptr, 0, 0);
    }
    // Goes from the user to the used: the tracker before the world and the boxes, the hub before
    // the dialog manager. The global table pointer is cleared before its container is freed, so it
    // never dangles.
    void TearDown() override
    {
        tracker.reset();
        world.reset();
        root.reset();
        questHub.reset();
        CDialogManager::DestoryInstance();
        g_pTableContainer = nullptr;
        tables.reset();
        dlgtest::GuiFixture::TearDown();
    }
    // Builds the chains that goal lines are resolved through. Mob group 7 leads to mob 1001, its
    // name 9001 in text category 5 and so to Grul; quest item 40 leads to name 9101 in category 12
    // and so to Engranaje.
    void WriteTables()
    {
        // The first title carries font markup, which the tracker has to strip. The titles of the
        // other two quests are filed under their id plus 70000; 500 and 501 are goal texts.
        ASSERT_TRUE(CTableWriter::WriteFile(
            "table_quest_text_data.rdf",
            CTableWriter::QuestTextToBinary({{71201, "[font color=\"FF0000\"]Rescate[/font] del reloj"},
                                             {kSecond + 70000u, "Segunda"},
                                             {kThird + 70000u, "Tercera"},
                                             {500, "Encuentra el reloj"},
                                             {501, "Habla con Bo"}})));
        vyr_tables::TextData texts;
        texts.categories[5] = {{9001, "Grul"}};
        texts.categories[12] = {{9101, "Engranaje"}};
        ASSERT_TRUE(CTableWriter::WriteFile("table_text_all_data.rdf", CTableWriter::TextToBinary(texts)));
        ASSERT_TRUE(
            dlgtest::WriteTable("CMobTable", "table_mob_data",
                                {{"Tblidx", "Validity_Able", "Mob_Group", "Name"}, {{"1001", "1", "7", "9001"}}}));
        ASSERT_TRUE(dlgtest::WriteTable("CQuestItemTable", "table_quest_item_data",
                                        {{"Item_Tblidx", "Item_Name"}, {{"40", "9101"}}}));
        tables = std::make_unique<CTableContainer>();
        ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_QUEST_TEXT_DATA, "table_quest_text_data"},
                                                  {CTableContainer::TABLE_TEXT_ALL, "table_text_all_data"},
                                                  {CTableContainer::TABLE_MOB, "table_mob_data"},
                                                  {CTableContainer::TABLE_QUEST_ITEM, "table_quest_item_data"}}));
        g_pTableContainer = tables.get();
    }
    // The avatar enters with the quests in progress, then the tracker is made.
    void Enter(const std::vector<std::pair<unsigned short, std::uint32_t>>& running)
    {
        // Each pair is a quest id and its time left in milliseconds. The quests travel in the
        // avatar's creation record, so the tracker made afterwards has to find them in the quest
        // list and not through a message.
        world = std::make_unique<dlgtest::AvatarWorld>([&](_SAvatarInfo& info) {
            info.byQuestProgressCount = static_cast<std::uint8_t>(running.size());
            for (std::size_t i = 0; i < running.size(); ++i) {
                const sPROGRESS_QUEST_INFO record =
                    vyr_demo::LogQuestTimed(running[i].second, 0, running[i].first);
                const auto bytes = VyrTS_QuestProgressBytes(record);
                std::copy(bytes.begin(), bytes.end(), info.abyQuestProgress[i]);
            }
        });
        tracker = std::make_unique<CLittleQuestContainer>();
        ASSERT_TRUE(tracker->Create(eQUEST_SORT_TYPE_TIMEMACHINE, title, lines[0], lines[1], lines[2], lines[3]));
    }
    // Each box shown, as "text|colour", or "-" when hidden.
    std::vector<std::string> Shown() const
    {
        // Ends with five entries: the title, which is given without a colour, and the four lines.
        std::vector<std::string> out;
        auto text = [](const gui::CStaticBox* box) {
            const std::wstring wide = box->GetText();
            // Narrowing character by character is enough because the texts shown here are plain
            // ASCII.
            return std::string(wide.begin(), wide.end());
        };
        auto one = [&](const gui::CStaticBox* box) {
            if (!box->IsVisible())
                return std::string("-");
            char colour[16];
            // The top byte is masked off, so %06X gives exactly six digits; with the bar and the
            // terminator that is 8 of the 16 characters.
            std::snprintf(colour, sizeof colour, "|%06X", box->GetTextColor() & 0xFFFFFF);
            return text(box) + colour;
        };
        out.push_back(title->IsVisible() ? text(title) : "-");
        for (const gui::CStaticBox* line : lines)
            out.push_back(one(line));
        return out;
    }
    // ms is the time left. 0xFFFFFFFF means no time line, while 0 still gives one, as 00:00.
    static void Progress(unsigned short id, eSTOC_EVT_DATA_TYPE type, const uSTOC_EVT_DATA& data, std::uint32_t ms)
    {
        CQelSLEventGenerator::UpdateQuestProgressInfo_Nfy(Key(id), type, data, ms);
    }

    CVyrTSCMain triggers;
    std::unique_ptr<CQuestGui> questHub;
    std::unique_ptr<CTableContainer> tables;
    std::unique_ptr<dlgtest::AvatarWorld> world;
    std::unique_ptr<gui::CComponent> root;
    gui::CStaticBox* title = nullptr;
    gui::CStaticBox* lines[4] = {};
    std::unique_ptr<CLittleQuestContainer> tracker;
};

// Has to keep the format that Shown uses, or expected and shown strings would never match. It does
// not mask, so the colour must not have a top byte.
std::string Hex(unsigned int colour)
{
    char text[16];
    std::snprintf(text, sizeof text, "|%06X", colour);
    return text;
}

TEST_F(LittleQuestTest, ARunningQuestShowsItsTitleItsGoalsAndItsTimeLeft)
{
    // 125000 ms are 125 seconds, or 02:05. No goal has been reported yet, so the time takes the
    // first line.
    Enter({{kQuestTimed, 125000}});
    EXPECT_EQ(tracker->GetShownQuest(), kQuestTimed);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Rescate del reloj", "Tiempo 02:05" + Hex(kGreen), "-", "-", "-"}))
        << "the title without its markup, then the time left";

    struct Case {
        const char* what;
        eSTOC_EVT_DATA_TYPE type;
        void (*fill)(uSTOC_EVT_DATA&);
        std::uint32_t ms;
        std::vector<std::string> lines;
    };
    // The cases run in order on one tracker, so each also checks that the lines of the case before
    // are cleared. Goals are packed from the first line and the time follows them, except for the
    // public item, where it stands in the fourth box.
    const Case cases[] = {
        {"monsters: 4 of 5 open, 5 of 5 met, an unknown group left out",
         eSTOC_EVT_DATA_TYPE_MOB_KILL_CNT,
         [](uSTOC_EVT_DATA& d) {
             // A slot holds the group, the number wanted and the number reached, so {7, 5, 4}
             // reads 4/5. Group 99 has no mob in the table, so the third slot moves up to the
             // second line.
             d.sCountSlot[0] = {7, 5, 4};
             d.sCountSlot[1] = {99, 5, 0};
             d.sCountSlot[2] = {7, 5, 5};
         },
         0xFFFFFFFF,
         {"Grul : 4/5" + Hex(kGreen), "Grul : 5/5" + Hex(kGrey), "-", "-"}},
        {"one quest item, then the time in the fourth box",
         eSTOC_EVT_DATA_TYPE_PUBLIC_MOB_ITEM_CNT,
         [](uSTOC_EVT_DATA& d) {
             // 40 is the item, 3 the number wanted and 1 the number reached. 61000 ms are 61
             // seconds, or 01:01.
             d.sPublicItem = {40, 0, 0.5f, 3, 1};
         },
         61000,
         {"Engranaje : 1/3" + Hex(kGreen), "-", "-", "Tiempo 01:01" + Hex(kGreen)}},
        {"a counted text goal shows 32 over 28, grey while 28 is not below 24",
         eSTOC_EVT_DATA_TYPE_CUSTOM_EVT_CNT,
         [](uSTOC_EVT_DATA& d) {
             // After the text index 500 come the values at 24, 28 and 32, here 0, 2 and 2. The
             // line is grey since 2 is not below 0, and a time of 0 ms is shown in grey too.
             d.sCustomEvt = {500, 0, 2, 2};
         },
         0,
         {"Encuentra el reloj : 2/2" + Hex(kGrey), "Tiempo 00:00" + Hex(kGrey), "-", "-"}},
        {"green while the value at 28 is below the one at 24, whatever 32 holds",
         eSTOC_EVT_DATA_TYPE_CUSTOM_EVT_CNT,
         [](uSTOC_EVT_DATA& d) {
             // 28 holds 2 and 24 holds 3, so 2 < 3 keeps the goal green although the line reads
             // 2/2.
             d.sCustomEvt = {500, 3, 2, 2};
         },
         0xFFFFFFFF,
         {"Encuentra el reloj : 2/2" + Hex(kGreen), "-", "-", "-"}},
        {"grey when 28 reaches 24, though 32 is still below 28",
         eSTOC_EVT_DATA_TYPE_CUSTOM_EVT_CNT,
         [](uSTOC_EVT_DATA& d) {
             // 28 holds 4 and 24 holds 2, so the goal is grey although the line reads 1/4.
             d.sCustomEvt = {500, 2, 4, 1};
         },
         0xFFFFFFFF,
         {"Encuentra el reloj : 1/4" + Hex(kGrey), "-", "-", "-"}},
        {"text goals by their done flags",
         eSTOC_EVT_DATA_TYPE_VISIT,
         [](uSTOC_EVT_DATA& d) {
             // Slot 1 has 0xFFFFFFFF for no text and is left out, so slot 2 takes the second line.
             // Its done flag is not set, hence the green.
             d.sVisitSlot[0].bCompleted = 1;
             d.sVisitSlot[0].uiQTextIdx = 500;
             d.sVisitSlot[1].uiQTextIdx = 0xFFFFFFFF;
             d.sVisitSlot[2].uiQTextIdx = 501;
         },
         0xFFFFFFFF,
         {"Encuentra el reloj" + Hex(kGrey), "Habla con Bo" + Hex(kGreen), "-", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so no field set by an earlier case is left in it.
        uSTOC_EVT_DATA data{};
        c.fill(data);
        Progress(kQuestTimed, c.type, data, c.ms);
        std::vector<std::string> expected{"Rescate del reloj"};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(Shown(), expected);
    }
    // Another kind shows no lines; another quest's progress changes nothing shown.
    uSTOC_EVT_DATA none{};
    // The avatar entered with kQuestTimed alone, so this message names a quest the tracker does
    // not hold.
    Progress(kSecond, eSTOC_EVT_DATA_TYPE_MOB_KILL_CNT, none, 1000);
    Progress(kQuestTimed, eSTOC_EVT_DATA_TYPE_INVALID, none, 0xFFFFFFFF);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Rescate del reloj", "-", "-", "-", "-"}));
}

TEST_F(LittleQuestTest, QuestsCycleAndGoInTheOrderOfTheList)
{
    Enter({{kQuestTimed, 60000}, {kSecond, 60000}, {kThird, 60000}});
    ASSERT_EQ(tracker->GetQuests().size(), 3u);
    EXPECT_EQ(tracker->GetShownQuest(), kQuestTimed);
    tracker->NextQuest();
    EXPECT_EQ(tracker->GetShownQuest(), kSecond);
    tracker->NextQuest();
    tracker->NextQuest();
    EXPECT_EQ(tracker->GetShownQuest(), kQuestTimed) << "after the last, the first";

    // Removing C while A is shown shows B; removing the shown A shows B.
    CQelSLEventGenerator::UnregQuest_Nfy(Key(kThird));
    // A is still running, yet the tracker moves on: a removal can change the quest on show even
    // when another one was removed.
    EXPECT_EQ(tracker->GetShownQuest(), kSecond);
    // With A and B left, one step from B wraps to A, so the next removal hits the quest on show.
    tracker->NextQuest();
    EXPECT_EQ(tracker->GetShownQuest(), kQuestTimed);
    CQelSLEventGenerator::GiveUpQuest(Key(kQuestTimed));
    EXPECT_EQ(tracker->GetShownQuest(), kSecond);
    tracker->NextQuest();
    EXPECT_EQ(tracker->GetShownQuest(), kSecond) << "one quest does not cycle";
    // Another way to remove a quest, this one by its id and not by a whole key. It empties the
    // list: 0xFFFFFFFF then stands for no quest shown, and the title is hidden with the lines.
    CQelSLEventGenerator::RemovingVURQuest_Nfy(kSecond);
    EXPECT_EQ(tracker->GetShownQuest(), 0xFFFFFFFFu);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"-", "-", "-", "-", "-"}));

    // A registration of another type is ignored; one of the tracked type is shown at once.
    CQelSLEventGenerator::RegQuest_Nfy(Key(kThird), true, false, 0, 0, 0, 0, eQUEST_SORT_TYPE_SCENARIO);
    // kThird was tracked earlier in this test, so it is the sort type in the message that keeps it
    // out here.
    EXPECT_TRUE(tracker->GetQuests().empty());
    CQelSLEventGenerator::RegQuest_Nfy(Key(kThird), true, false, 0, 0, 0, 0, eQUEST_SORT_TYPE_TIMEMACHINE);
    CQelSLEventGenerator::RegQuest_Nfy(Key(kThird), true, false, 0, 0, 0, 0, eQUEST_SORT_TYPE_TIMEMACHINE);
    // A list that just appended would hold kThird twice, and NextQuest would then step between two
    // copies of one quest.
    EXPECT_EQ(tracker->GetQuests().size(), 1u) << "a registration again replaces by id";
    EXPECT_EQ(tracker->GetShownQuest(), kThird);
    // A quest registered by message gets its title from the same text table, under kThird + 70000,
    // as one that was running at the entry.
    EXPECT_EQ(Shown()[0], "Tercera");
}

} // namespace
