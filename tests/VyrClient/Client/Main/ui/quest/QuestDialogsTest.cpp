// The quest dialogs' hub and its offer and hand-in windows, driven by the
// trigger system's requests through the real sync manager: what each window
// answers, the state alarms, the give-up confirmation and the touch panel's
// layout.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogsTestSupport.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroupQuest.h"
#include "core/QelTimer.h"
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/quest/CQuestGui.h"
#include "VyrClient/Client/Main/ui/framework/CSideDialogManager.h"
#include "VyrClient/Client/Main/ui/quest/CQuestIndicatorGui.h"
#include "VyrClient/Client/Main/ui/quest/CQuestList.h"
#include "VyrClient/Client/Main/ui/quest/CQuestListGui.h"
#include "VyrClient/Client/Main/ui/quest/CQuestNode.h"
#include "VyrClient/Client/Main/ui/quest/CRegionNode.h"
#include "VyrClient/Client/Main/ui/quest/CQuestMessageGui.h"
#include "VyrClient/Client/Main/ui/quest/CQuestNarrationGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLCinematicObject.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "VyrClient/Client/Main/ui/quest/CQuestProgressGui.h"
#include "VyrClient/Client/Main/ui/quest/CQuestProposalGui.h"
#include "VyrClient/Client/Main/ui/quest/CQuestRewardGui.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/content/QelTriggerSyncManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "gui/core/CGlobalComponent.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/CToolTip.h"
#include "presentation/world/QelPLOptionManager.h"
#include "shared/tables/TableContainer.h"
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"
#include "tools/dialogs/QuestScriptWriter.h"
#include "tools/guiscript/GuiScriptWriter.h"
#include "tools/tables/TableWriter.h"
#include "tests/support/BgraPng.h"
#include "tests/support/WrittenOnce.h"
#include "tests/core/RwsTestSupport.h"
#include "VyrClient/Client/Main/ui/quest/CMovilMisionesGui.h"
#include "engine/RtPortImage.h"
#include "engine/RwImage.h"
#include "gui/core/CTexture.h"
#include "gui/richtext/CHtmlBox.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventId.h"

namespace questdialogstest {

using vyr_dialogs_tools::AlarmRecord;

// Ids of the rows written to the quest text table during set-up. Tests that want a text the table
// lacks use ids outside this set, such as 999 and 9999, so adding a row under one of those numbers
// would change what those tests prove.
constexpr std::uint32_t kTitle = 700, kCategory = 701, kContents = 702, kGoal = 703, kLongTitle = 704;
// The marked category differs from the plain one by its font markup alone, and the story area's
// text equals the display string for scenario quests. The grouping test depends on both facts, so
// the three texts have to be changed together.
constexpr std::uint32_t kMarkedCategory = 705, kStoryArea = 706;

// Builds a quest key in which the quest number is the sole varying field. Two calls with the same
// number give equal keys, and the tests recognise a quest in an answer by reading the number back
// from tID.
sTS_KEY Key(unsigned short quest)
{
    return sTS_KEY{0, quest, 0, 3, 255};
}

// The type is taken as a plain integer so that a test can also pass a value the windows do not
// know, as the one with type 11 does.
sREWARD_INFO Reward(std::int32_t type, std::uint32_t index, std::uint32_t amount)
{
    return sREWARD_INFO{type, index, amount};
}

// The two reward groups of a request. The windows number their slots with the selectable rewards
// first: select[0] to select[3] are slots 0 to 3 and basic[0] to basic[3] are slots 4 to 7, so
// basic[2] is found in slot 6.
struct Rewards {
    sREWARD_INFO basic[4];
    sREWARD_INFO select[4];
};

// Runs the quest windows against a real trigger sync manager. A test sends a request or notice
// through the event generators, the hub's windows react, and recorders collect what comes back:
// system chat lines, offer answers, hand-in answers, started quests and given-up quests. Messages
// are handled during the send, so a test can check its result on the next line. The collections
// grow for the whole test unless it clears them, which is why later checks index past earlier
// answers.
class QuestDialogsTest : public dlgtest::GuiFixture
{
protected:
    // The quest part of the set-up lives in a function of its own so that the narration fixture
    // can create its cinematic window between the two steps.
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        QuestDialogsTestBody();
    }
    // Builds the world from the bottom up: script files, texts, alarms, tables, recorders, sync
    // manager, dialog manager and at last the hub. The hub reads the files and registers with the
    // dialog manager while it is created, so it has to come last.
    void QuestDialogsTestBody()
    {
        // The window scripts are written into the current directory, where the hub's Create looks
        // for them under gui/. One test deletes one of these files to make that step fail.
        ASSERT_TRUE(vyr_dialogs_tools::QuestScriptWriter::WriteQuestSet("."));
        // Short texts with one placeholder each, so that a test can compare the whole resulting
        // line. The parser is kept because the alarms loaded below are resolved through it.
        CDisplayParser parser = LoadTexts({{"DST_QUEST_FAILED", L"Fallida: %s"},
                                           {"DST_QUEST_SUCCESS_MOBHUNT", L"Caza hecha: %s"},
                                           {"DST_QUEST_SUCCESS_COLLECTION", L"Reunido: %s"},
                                           {"DST_QUEST_SUCCESS_VISIT", L"Visitado: %s"},
                                           {"DST_QUEST_COMPLETE", L"Cumplida: %s"},
                                           {"DST_QUEST_GAVEUP_MESSAGE", L"Abandonada: %s"},
                                           {"DST_MUST_SELECT_REWARD", L"Elige una recompensa"},
                                           {"DST_QUEST_ACCEPT_BTN", L"Aceptar"},
                                           {"DST_QUEST_REJECT_BTN", L"Rechazar"},
                                           {"DST_QUEST_SENDER", L"Lo da"},
                                           {"DST_QUEST_REMAIN_TIME", L"%d:%02d"},
                                           {"DST_SIDEDLG_TITLE_QUESTINDICATOR", L"Misiones"},
                                           {"DST_QUEST_CAT_SCENARIO", L"Historia"},
                                           {"DST_QUEST_SHOW_QUEST_CATALOG", L"Ver sus misiones"},
                                           {"DST_QUEST_HIDE_QUEST_CATALOG", L"Ocultar sus misiones"},
                                           {"DST_QUEST_GIVEUP_MESSAGE", L"\u00BFAbandonar %s?"},
                                           {"DST_QUESTLIST_TIP_FAILD_QUEST", L"Fallida"},
                                           {"DST_QUESTLIST_TIP_ERROR_BLOCK", L"Bloqueada"},
                                           {"DST_QUESTLIST_TIP_CLEARD_QUEST", L"Cumplida"},
                                           {"DST_QUESTLIST_TIP_PROGRESS_QUEST", L"En curso"}});
        // The alarms used here are all routed to system chat. That turns them into say messages,
        // which the first recorder collects, so an alarm can be checked as a line of text.
        std::vector<AlarmRecord> alarms;
        for (const char* key :
             {"DST_QUEST_FAILED", "DST_QUEST_SUCCESS_MOBHUNT", "DST_QUEST_SUCCESS_COLLECTION",
              "DST_QUEST_SUCCESS_VISIT", "DST_QUEST_COMPLETE", "DST_QUEST_GAVEUP_MESSAGE", "DST_MUST_SELECT_REWARD"})
            alarms.push_back(AlarmRecord{key, CAlarmManager::OUTPUT_SYSTEM_CHAT});
        ASSERT_TRUE(LoadAlarms(parser, alarms));
        using vyr_tables::CTableWriter;
        // Title, contents and one category carry font markup on purpose: the windows are expected
        // to show plain text, and a group is expected to be told apart by the raw text. Row 800 is
        // the text of the custom goal used by the progress and indicator tests.
        ASSERT_TRUE(
            CTableWriter::WriteFile("table_quest_text_data.rdf",
                                    CTableWriter::QuestTextToBinary(
                                        {{kTitle, "[font color=\"FF0000\"]Primeros[/font] pasos"},
                                         {kCategory, "Aprendiz"},
                                         {kContents, "Camina hasta el [font color=\"FF0000\"]centro[/font] del valle."},
                                         {kGoal, "Llega al centro"},
                                         {kLongTitle, std::string(120, 'W')},
                                         {kMarkedCategory, "[font color=\"FF0000\"]Aprendiz[/font]"},
                                         {kStoryArea, "Historia"},
                                         {800, "Enciende las tres antorchas"}})));
        // The fixture owns the container and the global pointer only refers to it. Tests that need
        // more tables load them into this same object later.
        tables = std::make_unique<CTableContainer>();
        ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_QUEST_TEXT_DATA, "table_quest_text_data"}}));
        g_pTableContainer = tables.get();
        said = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{&g_EventSayMessage});
        // The text is copied into a string of the fixture, so it stays readable after the message
        // and its buffer are gone.
        said->onMessage = [this](RWS::CMsg& msg) {
            system.push_back(static_cast<SVyrEventSayMessage*>(msg.pData)->pwcMessage);
        };
        // One recorder listens to four events, which keeps a single place for everything the
        // windows send out in answer to the player.
        answers = std::make_unique<sltest::Recorder>(std::vector<RWS::CEventId*>{
            &g_EventQuestProposalDialog_Res, &g_EventQuestRewardDialog_Res, &g_EventGiveUpQuest, &g_EventDoQuest});
        // The payload type depends on the message id, so the id is compared before the pointer is
        // cast. The last branch takes the give-up event, the only one of the four left; a fifth
        // event added to the recorder would need its own comparison ahead of it.
        answers->onMessage = [this](RWS::CMsg& msg) {
            if (msg.Id == g_EventQuestProposalDialog_Res.GetRegisteredMsgs())
                proposals.push_back(*static_cast<SQelEventQuestProposalDialog_Res*>(msg.pData));
            else if (msg.Id == g_EventQuestRewardDialog_Res.GetRegisteredMsgs())
                rewards.push_back(*static_cast<SQelEventQuestRewardDialog_Res*>(msg.pData));
            else if (msg.Id == g_EventDoQuest.GetRegisteredMsgs())
                started.push_back(static_cast<SQelEventDoQuest*>(msg.pData)->sQuestInfo.sKey.tID);
            else
                givenUp.push_back(static_cast<SQelEventGiveUpQuest*>(msg.pData)->sTSKey.tID);
        };
        // The sync manager is the party that waits for the answers to offers and hand-ins. Tests
        // read its pending count to see that no request was left without one.
        sync = std::make_unique<CQelTriggerSyncManager>();
        ASSERT_TRUE(sync->Create());
        // The dialog manager has to exist before the hub, whose Create registers the windows
        // there.
        CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
        hub = std::make_unique<CQuestGui>();
        ASSERT_TRUE(hub->Create());
    }
    void TearDown() override
    {
        QuestDialogsTearDownBody();
        dlgtest::GuiFixture::TearDown();
    }
    // Takes things down in the reverse order of the set-up: the hub unregisters its windows while
    // the dialog manager still exists, and the recorders go after the objects whose events they
    // hear.
    void QuestDialogsTearDownBody()
    {
        // A test may already have destroyed and released the hub itself, as the first one does,
        // hence the check.
        if (hub)
            hub->Destroy();
        hub.reset();
        CDialogManager::DestoryInstance();
        sync->Destroy();
        sync.reset();
        answers.reset();
        said.reset();
        // The global pointer is cleared before the container is freed, so that at no moment it
        // refers to a deleted object.
        g_pTableContainer = nullptr;
        tables.reset();
    }
    // Sends an offer for the given quest. Without further arguments it has no rewards, experience
    // or money and opens its window directly; a summary value other than zero makes the quest's
    // text come first, in the message window. Title, goal and category are the same for all
    // quests, so only the key tells two offers apart.
    static void Offer(unsigned short quest, const Rewards& r = {}, std::int32_t summary = 0, std::uint32_t exp = 0,
                      std::uint32_t money = 0)
    {
        CQelSLEventGenerator::QuestProposalDialog_Req(Key(quest), summary, kTitle, kGoal, kCategory, 2,
                                                      static_cast<eGRADE_TYPE>(1), kContents, r.basic, r.select, exp,
                                                      money);
    }
    // Sends a hand-in request. The container type decides whether the hub takes it: zero opens the
    // reward window, while the value 1 used by one test is left alone by the hub.
    static void AskReward(unsigned short quest, const Rewards& r = {}, std::uint32_t containerType = 0)
    {
        CQelSLEventGenerator::QuestRewardDialog_Req(Key(quest), static_cast<eREWARD_CONTAINER_TYPE>(containerType), 0,
                                                    kTitle, kGoal, kCategory, 2, static_cast<eGRADE_TYPE>(-1),
                                                    kContents, r.basic, r.select, 100, 50);
    }
    static bool IsOpen(int id) { return CDialogManager::GetInstance()->IsOpenDialog(id) != 0; }
    // Clicks a reward card at a point five pixels inside its top left corner. With press set to
    // false only the release is sent, which lets a test press one card and release over another.
    static void Release(CQuestRewardGui& dialog, int slot, bool press = true)
    {
        CKey key;
        const CRectangle& card = dialog.GetSlotRect(slot);
        key.m_fX = static_cast<float>(card.left + 5);
        key.m_fY = static_cast<float>(card.top + 5);
        if (press)
            dialog.OnMouseDown(key);
        dialog.OnMouseUp(key);
    }
    // Closes a window from outside through the dialog event, so none of its button handlers runs.
    // The tests use it to show that such a close still produces an answer.
    static void CloseByNpcRange(int id) { CVyrEventGenerator::DialogEvent(0, 0, id); }

    // Owned here and published through g_pTableContainer for the length of a test.
    std::unique_ptr<CTableContainer> tables;
    std::unique_ptr<CQelTriggerSyncManager> sync;
    // Created last and destroyed first. The tests reach each window through its getters.
    std::unique_ptr<CQuestGui> hub;
    // Their callbacks write to the collections declared below. Tear-down releases the recorders
    // explicitly, so no callback can run once those members are being destroyed.
    std::unique_ptr<sltest::Recorder> said, answers;
    // System chat lines in the order they were said, with alarms among them.
    std::vector<std::wstring> system;
    // Answers in the order they were sent, refusals included. An index therefore counts all
    // earlier offers of the same test.
    std::vector<SQelEventQuestProposalDialog_Res> proposals;
    std::vector<SQelEventQuestRewardDialog_Res> rewards;
    std::vector<unsigned short> givenUp;
    std::vector<unsigned short> started;
};

// Checks both ends of the hub's life: registered but hidden after a good Create, and after a
// Create that stops partway still holding the windows it had built.
TEST_F(QuestDialogsTest, TheHubRegistersItsDialogsAndAFailedCreateLeavesTheOnesBuiltForDestroy)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    for (int id : {CQuestGui::kListId, CQuestGui::kProposalId, CQuestGui::kRewardId})
        EXPECT_NE(dialogs->GetDialog(id), nullptr) << id;
    EXPECT_FALSE(IsOpen(CQuestGui::kProposalId)) << "made hidden";
    hub->Destroy();
    // Released here as well as destroyed, so that tear-down finds no hub and does not destroy it a
    // second time.
    hub.reset();
    EXPECT_EQ(dialogs->GetDialog(CQuestGui::kProposalId), nullptr) << "unregistered before it is gone";

    // Without this form the reward window cannot be built, which makes Create fail after the list
    // and the offer window already exist.
    std::filesystem::remove("gui/QuestReward.frm");
    CQuestGui broken;
    EXPECT_FALSE(broken.Create());
    EXPECT_NE(broken.GetQuestList(), nullptr);
    EXPECT_NE(broken.GetQuestProposal(), nullptr);
    EXPECT_EQ(broken.GetQuestReward(), nullptr);
    // A failed Create does not clean up after itself, so the caller still has to call Destroy. The
    // checks below show that this frees the list and takes it out of the dialog manager.
    broken.Destroy();
    EXPECT_EQ(broken.GetQuestList(), nullptr);
    EXPECT_EQ(dialogs->GetDialog(CQuestGui::kListId), nullptr);
}

// Sends one state notice per row and compares the chat line that results. The alarm depends on the
// notice's flag, on which bits changed, on the event type and on the title.
TEST_F(QuestDialogsTest, AStateChangeShowsTheAlarmOfItsBitsAndEventType)
{
    // One notice and its expected line. The wanted flag is the notice's own switch for the alarm,
    // while changed and state are passed separately because a bit that was set earlier must not
    // raise its alarm again.
    struct Case {
        const char* name;
        std::int32_t wanted;
        std::uint32_t changed, state, title;
        std::int32_t type;
        const wchar_t* shown; // null: nothing
    };
    // Bit 0x800000 stands for success here, 0x1 for failure and 0x2 for the error block, which is
    // announced as a failure too. In the row with changed 0x4 and state 0x800004 the success bit
    // is set but did not change, so nothing is said. Success picks its text by type: 0 is the
    // hunt, 4 the collection, 6 the visit, and 8 has none. Title 0xFFFFFFFF silences even a
    // failure, whereas the absent row 999 still gives a line with a substitute text.
    const Case cases[] = {
        {"silent", 0, 0x800000, 0x800000, kTitle, 0, nullptr},
        {"hunted", 1, 0x800000, 0x800000, kTitle, 0, L"Caza hecha: Primeros pasos"},
        {"collected (type 4)", 1, 0x800000, 0x800000, kTitle, 4, L"Reunido: Primeros pasos"},
        {"failure wins over success", 1, 0x800001, 0x800001, kTitle, 6, L"Fallida: Primeros pasos"},
        {"error block is a failure", 1, 0x2, 0x2, kTitle, 6, L"Fallida: Primeros pasos"},
        {"cleared earlier, not now", 1, 0x4, 0x800004, kTitle, 0, nullptr},
        {"type 8 has no success alarm", 1, 0x800000, 0x800000, kTitle, 8, nullptr},
        {"no title", 1, 0x1, 0x1, 0xFFFFFFFF, 0, nullptr},
        {"missing title names its id", 1, 0x800000, 0x800000, 999, 6, L"Visitado: 999 QuestTextData is Missing"},
    };
    for (const Case& c : cases) {
        // Emptied for each row, so that the count below speaks of this notice alone.
        system.clear();
        uSTOC_EVT_DATA data{};
        CQelSLEventGenerator::UpdateQuestState_Nfy(Key(1), c.wanted, c.changed, c.state, c.title,
                                                   static_cast<eSTOC_EVT_DATA_TYPE>(c.type), data, 0, 0, 0);
        // The size is asserted before the first line is read; with no line at all the access would
        // be out of range.
        if (c.shown) {
            ASSERT_EQ(system.size(), 1u) << c.name;
            EXPECT_EQ(system[0], c.shown) << c.name;
        } else
            EXPECT_TRUE(system.empty()) << c.name;
    }
}

// Follows the offer window through acceptance, a competing offer and three ways of closing it, and
// checks that each offer gets exactly one answer.
TEST_F(QuestDialogsTest, AnOfferOpensItsWindowAndOnlyTheAcceptButtonAcceptsIt)
{
    // The window object stays the same through the whole test. Offers only open it again with
    // another key.
    CQuestProposalGui& offer = *hub->GetQuestProposal();
    Offer(11);
    ASSERT_TRUE(IsOpen(CQuestProposalGui::kDialogId));
    EXPECT_EQ(std::wstring(offer.GetQuestTitleBox()->GetText()), L"Primeros pasos") << "the title as plain text";
    EXPECT_EQ(std::wstring(offer.GetQuestGradeBox()->GetText()), L"Aprendiz / ") << "grade text 91 is missing";
    EXPECT_EQ(offer.GetAcceptButton(), offer.GetTouch().m_pMainButton) << "the touch panel's button";

    // The window holds one offer at a time. Quest 12 is answered with a refusal straight away, so
    // the sync manager does not go on waiting for it, and the window keeps quest 11.
    Offer(12);
    ASSERT_EQ(proposals.size(), 1u) << "a second offer is refused at once";
    EXPECT_FALSE(proposals[0].bResult);
    EXPECT_EQ(proposals[0].sTSKey.tID, 12);
    EXPECT_EQ(offer.GetTSKey().tID, 11) << "the first stays";

    // Handlers are called directly with a null component. The answer must carry the key of quest
    // 11, the one on show, and not that of the refused quest 12.
    offer.OnClickedBtnAccept(nullptr);
    EXPECT_FALSE(IsOpen(CQuestProposalGui::kDialogId));
    ASSERT_EQ(proposals.size(), 2u);
    EXPECT_TRUE(proposals[1].bResult);
    EXPECT_EQ(proposals[1].sTSKey.tID, 11);
    // Both requests so far, the refused one and the accepted one, are settled.
    EXPECT_EQ(sync->GetPendingCount(), 0u);

    // Every other way of closing refuses, once.
    Offer(13);
    CloseByNpcRange(CQuestProposalGui::kDialogId);
    Offer(14);
    offer.OnClickedBtnReject(nullptr);
    Offer(15);
    // Events about quest 99 reach the same window and have to be ignored, because only the removal
    // of the quest on offer ends the offer.
    CQelSLEventGenerator::GiveUpQuest(Key(99));
    CQelSLEventGenerator::UnregQuest_Nfy(Key(99));
    EXPECT_TRUE(IsOpen(CQuestProposalGui::kDialogId)) << "another quest's removal";
    CQelSLEventGenerator::UnregQuest_Nfy(Key(15));
    EXPECT_FALSE(IsOpen(CQuestProposalGui::kDialogId));
    ASSERT_EQ(proposals.size(), 5u);
    // The first two answers belong to quests 12 and 11. The refusals after them follow the order
    // of sending, so index 2 is quest 13, index 3 quest 14 and index 4 quest 15, which is 11 + i.
    for (std::size_t i = 2; i < 5; ++i) {
        EXPECT_FALSE(proposals[i].bResult) << i;
        EXPECT_EQ(proposals[i].sTSKey.tID, 11 + i) << i;
    }
}

// Covers two offers that do not open the offer window: one that wants its text read first, and one
// that arrives while the direction concept is active.
TEST_F(QuestDialogsTest, ASummaryOfferIsHeldUnshownAndTheDirectionConceptRefusesOffersAtOnce)
{
    CQuestProposalGui& offer = *hub->GetQuestProposal();
    Offer(21, {}, 1);
    EXPECT_FALSE(IsOpen(CQuestProposalGui::kDialogId));
    EXPECT_EQ(offer.GetTSKey().tID, 21) << "held for the message window";
    // The answer is sent from the held key although the window was not opened, which is how a held
    // offer can be settled without being shown.
    offer.SendEchoEvent(true);
    ASSERT_EQ(proposals.size(), 1u);
    EXPECT_TRUE(proposals[0].bResult);

    // The option manager is set up before the concept is added and taken down only after the
    // concept has been removed again.
    CQelPLOptionManager::CreateInstance();
    CQelWorldConcept concepts;
    concepts.AddWorldPlayConcept(WORLD_PLAY_DIRECT);
    // During the direction concept an offer and a hand-in are both answered in the same call. The
    // hand-in's answer names reward -1, meaning nothing was chosen.
    Offer(22);
    EXPECT_FALSE(IsOpen(CQuestProposalGui::kDialogId));
    ASSERT_EQ(proposals.size(), 2u);
    EXPECT_FALSE(proposals[1].bResult);
    AskReward(23);
    EXPECT_FALSE(IsOpen(CQuestRewardGui::kDialogId));
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].nSelRwdIdx, -1);
    concepts.RemoveWorldPlayConcept(WORLD_PLAY_DIRECT);
    CQelPLOptionManager::DestroyInstance();
}

// Goes through the choice of a reward: the refusal to finish without one, the clicks that do not
// count, the answer with a choice, a cancel and a hand-in that offers no choice.
TEST_F(QuestDialogsTest, AHandInWithSelectableRewardsWantsAChoiceThatTheAnswerCarries)
{
    CQuestRewardGui& handIn = *hub->GetQuestReward();
    Rewards r;
    // One default reward, in slot 4, and two selectable ones in slots 0 and 2. The gap at slot 1
    // matters, since the answer has to name the position in the request and not the second card
    // shown.
    r.basic[0] = Reward(2, 0, 100);
    r.select[0] = Reward(4, 0, 30);
    r.select[2] = Reward(7, 0, 5);
    AskReward(31, r, 1);
    EXPECT_FALSE(IsOpen(CQuestRewardGui::kDialogId)) << "a time-machine reward is not the hub's";
    AskReward(31, r);
    ASSERT_TRUE(IsOpen(CQuestRewardGui::kDialogId));
    EXPECT_TRUE(handIn.IsChoiceRequired());
    EXPECT_TRUE(handIn.GetSelectCountBox()->IsVisible());

    // Without a choice the button only raises the alarm. The window stays open and no answer is
    // sent, as the count of one answer further down confirms.
    handIn.OnClickedBtnReward(nullptr);
    EXPECT_TRUE(IsOpen(CQuestRewardGui::kDialogId)) << "no choice yet";
    ASSERT_EQ(system.size(), 1u);
    EXPECT_EQ(system[0], L"Elige una recompensa");

    // The press is built by hand because the helper would release on the same card. A choice needs
    // press and release on one card.
    CKey press;
    const CRectangle& two = handIn.GetSlotRect(2);
    press.m_fX = static_cast<float>(two.left + 5);
    press.m_fY = static_cast<float>(two.top + 5);
    handIn.OnMouseDown(press);
    Release(handIn, 0, false);
    EXPECT_EQ(handIn.GetChosenReward(), -1) << "pressed on one card, released on another";
    Release(handIn, 4);
    EXPECT_EQ(handIn.GetChosenReward(), -1) << "a default reward cannot be chosen";
    // Slot 2 is reported as index 2, so the empty slot 1 before it is counted.
    Release(handIn, 2);
    EXPECT_EQ(handIn.GetChosenReward(), 2);
    EXPECT_EQ(std::wstring(handIn.GetSelectCountBox()->GetText()), L"1 / 1");

    // The same button that was refused above now closes the window and sends the chosen index
    // along.
    handIn.OnClickedBtnReward(nullptr);
    EXPECT_FALSE(IsOpen(CQuestRewardGui::kDialogId));
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_TRUE(rewards[0].bResult);
    EXPECT_EQ(rewards[0].nSelRwdIdx, 2);

    // A cancelled hand-in still reports the card picked before it, here index 0. Whoever reads the
    // answer has to look at bResult first, since an index of zero or more does not mean that the
    // reward was taken.
    AskReward(32, r);
    Release(handIn, 0);
    CloseByNpcRange(CQuestRewardGui::kDialogId);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_FALSE(rewards[1].bResult) << "closed by the dialog manager: cancelled";
    EXPECT_EQ(rewards[1].nSelRwdIdx, 0) << "with the choice made";

    // The same window is used again after a request with choices. Neither the need to choose nor
    // the counter may be left over from the one before.
    AskReward(33);
    EXPECT_FALSE(handIn.IsChoiceRequired());
    EXPECT_FALSE(handIn.GetSelectCountBox()->IsVisible());
    handIn.OnClickedBtnReward(nullptr);
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_TRUE(rewards[2].bResult) << "nothing to choose: taken at once";
    EXPECT_EQ(rewards[2].nSelRwdIdx, -1);
}

// Checks the two notices that end a quest and the message box result that starts a give-up.
TEST_F(QuestDialogsTest, TheCompletionAndGiveUpNoticesShowTheirAlarmsAndAConfirmedGiveUpAsksToDropTheQuest)
{
    // Three notices give two lines. A completion whose title is missing says nothing, unlike the
    // state alarm, which puts a substitute text in the place of a missing title.
    CQelSLEventGenerator::QuestAcceptReward_Nfy(Key(41), kTitle, 1);
    CQelSLEventGenerator::QuestAcceptReward_Nfy(Key(41), 999, 1);
    CQelSLEventGenerator::QuestAcceptGiveUp_Nfy(Key(41), kTitle);
    ASSERT_EQ(system.size(), 2u) << "a missing title shows no completion";
    EXPECT_EQ(system[0], L"Cumplida: Primeros pasos");
    EXPECT_EQ(system[1], L"Abandonada: Primeros pasos");

    // The message box carries the quest as raw bytes in its key data, and the hub reads the key
    // back from there. The copy has to match the layout of sTS_KEY.
    sMsgBoxData data;
    const sTS_KEY key = Key(42);
    std::memcpy(data.acKeyData, &key, sizeof key);
    // Two results that must do nothing: a confirmation of another question, and this question
    // answered with 0. Both the text key and the result are checked before a quest is dropped.
    CVyrEventGenerator::MsgBoxResult(1, "DST_QUEST_OTHER", &data);
    CVyrEventGenerator::MsgBoxResult(0, "DST_QUEST_GIVEUP_MESSAGE", &data);
    EXPECT_TRUE(givenUp.empty());
    CVyrEventGenerator::MsgBoxResult(1, "DST_QUEST_GIVEUP_MESSAGE", &data);
    ASSERT_EQ(givenUp.size(), 1u);
    EXPECT_EQ(givenUp[0], 42);
    EXPECT_EQ(Logic_GetLastGUISound(), "System\\SYSTEM_QUEST_GIVE_UP.wav");
}

// Checks the touch panel's size for three screens, then the width left to the text and the places
// of the reward cards on a screen of 1024 by 768.
TEST_F(QuestDialogsTest, TheTouchPanelScalesWithTheScreenAndPacksTheShownCards)
{
    CQuestProposalGui& offer = *hub->GetQuestProposal();
    CQuestMovil& touchView = offer.GetTouch();
    // A client size and the panel size expected for it.
    struct Size {
        int w, h, panelW, panelH;
    };
    // The width follows the screen only in between: 1024 less 40 gives 984, while 1334 gives 1240
    // instead of 1294 and 667 is raised to 700. The height is 696 for both 768 and 750 and is
    // raised to 480 for a screen 375 high, so on the small screen the panel is larger than the
    // screen itself.
    for (const Size s : {Size{1024, 768, 984, 696}, Size{1334, 750, 1240, 696}, Size{667, 375, 700, 480}}) {
        // The panel is measured when an offer opens, so the new client size has to be in place
        // before the offer is sent.
        global->m_iClientWidth = s.w;
        global->m_iClientHeight = s.h;
        Offer(51);
        EXPECT_EQ(touchView.m_iAncho, s.panelW) << s.w;
        EXPECT_EQ(touchView.m_iAlto, s.panelH) << s.w;
        EXPECT_EQ(offer.GetRoot()->GetScreenRect().GetWidth(), s.panelW) << "the window takes the panel's size";
        // The window has to be closed before the next round, because a second offer would be
        // refused while this one is open.
        offer.OnClickedBtnReject(nullptr);
    }
    // Set back to the first size, since the numbers below are worked out from a panel 984 wide.
    global->m_iClientWidth = 1024;
    global->m_iClientHeight = 768;

    Offer(52);
    EXPECT_EQ(touchView.m_iTextWidth, 984 - 136) << "no rewards: the text takes the width";
    EXPECT_FALSE(touchView.m_pBasic->IsVisible());
    offer.OnClickedBtnReject(nullptr);

    // Default rewards at positions 0 and 2, no experience and 500 of money. With rewards on show
    // the text column shrinks from 848 to 352.
    Rewards r;
    r.basic[0] = Reward(2, 0, 10);
    r.basic[2] = Reward(7, 0, 3);
    Offer(53, r, 0, 0, 500);
    EXPECT_EQ(touchView.m_iTextWidth, 984 - 632);
    // The reward column starts 500 from the panel's right edge, at 484.
    const int x = 984 - 500;
    EXPECT_FALSE(touchView.m_pExpText->IsVisible());
    EXPECT_EQ(touchView.m_pMoneyText->GetPosition().top, 134) << "the money row takes the first row";
    // Cards are placed by what is shown and not by slot number. Slot 5 is empty, so slot 6 takes
    // the second place at 484 + 118 = 602.
    EXPECT_EQ(touchView.m_artRewardSlot[4].left, x);
    EXPECT_EQ(touchView.m_artRewardSlot[6].left, x + 118) << "packed to the left";
    // The first row at 134, plus 36 and 34, puts the cards at 204. The money line is the only one
    // above them because the experience line is hidden.
    EXPECT_EQ(touchView.m_artRewardSlot[6].top, 134 + 36 + 34);
    // The rectangles used for hit tests have to follow the packed layout, or a click would land on
    // a card's former place.
    EXPECT_EQ(offer.GetSlotRect(6).left, x + 118) << "the window hits the cards";
    EXPECT_FALSE(touchView.m_abShown[5]);
    offer.OnClickedBtnReject(nullptr);
}

// A held quest's window: it opens on the aim page with its goal rows and the
// time left, follows only its own quest, and a give-up asks first.
TEST_F(QuestDialogsTest, AHeldQuestsWindowShowsItsGoalsAndTimeAndFollowsOnlyItsQuest)
{
    CQuestProgressGui& progress = *hub->GetQuestProgress();
    // Cleared as a whole, so that the fields this test does not set are zero.
    SQelEventShowQuestWindow_Nfy show{};
    show.sTSKey = Key(61);
    show.uiTitle = kTitle;
    show.uiSort = kCategory;
    show.eGradeType = static_cast<eGRADE_TYPE>(-1);
    show.uiGoal = kGoal;
    show.uiContents = kContents;
    // Kind 5 reads the custom event: text row 800, with 3 wanted and 1 done, which the goal row
    // shows as " : 1 / 3".
    show.eEvtInfoType = static_cast<eSTOC_EVT_DATA_TYPE>(5);
    show.uEvtInfoData.sCustomEvt = {800, 0, 3, 1};
    // In milliseconds: 6,000,000 is 6,000 seconds or 100 minutes. The window shows minutes beyond
    // 99 as they are and does not turn them into hours.
    show.uiTimeLimit = 6000000;
    show.uiEventType = 0xFFFFFFFF;
    // The message holds only a pointer to the payload. That is enough here because the send
    // handles the message before it returns, while the payload is still alive.
    const auto send = [](auto& payload, RWS::CEventId& id) {
        RWS::CMsg msg(id, &payload);
        RWS::_SendMsg(msg);
    };
    send(show, g_EventShowQuestWindow_Nfy);
    ASSERT_TRUE(IsOpen(CQuestProgressGui::kDialogId));
    EXPECT_EQ(std::wstring(progress.GetGoalInfo(0)->GetText()), L"Enciende las tres antorchas");
    EXPECT_EQ(std::wstring(progress.GetGoalResult(0)->GetText()), L" : 1 / 3");
    EXPECT_EQ(std::wstring(progress.GetLimitTime()->GetText()), L"100 : 00") << "minutes are not capped";
    EXPECT_TRUE(progress.GetLimitTime()->IsVisible()) << "opened on the aim page with its time row";
    EXPECT_FALSE(progress.GetTargetTitle()->IsVisible()) << "no NPC event";
    // Without the row that names the quest's giver, the aim block sits at 116. With that row,
    // further down in this test, it moves 45 lower to 161.
    EXPECT_EQ(progress.GetAim()->GetPosition().top, 116);
    EXPECT_TRUE(progress.GetGiveUpButton()->IsVisible());

    // Another quest's progress changes nothing; its own does.
    SQelEventUpdateQuestProgressInfo_Nfy update{};
    // The first update is for quest 62 and differs from what is on show in both kind and time, so
    // it would be noticed if the window took it. The same data under key 61 is then taken.
    update.sTSKey = Key(62);
    update.eEvtInfoType = static_cast<eSTOC_EVT_DATA_TYPE>(7);
    update.uiTimeLimit = 0;
    send(update, g_EventUpdateQuestProgressInfo_Nfy);
    EXPECT_EQ(std::wstring(progress.GetGoalResult(0)->GetText()), L" : 1 / 3");
    update.sTSKey = Key(61);
    send(update, g_EventUpdateQuestProgressInfo_Nfy);
    EXPECT_EQ(std::wstring(progress.GetGoalInfo(0)->GetText()), L"") << "kind 7 leaves every row empty";
    // A time of zero is still a time and is shown, in contrast to 0xFFFFFFFF below, which means no
    // limit and hides the row.
    EXPECT_EQ(std::wstring(progress.GetLimitTime()->GetText()), L"00 : 00");

    // A quest given to it by an NPC, above the normal quests' ids: no give-up.
    show.sTSKey = Key(7001);
    // Event type 0 together with the starter flag makes the window show who gives the quest.
    show.uiEventType = 0;
    show.bIsEventStarter = 1;
    show.uiTimeLimit = 0xFFFFFFFF;
    send(show, g_EventShowQuestWindow_Nfy);
    EXPECT_TRUE(progress.GetTargetTitle()->IsVisible());
    EXPECT_EQ(std::wstring(progress.GetTargetTitle()->GetText()), L"Lo da");
    EXPECT_EQ(progress.GetAim()->GetPosition().top, 161);
    EXPECT_FALSE(progress.GetGiveUpButton()->IsVisible());
    EXPECT_FALSE(progress.GetLimitTime()->IsVisible()) << "no time limit, no time row";

    // Its reward request closes it; the give-up asks with the quest's title.
    send(show, g_EventShowQuestWindow_Nfy);
    // A hand-in request for the quest on show replaces its window. The reward window is cancelled
    // afterwards so that the progress window can be opened again for the last part.
    AskReward(7001);
    EXPECT_FALSE(IsOpen(CQuestProgressGui::kDialogId));
    hub->GetQuestReward()->OnClickedBtnCancel(nullptr);
    send(show, g_EventShowQuestWindow_Nfy);
    // Earlier lines are dropped so that the question is the only one recorded.
    system.clear();
    // The give-up button closes the window and asks first. The question carries the title without
    // its markup.
    progress.OnClickGiveUpButton(nullptr);
    EXPECT_FALSE(IsOpen(CQuestProgressGui::kDialogId));
    ASSERT_EQ(system.size(), 1u);
    EXPECT_EQ(system[0], L"\u00BFAbandonar Primeros pasos?");
}

// A proposal that asks for its text first is read in the message window; its
// last page opens the proposal, a close before it refuses the proposal. An NPC
// quest's message starts the quest after its last page.
TEST_F(QuestDialogsTest, AProposalsTextIsReadFirstAndItsLastPageOpensTheProposal)
{
    CQuestMessageGui& message = *hub->GetQuestMessage();
    // A summary value of 1 sends the offer through the message window. The offer window keeps the
    // key meanwhile, so it can be opened or refused once the reading ends.
    Offer(71, {}, 1);
    ASSERT_TRUE(IsOpen(CQuestMessageGui::kDialogId));
    EXPECT_FALSE(IsOpen(CQuestProposalGui::kDialogId));
    EXPECT_EQ(message.GetMode(), CQuestMessageGui::MODE_PROPOSAL);
    EXPECT_EQ(std::wstring(message.GetTitle()->GetText()), L"Primeros pasos");
    EXPECT_EQ(std::wstring(message.GetPageInfo()->GetText()), L"1 / 1");
    EXPECT_FALSE(message.GetPrevButton()->IsClickEnable()) << "not clickable on the first page";
    EXPECT_EQ(std::wstring(message.GetNextButton()->GetTextComponent()->GetText()), L"Continuar");

    // A message from an NPC for quest 72. Its first visit value is a text id, and that text
    // becomes the message window's title once the message is accepted.
    sQUEST_INFO other{};
    other.sKey = Key(72);
    other.aiVisitValue[0] = static_cast<std::int32_t>(kGoal);
    CVyrEventGenerator::QuestMessage(&other, 0, 7);
    EXPECT_EQ(message.GetMode(), CQuestMessageGui::MODE_PROPOSAL) << "a proposal's text is not replaced";

    // The text has one page, so the first click on the next button already leaves it. The
    // hand-over is not an answer yet, which the empty list of answers shows.
    message.OnClickNextButton(nullptr);
    EXPECT_FALSE(IsOpen(CQuestMessageGui::kDialogId));
    ASSERT_TRUE(IsOpen(CQuestProposalGui::kDialogId)) << "the last page hands over to the proposal";
    EXPECT_TRUE(proposals.empty());
    hub->GetQuestProposal()->OnClickedBtnAccept(nullptr);
    ASSERT_EQ(proposals.size(), 1u);
    EXPECT_TRUE(proposals[0].bResult);
    EXPECT_EQ(proposals[0].sTSKey.tID, 71);

    // Leaving the text early settles the offer without opening its window. If no refusal were sent
    // here, the sync manager would keep quest 73 pending.
    Offer(73, {}, 1);
    message.OnClickCancelButton(nullptr);
    EXPECT_FALSE(IsOpen(CQuestMessageGui::kDialogId));
    EXPECT_FALSE(IsOpen(CQuestProposalGui::kDialogId));
    ASSERT_EQ(proposals.size(), 2u) << "closed before its end: refused";
    EXPECT_FALSE(proposals[1].bResult);
    EXPECT_EQ(sync->GetPendingCount(), 0u);

    // The very message that was ignored earlier is accepted now that no offer is being read, and
    // it changes the window's mode.
    CVyrEventGenerator::QuestMessage(&other, 0, 7);
    ASSERT_TRUE(IsOpen(CQuestMessageGui::kDialogId));
    EXPECT_EQ(message.GetMode(), CQuestMessageGui::MODE_NPC_QUEST);
    EXPECT_EQ(std::wstring(message.GetTitle()->GetText()), L"Llega al centro");
    // For an NPC's message, skipping counts as reaching the end: the quest is started and the
    // window closes.
    message.OnClickSkipButton(nullptr);
    EXPECT_EQ(started, std::vector<unsigned short>{72});
    EXPECT_FALSE(IsOpen(CQuestMessageGui::kDialogId));
}

// The tracked quests: a show notice adds or replaces an entry and opens the
// side dialog, the last hide closes it; entries keep their places.
TEST_F(QuestDialogsTest, TrackedQuestsAreListedInTheirPlacesAndTheLastHiddenClosesTheIndicator)
{
    CQuestIndicatorGui& indicator = *hub->GetQuestIndicator();
    CSideDialogManager* side = CSideDialogManager::GetInstance();
    ASSERT_NE(side, nullptr);
    // Sends a notice for one tracked quest with a goal of 3. The second argument is how much of it
    // is done and the third the time left in milliseconds, with 0xFFFFFFFF for no limit.
    const auto show = [](unsigned short quest, std::uint32_t current, std::uint32_t time) {
        SQelEventShowIndicator_Nfy notice{};
        notice.sTSKey = Key(quest);
        notice.uiQState = 0x10001;
        notice.uiQuestTitle = kTitle;
        notice.uiQuestGoal = kGoal;
        notice.eEvtInfoType = static_cast<eSTOC_EVT_DATA_TYPE>(5);
        notice.uEvtInfoData.sCustomEvt = {800, 0, 3, current};
        notice.uiTimeLimit = time;
        RWS::CMsg msg(g_EventShowIndicator_Nfy, &notice);
        RWS::_SendMsg(msg);
    };
    EXPECT_EQ(indicator.SwitchDialog(true), -1) << "nothing to show";
    show(91, 1, 65000);
    ASSERT_EQ(indicator.GetRecordCount(), 1u);
    EXPECT_TRUE(side->IsOpenDialog(CQuestIndicatorGui::kSideId));
    // Kept as a reference to the first place, so that the same reference shows the new contents
    // once quest 91 is replaced there.
    const stINDICATOR_ITEM& first = indicator.GetItem(0);
    EXPECT_EQ(std::wstring(first.apName[0]->GetText()), L"Enciende las tres antorchas");
    EXPECT_EQ(std::wstring(first.apCount[0]->GetText()), L" : 1 / 3");
    // The mask drops the alpha byte, so the check concerns the colour alone.
    EXPECT_EQ(first.apName[0]->GetTextColor() & 0xFFFFFF, 0xFEFEFEu) << "still open: white";
    // 65,000 ms are 65 seconds, shown as one minute and two-digit seconds.
    EXPECT_EQ(std::wstring(first.pTime->GetText()), L"1:05");
    show(92, 3, 0xFFFFFFFF);
    // Quest 91 is sent again after 92 was added. It must neither move behind 92 nor make a third
    // record.
    show(91, 3, 65000);
    ASSERT_EQ(indicator.GetRecordCount(), 2u) << "replaced in place";
    EXPECT_EQ(indicator.GetItem(0).sTSKey.tID, 91);
    EXPECT_EQ(first.apName[0]->GetTextColor() & 0xFFFFFF, 0xA8A8A8u) << "done: grey";
    EXPECT_EQ(std::wstring(indicator.GetItem(1).pTime->GetText()), L"") << "no time limit, no time row";
    // Each entry takes its own height plus a gap of 5, the last one included, which gives 10 for
    // two entries.
    EXPECT_EQ(indicator.GetContentHeight(), indicator.GetItem(0).iHeight + indicator.GetItem(1).iHeight + 10);

    // The folded state is a static member and outlives the window, so a test sets it before
    // depending on it and puts it back afterwards.
    CQuestIndicatorGui::s_bMovilPlegado = false;
    indicator.OnClickMinimize(nullptr);
    // Folded, the title adds the number of tracked quests, since the entries themselves cannot be
    // seen then.
    EXPECT_EQ(std::wstring(indicator.GetTitle()->GetText()), L"Misiones (2)  +");
    indicator.OnClickMinimize(nullptr);
    EXPECT_EQ(std::wstring(indicator.GetTitle()->GetText()), L"Misiones  -");

    CQelSLEventGenerator::UnregQuest_Nfy(Key(91));
    EXPECT_TRUE(side->IsOpenDialog(CQuestIndicatorGui::kSideId));
    EXPECT_EQ(indicator.GetItem(0).sTSKey.tID, 92) << "the next moves up";
    CQelSLEventGenerator::UnregQuest_Nfy(Key(92));
    EXPECT_FALSE(side->IsOpenDialog(CQuestIndicatorGui::kSideId)) << "the last one gone";

    // Quests 100 to 130 are 31 records, one more than there are entries on the panel. All of them
    // are kept, but only the first kEntries are laid out and count towards the content height.
    for (unsigned short quest = 100; quest < 131; ++quest)
        show(quest, 0, 0xFFFFFFFF);
    EXPECT_EQ(indicator.GetRecordCount(), 31u);
    int content = 0;
    for (int slot = 0; slot < CQuestIndicatorGui::kEntries; ++slot)
        content += indicator.GetItem(slot).iHeight + 5;
    EXPECT_EQ(indicator.GetContentHeight(), content) << "30 entries laid out";
    ASSERT_TRUE(indicator.GetScrollBar()->IsVisible()) << "more than fits";
    indicator.OnScrollChanged(1000000);
    // The offset cannot go past the content height less the visible height, which is 345 here: 370
    // for the panel less 25 for the title bar.
    EXPECT_EQ(indicator.GetScrollOffset(), content - 345) << "clamped to the excess";

    // A drag over the entries scrolls them and makes the next title tap no click;
    // a tap on the title bar folds the panel.
    indicator.OnScrollChanged(0);
    const CRectangle at = indicator.GetRoot()->GetScreenRect();
    CKey press;
    press.m_fX = static_cast<float>(at.left + 100);
    press.m_fY = static_cast<float>(at.top + 200);
    indicator.OnMovilAbajo(press);
    // A move of 5 pixels does not count as a drag, which lets a slightly unsteady tap remain a
    // tap.
    indicator.OnMovilMover(0, at.left + 100, at.top + 195);
    EXPECT_EQ(indicator.GetScrollOffset(), 0) << "within the threshold";
    // The finger went from 200 up to 140, and the list moves by the whole 60 from the point of the
    // press. The 5 pixels that were ignored before are included.
    indicator.OnMovilMover(0, at.left + 100, at.top + 140);
    EXPECT_EQ(indicator.GetScrollOffset(), 60);
    indicator.OnMovilArriba(press);
    EXPECT_TRUE(indicator.IsLastGestureDrag());
    // Unfolded beforehand, so that the tap below has something to change.
    CQuestIndicatorGui::s_bMovilPlegado = false;
    press.m_fX = static_cast<float>(at.left + 40);
    press.m_fY = static_cast<float>(at.top + 10);
    // The new press starts a new gesture and drops the drag mark, otherwise this tap would be
    // swallowed as the end of the drag.
    indicator.OnMovilAbajo(press);
    indicator.OnMovilArriba(press);
    EXPECT_TRUE(CQuestIndicatorGui::s_bMovilPlegado) << "a tap on the title bar folds";
    EXPECT_FALSE(indicator.IsLastGestureDrag());
    CQuestIndicatorGui::s_bMovilPlegado = false;

    // Placed by the touch HUD: scaled to the width (at most 2), its height fitted above the bottom.
    CQuestIndicatorGui::MovilColocar(600, 100, 1000, 500);
    EXPECT_FLOAT_EQ(indicator.GetRoot()->m_fEscala, 2.0f);
    EXPECT_EQ(indicator.GetVisibleListHeight(), 200 - 25);
    EXPECT_EQ(indicator.GetRoot()->GetPosition().left, 600);
    // From 100 to 2000 there would be room for at least 950 of the window's own pixels even at
    // scale 2, so the limit of 370 decides.
    CQuestIndicatorGui::MovilColocar(600, 100, 270, 2000);
    EXPECT_EQ(indicator.GetVisibleListHeight(), 370 - 25) << "at most 370 high";
}

// Without records the indicator is its title bar alone, and a title text the
// language files lack leaves only the fold mark and the count.
TEST_F(QuestDialogsTest, AnEmptyIndicatorIsItsTitleBarAndAMissingTitleTextStaysEmpty)
{
    CQuestIndicatorGui& indicator = *hub->GetQuestIndicator();
    // The button and the list have no getters and are fetched by their names in the window's form.
    auto* minimize = dynamic_cast<gui::CButton*>(indicator.GetComponent("btnMinimize"));
    gui::CComponent* list = indicator.GetComponent("pnIndicatorList");
    ASSERT_NE(minimize, nullptr);
    ASSERT_NE(list, nullptr);
    // The four combinations of a present or missing title text with an open or folded panel.
    const struct {
        bool text;
        bool folded;
        const wchar_t* title;
    } cases[] = {
        {true, false, L"Misiones  -"},
        {true, true, L"Misiones (0)  +"},
        {false, false, L"  -"},
        {false, true, L" (0)  +"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "text " << c.text << ", folded " << c.folded);
        CDisplayStringManager* strings = CDisplayStringManager::GetInstance();
        // The whole string set is emptied for each row and the title is added only where the row
        // wants it, so a missing text is truly absent and not left over from the set-up.
        strings->Clear();
        if (c.text)
            strings->AddString(0, "DST_SIDEDLG_TITLE_QUESTINDICATOR", L"Misiones");
        // The flag is set to the opposite and the button is then clicked. The click both reaches
        // the wanted state and rebuilds the title and the layout, which setting the flag alone
        // would not show.
        CQuestIndicatorGui::s_bMovilPlegado = !c.folded;
        minimize->SigClicked().Call(minimize);
        ASSERT_EQ(CQuestIndicatorGui::s_bMovilPlegado, c.folded);
        EXPECT_EQ(indicator.GetRecordCount(), 0u);
        EXPECT_EQ(std::wstring(indicator.GetTitle()->GetText()), c.title);
        // An empty list keeps a height of 1 and not 0. Even so the window is just 25 high, the
        // height of its title bar.
        EXPECT_EQ(list->GetHeight(), 1);
        EXPECT_EQ(list->IsVisible(), !c.folded);
        EXPECT_FALSE(indicator.GetScrollBar()->IsVisible());
        EXPECT_EQ(indicator.GetRoot()->GetHeight(), 25);
    }
    CQuestIndicatorGui::s_bMovilPlegado = false;
}

// Three entries of one height h under a visible height of 2h + 5: the offset
// picks the first entry shown by whole entries, past an entry's middle the
// next, and an offset beyond the excess is held at it.
TEST_F(QuestDialogsTest, TheIndicatorsOffsetPicksTheFirstEntryByWholeEntries)
{
    CQuestIndicatorGui& indicator = *hub->GetQuestIndicator();
    CQuestIndicatorGui::s_bMovilPlegado = false;
    // The three notices differ only in their key, so that the entries come out equally high. The
    // asserts below check that before any number is built on it.
    for (unsigned short quest = 61; quest < 64; ++quest) {
        SQelEventShowIndicator_Nfy notice{};
        notice.sTSKey = Key(quest);
        notice.uiQState = 0x10001;
        notice.uiQuestTitle = kTitle;
        notice.uiQuestGoal = kGoal;
        notice.eEvtInfoType = static_cast<eSTOC_EVT_DATA_TYPE>(5);
        notice.uEvtInfoData.sCustomEvt = {800, 0, 3, 1};
        notice.uiTimeLimit = 0xFFFFFFFF;
        RWS::CMsg msg(g_EventShowIndicator_Nfy, &notice);
        RWS::_SendMsg(msg);
    }
    ASSERT_EQ(indicator.GetRecordCount(), 3u);
    const int h = indicator.GetItem(0).iHeight;
    ASSERT_GT(h, 0);
    ASSERT_EQ(indicator.GetItem(1).iHeight, h);
    ASSERT_EQ(indicator.GetItem(2).iHeight, h);
    // Room for two entries and the gap between them, so that an entry is either shown whole or not
    // at all.
    indicator.SetVisibleListHeight(2 * h + 5);
    // The content is three times h + 5 and the view 2h + 5, which leaves h + 10 to scroll. With h
    // = 45 that is 150 less 95, or 55, and the middle of the first entry with its gap lies at 25.
    const int excess = h + 10, middle = (h + 5) / 2;
    // With h = 45, offset 24 still shows the first two entries and offset 26 the last two. The
    // stored offset stays as given, and only the choice of entries goes by whole steps. An offset
    // of 195 is stored as 55, where the third entry alone is left.
    const struct {
        int offset;
        int stored;
        bool shown[3];
    } cases[] = {
        {0, 0, {true, true, false}},
        {middle - 1, middle - 1, {true, true, false}},
        {middle + 1, middle + 1, {false, true, true}},
        {excess + 140, excess, {false, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        indicator.OnScrollChanged(c.offset);
        EXPECT_EQ(indicator.GetScrollOffset(), c.stored);
        EXPECT_EQ(indicator.GetContentHeight(), 3 * (h + 5));
        // Follows the place where the next shown entry should be. The first one shown stands at 0
        // whatever the offset, as the offset chooses entries and does not shift them by pixels.
        int y = 0;
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(indicator.GetItem(slot).pDialog->IsVisible(), c.shown[slot]) << slot;
            if (!c.shown[slot])
                continue;
            EXPECT_EQ(indicator.GetItem(slot).pDialog->GetPosition().top, y) << slot;
            y += h + 5;
        }
        EXPECT_EQ(indicator.GetComponent("pnIndicatorList")->GetHeight(), y);
        ASSERT_TRUE(indicator.GetScrollBar()->IsVisible());
        EXPECT_EQ(indicator.GetScrollBar()->GetMaxValue(), excess);
        EXPECT_EQ(indicator.GetScrollBar()->GetValue(), c.stored);
        // The window keeps its full height even when fewer entries are shown than would fit.
        EXPECT_EQ(indicator.GetRoot()->GetHeight(), 25 + 2 * h + 5) << "title bar and the visible height";
    }

    // The wheel over the list moves by half the range a notch; elsewhere it does nothing.
    gui::CGUIManager* screen = CQelPLGuiManager::GetInstance()->GetGuiManager();
    const CRectangle at = indicator.GetRoot()->GetScreenRect();
    // Half the scroll range, cut to a whole number: a range of 55 would give 27.
    const int half = static_cast<int>(excess * 0.5f);
    // The rows build on each other. Two notches down reach the end and a third is held there, a
    // turn beside the window changes nothing, one notch up takes half off, and a delta of 240
    // counts as two notches and is held at 0.
    const struct {
        short delta;
        bool over;
        int offset;
    } turns[] = {
        {-120, true, half},   {-120, true, excess},       {-120, true, excess},
        {120, false, excess}, {120, true, excess - half}, {240, true, 0},
    };
    indicator.OnScrollChanged(0);
    for (const auto& t : turns) {
        SCOPED_TRACE(testing::Message() << t.delta << (t.over ? " over" : " beside"));
        // The turn is made 30 pixels inside the window's left edge or 30 outside it, at the same
        // height.
        screen->OnMouseWheel(0, t.delta, t.over ? at.left + 30 : at.left - 30, at.top + 40);
        EXPECT_EQ(indicator.GetScrollOffset(), t.offset);
    }
}

// The time in nanoseconds that ListClock reports. Tests move it by hand, so waiting for five
// seconds costs no time.
std::int64_t g_listClockNs = 0;
std::int64_t ListClock()
{
    return g_listClockNs;
}

// Gives the stored marks of the quests, new and tracked. The cast rests on the group id, under
// which the storage manager keeps the quest group.
CQelStorageGroupQuest* QuestMarks()
{
    return static_cast<CQelStorageGroupQuest*>(
        CQelStorageManager::GetInstance()->GetStorageGroup(eQEL_STORAGE_GROUP_QUEST));
}

// A shareable quest's row shows its share button while the avatar's party
// holds two or more, and a share click is taken at most once in five seconds.
TEST_F(QuestDialogsTest, AShareableRowOffersItsShareInAPartyAtMostOnceInFiveSeconds)
{
    // Provides the avatar whose serial number is used below to enter the player into the party.
    dlgtest::AvatarWorld world;
    // The fake clock is put in before the first click, so that all share times are measured on it.
    // It is taken out again at the end, or later tests would run on a clock that stands still.
    CQelTimer::SetClock(&ListClock);
    g_listClockNs = 0;
    CQuestListGui& list = *hub->GetQuestList();
    // The two quests differ in the third argument, which says whether the quest can be shared.
    // Both are registered before there is a party, so the button has to appear on a row that
    // already exists.
    CQelSLEventGenerator::RegQuest_Nfy(Key(41), false, true, kCategory, 0, kTitle, kGoal, eQUEST_SORT_TYPE_AREA);
    CQelSLEventGenerator::RegQuest_Nfy(Key(42), false, false, kCategory, 0, kTitle, kGoal, eQUEST_SORT_TYPE_AREA);
    ASSERT_TRUE(CDialogManager::GetInstance()->OpenDialog(CQuestListGui::kDialogId, 0xFFFFFFFF, 0));
    CQuestNode* shareable = list.GetTree()->FindQuest(41);
    CQuestNode* own = list.GetTree()->FindQuest(42);
    ASSERT_NE(shareable, nullptr);
    ASSERT_NE(shareable->GetShare(), nullptr);
    EXPECT_FALSE(shareable->GetShare()->IsVisible()) << "no party";

    // The party is built in steps because the button depends on the number of members. With the
    // avatar alone there is nobody to share with, and the second member brings the button out at
    // once.
    CQelSLEventGenerator::PartyCreate(L"Banda");
    CQelSLEventGenerator::PartyMemberAdd(world.avatar->GetSerialID(), L"Kael", 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0);
    EXPECT_FALSE(shareable->GetShare()->IsVisible()) << "a party of one";
    CQelSLEventGenerator::PartyMemberAdd(90, L"Rin", 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0);
    EXPECT_TRUE(shareable->GetShare()->IsVisible()) << "a second member joined";
    EXPECT_FALSE(own->GetShare()->IsVisible()) << "a quest that is not shared";

    std::vector<unsigned short> shared;
    // Collects the share notices themselves, so a click that is ignored shows as a count that does
    // not grow.
    sltest::Recorder offers({&g_EventQuestShare_Nfy});
    offers.onMessage = [&shared](RWS::CMsg& msg) {
        shared.push_back(static_cast<SQelEventQuestKey*>(msg.pData)->sTSKey.tID);
    };
    // The pause is counted from the last click that was taken and has to be longer than 5,000 ms.
    // The click at 5000 is still ignored and 5001 is taken, after which 10001 is again exactly
    // 5,000 later and ignored, and 10002 is taken. The ignored click at 3000 does not start the
    // pause anew.
    const struct {
        std::int64_t atMs;
        std::size_t shares;
    } clicks[] = {{0, 1}, {3000, 1}, {5000, 1}, {5001, 2}, {10001, 2}, {10002, 3}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.atMs);
        // Milliseconds to nanoseconds, the unit of the clock.
        g_listClockNs = c.atMs * 1000000;
        shareable->GetShare()->SigClicked().Call(shareable->GetShare());
        EXPECT_EQ(shared.size(), c.shares);
    }
    EXPECT_EQ(shared.front(), 41);
    CQelTimer::SetClock(nullptr);
}

// A newly taken quest's title is marked new and the quest is tracked at once;
// the marks are kept, so a quest never looked at is new again, and a tracked
// one tracked again, when it is registered at the next log-in. Looking at its
// window ends the new mark.
TEST_F(QuestDialogsTest, ANewQuestIsMarkedAndTrackedAndTheMarksOutliveALogIn)
{
    // The marks sit in the storage manager and not in the window, so they could be left from
    // elsewhere. They are cleared here and once more at the end.
    QuestMarks()->Clear();
    CQuestListGui& list = *hub->GetQuestList();
    std::vector<std::pair<unsigned short, int>> tracked;
    // Records each request to track a quest with its automatic flag, which tells tracking done by
    // the list from a click of the player.
    sltest::Recorder asks({&g_EventShowIndicator});
    asks.onMessage = [&tracked](RWS::CMsg& msg) {
        const auto* ask = static_cast<SQelEventShowIndicator*>(msg.pData);
        tracked.emplace_back(ask->sTSKey.tID, ask->bAuto);
    };
    // Stands for what an earlier session left behind: quest 52 was tracked and quest 53 was not
    // looked at yet.
    QuestMarks()->IndicateQuest(52, 1);
    QuestMarks()->NewQuest(53, 1);
    // Quest 51 is newly taken and gets both marks. Quests 52 and 53 are registered as old ones and
    // get back just the mark stored for each, and 54 has none and gets none.
    const struct {
        unsigned short quest;
        bool newRegister;
        bool isNew, isTracked;
    } rows[] = {{51, true, true, true}, {52, false, false, true}, {53, false, true, false}, {54, false, false, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.quest);
        tracked.clear();
        CQelSLEventGenerator::RegQuest_Nfy(Key(r.quest), r.newRegister, false, kCategory, 0, kTitle, kGoal,
                                           eQUEST_SORT_TYPE_AREA);
        CQuestNode* row = list.GetTree()->FindQuest(r.quest);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->IsNew(), r.isNew);
        EXPECT_EQ(row->GetIndicator()->IsDown(), r.isTracked);
        // A tracked row sends exactly one request, with the automatic flag set. A row that is not
        // tracked must send none at all.
        EXPECT_EQ(tracked, r.isTracked ? (std::vector<std::pair<unsigned short, int>>{{r.quest, 1}})
                                       : (std::vector<std::pair<unsigned short, int>>{}));
    }
    const CQelStorageGroupQuest::QuestFlags* flags = QuestMarks()->GetQuestData(51);
    ASSERT_NE(flags, nullptr);
    EXPECT_EQ(flags->first, 1) << "kept as new";

    // The notice that the quest's window is shown is what ends the new mark, both on the row and
    // in the storage.
    SQelEventShowQuestWindow_Nfy window{};
    window.sTSKey = Key(51);
    RWS::CMsg shown(g_EventShowQuestWindow_Nfy, &window);
    RWS::_SendMsg(shown);
    EXPECT_FALSE(list.GetTree()->FindQuest(51)->IsNew());
    // Fetched again, since the entry may be gone once neither of its marks is set. Both outcomes
    // count as no longer new.
    flags = QuestMarks()->GetQuestData(51);
    EXPECT_TRUE(!flags || flags->first == 0) << "no longer new";

    // While a time-machine quest runs, a new row cannot be put into the indicator.
    CQelWorldConcept concepts;
    concepts.AddWorldPlayConcept(WORLD_PLAY_TIME_MACHINE);
    CQelSLEventGenerator::RegQuest_Nfy(Key(55), false, false, kCategory, 0, kTitle, kGoal, eQUEST_SORT_TYPE_AREA);
    EXPECT_FALSE(list.GetTree()->FindQuest(55)->GetIndicator()->IsEnabled());
    concepts.RemoveWorldPlayConcept(WORLD_PLAY_TIME_MACHINE);
    QuestMarks()->Clear();
}

// The wheel over the shown list scrolls its rows, and not while another
// window lies over the list; a press on the list brings it over that window.
TEST_F(QuestDialogsTest, TheWheelScrollsTheListAndAPressBringsItToTheFront)
{
    CQuestListGui& list = *hub->GetQuestList();
    // Fourteen quests in one region make fifteen lines with the region's own, enough for the list
    // to need scrolling.
    for (unsigned short quest = 21; quest <= 34; ++quest)
        CQelSLEventGenerator::RegQuest_Nfy(Key(quest), false, false, kCategory, 0, kTitle, kGoal,
                                           eQUEST_SORT_TYPE_AREA);
    ASSERT_TRUE(CDialogManager::GetInstance()->OpenDialog(CQuestListGui::kDialogId, 0xFFFFFFFF, 0));
    ASSERT_TRUE(list.IsShow());
    gui::CScrollBar* scroll = list.GetTree()->GetScrollBar();
    ASSERT_NE(scroll, nullptr);
    ASSERT_GE(scroll->GetMaxValue(), 3) << "fifteen lines, ten on show";
    const CRectangle area = list.GetRoot()->GetScreenRect();
    CPos inside(area.left + 100, area.top + 100);
    // The window's own corner, and its quest items below the list: the window, but not the list.
    const CPos beside[] = {CPos(area.left + 5, area.top + 5), CPos(area.left + 100, area.top + 350)};
    // A window of 60 by 60 placed so that the wheel position lies 10 pixels inside its corner. It
    // exists from the start and is only shown for the row that wants it.
    dlgtest::WriteDialogPage("gui\\Plain.frm", 60, 60);
    dlgtest::PlainDialog cover("Cover");
    ASSERT_EQ(cover.Create(), 1);
    cover.SetPosition(inside.x - 10, inside.y - 10);
    gui::CGUIManager* manager = CQelPLGuiManager::GetInstance()->GetGuiManager();
    // Each row starts from value 1 so that a turn can go either way. One notch of 120 is one line,
    // and a delta of -60 is less than a notch and moves nothing. The last row repeats the first
    // turn with the cover over the list and expects no movement.
    const struct {
        const char* what;
        bool covered;
        short delta;
        int value;
    } rows[] = {
        {"a turn down", false, -120, 2},
        {"two turns down", false, -240, 3},
        {"a turn up", false, 120, 0},
        {"a small turn", false, -60, 1},
        {"past the end", false, -1200, scroll->GetMaxValue()},
        {"a window over the list", true, -120, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // Shown first and then raised, so that the cover really is the front window at the wheel
        // position.
        cover.Show(r.covered);
        if (r.covered)
            cover.GetRoot()->Raise();
        scroll->SetValue(1, 0);
        // The manager's signal is called directly, so the list itself has to find out whether the
        // position is its own and whether another window lies over it.
        manager->SigCaptureWheelMove().Call(0, r.delta, inside);
        EXPECT_EQ(scroll->GetValue(), r.value);
    }
    cover.Show(false);
    for (CPos at : beside) {
        SCOPED_TRACE(testing::Message() << "a turn beside the list at " << at.x - area.left << ", " << at.y - area.top);
        scroll->SetValue(1, 0);
        manager->SigCaptureWheelMove().Call(0, short{-120}, at);
        EXPECT_EQ(scroll->GetValue(), 1);
    }
    // The cover stands over the list; a press on the list beside it raises the list over it.
    CKey press;
    // This point, 20 pixels into the list's window, is outside the cover, which begins 90 pixels
    // in. The press therefore belongs to the list.
    press.m_fX = static_cast<float>(area.left + 20);
    press.m_fY = static_cast<float>(area.top + 20);
    manager->SigCaptureMouseDown().Call(press);
    // Asks the common parent which window is in front at the point where the cover had been
    // placed.
    EXPECT_EQ(list.GetRoot()->GetParent()->GetChildComponentReverseAt(inside.x, inside.y), list.GetRoot());
    cover.Destroy();
}

TEST_F(QuestDialogsTest, TheListGroupsQuestsUnderTheirRegionsFoldsAGroupAndOpensAQuestFromItsRow)
{
    CQuestListGui& list = *hub->GetQuestList();
    CQuestList& tree = *list.GetTree();
    struct Registration {
        unsigned short quest;
        std::uint32_t area;
        eQUEST_SORT_TYPE sort;
        std::uint32_t state;
    };
    // Quests 11 and 13 share an area but are not registered one after the other, so grouping has
    // to bring them together. Quest 12 is filed under the scenario category, 14 has a sort the
    // list does not know, and 15 names an area without a text. The last two still get a group
    // each, under a substitute name.
    const Registration registrations[] = {
        {11, kCategory, eQUEST_SORT_TYPE_AREA, 0},
        {12, 0, eQUEST_SORT_TYPE_SCENARIO, 0x10001},
        {13, kCategory, eQUEST_SORT_TYPE_AREA, 0x10000},
        {14, 0, static_cast<eQUEST_SORT_TYPE>(9), 0},
        {15, 9999, eQUEST_SORT_TYPE_AREA, 0},
    };
    for (const Registration& r : registrations)
        CQelSLEventGenerator::RegQuest_Nfy(Key(r.quest), false, false, r.area, r.state, kTitle, kGoal, r.sort);

    // Reads the order back as quest numbers, from the list as it stands at the time of the call.
    const auto order = [&list] {
        std::list<stQUESTLISTDATA> out;
        list.GetQuestList(out);
        std::vector<unsigned short> ids;
        for (const stQUESTLISTDATA& q : out)
            ids.push_back(q.sTSKey.tID);
        return ids;
    };
    EXPECT_EQ(order(), (std::vector<unsigned short>{11, 13, 12, 14, 15})) << "grouped, in registration order";
    std::vector<std::wstring> groups;
    for (const CGuiLineTreeNode* node : tree.GetRootNode()->GetChildren())
        groups.push_back(dynamic_cast<const CRegionNode*>(node)->GetTitle()->GetText());
    EXPECT_EQ(groups, (std::vector<std::wstring>{L"Aprendiz", L"Historia", L"QuestSortTypeError",
                                                 L"9999 QuestTextData is Missing"}));
    CQuestNode* first = tree.FindQuest(11);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTitleText(), L"Primeros pasos") << "markup taken out";
    EXPECT_EQ(tree.FindQuest(12)->GetState(), 0x10001u);

    // Folding the area hides its quests and moves the next group up.
    auto* area = dynamic_cast<CRegionNode*>(first->GetParent());
    ASSERT_NE(area, nullptr);
    auto* story = dynamic_cast<CRegionNode*>(tree.FindQuest(12)->GetParent());
    EXPECT_TRUE(first->GetTitle()->IsVisible());
    EXPECT_EQ(story->GetLineID(), 4) << "the root holds line 0";
    // The button that takes the clicked one's place tells at once what it does.
    {
        vyr_guiscript::GuiScriptWriter frm;
        frm.Block("tooltipbox", "tooltipcomponent").Rect(0, 0, 0, 0);
        ASSERT_TRUE(frm.Write("gui/GlobalGui.frm"));
    }
    // The tooltip belongs to the global component, which has to be built from the form just
    // written before a tooltip can be set.
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    gui::CGlobalComponent* global = gui::CGlobalComponent::GetInstance();
    global->CreateComponent("gui\\GlobalGui.rsr", "gui\\GlobalGui.srf", "gui\\GlobalGui.frm",
                            guis->GetResourceManager(), guis->GetSurfaceManager(), guis->GetComponentManager(),
                            guis->GetGuiManager());
    global->SetToolTip("tooltipcomponent");
    // Removes the global component when the test ends in whatever way, including an assert that
    // returns early.
    struct GlobalGone {
        ~GlobalGone() { gui::CGlobalComponent::GetInstance()->DeleteComponent(); }
    } globalGone;
    auto* tip = dynamic_cast<gui::CToolTip*>(global->GetToolTip());
    ASSERT_NE(tip, nullptr);
    // Goes through the button's own signal and passes the button along, as a real click does,
    // because the tooltip check depends on which button was used.
    const auto click = [](gui::CButton* button) { button->SigClicked().Call(button); };
    click(area->GetReduceButton());
    EXPECT_FALSE(area->IsExpand());
    EXPECT_FALSE(first->GetTitle()->IsVisible());
    EXPECT_FALSE(tree.FindQuest(13)->GetTitle()->IsVisible());
    EXPECT_TRUE(area->GetExpandButton()->IsVisible());
    EXPECT_FALSE(area->GetReduceButton()->IsVisible());
    EXPECT_EQ(story->GetLineID(), 2);
    EXPECT_TRUE(tip->IsVisible());
    // After the fold the reduce button is hidden, so the tooltip has to belong to the expand
    // button that took its place, with that button's text.
    EXPECT_TRUE(tip->IsOwnerComponent(area->GetExpandButton()));
    EXPECT_EQ(std::wstring(tip->GetTextBox()->GetText()), L"Ver sus misiones");
    click(area->GetExpandButton());
    EXPECT_TRUE(first->GetTitle()->IsVisible());
    EXPECT_EQ(story->GetLineID(), 4);
    EXPECT_TRUE(tip->IsVisible());
    EXPECT_TRUE(tip->IsOwnerComponent(area->GetReduceButton()));
    EXPECT_EQ(std::wstring(tip->GetTextBox()->GetText()), L"Ocultar sus misiones");

    // A quest registered again goes to the end of its group, which opens again.
    area->OnClickReduce(nullptr);
    CQelSLEventGenerator::RegQuest_Nfy(Key(11), false, false, kCategory, 0, kTitle, kGoal, eQUEST_SORT_TYPE_AREA);
    EXPECT_EQ(order(), (std::vector<unsigned short>{13, 11, 12, 14, 15}));
    // The region is looked up again through the quest instead of trusting the earlier pointer, as
    // the row was taken out and put in anew.
    area = dynamic_cast<CRegionNode*>(tree.FindQuest(11)->GetParent());
    EXPECT_TRUE(area->IsExpand());
    // Five registrations and the repeated one make six, although the tree holds five rows. The
    // count follows the notices and not the rows.
    EXPECT_EQ(list.GetQuestCount(), 6) << "the agency's count";

    // The row's title asks for the quest's progress window.
    sltest::Recorder asked({&g_EventShowQuestWindow});
    std::vector<unsigned short> windows;
    asked.onMessage = [&windows](RWS::CMsg& msg) {
        windows.push_back(static_cast<SQelEventQuestKey*>(msg.pData)->sTSKey.tID);
    };
    tree.FindQuest(13)->OnClickTitle(nullptr);
    EXPECT_EQ(windows, (std::vector<unsigned short>{13}));

    // The end of a time-machine quest gives every row its indicator toggle back.
    tree.FindQuest(12)->EnableIndicator(false);
    tree.FindQuest(14)->EnableIndicator(false);
    // The same concept is reported twice. State 2 leaves the toggles off and state 3 gives them
    // back, so the handler has to look at the state and not just at the concept.
    SQelEventChangeWorldConceptState running{static_cast<EWorldPlayConcept>(0x10002), 2};
    RWS::CMsg still(g_EventChangeWorldConceptState, &running);
    RWS::_SendMsg(still);
    EXPECT_FALSE(tree.FindQuest(12)->GetIndicator()->IsEnabled()) << "not while it runs";
    SQelEventChangeWorldConceptState ended{static_cast<EWorldPlayConcept>(0x10002), 3};
    RWS::CMsg over(g_EventChangeWorldConceptState, &ended);
    RWS::_SendMsg(over);
    EXPECT_TRUE(tree.FindQuest(12)->GetIndicator()->IsEnabled());
    EXPECT_TRUE(tree.FindQuest(14)->GetIndicator()->IsEnabled());

    // An emptied group goes; the last quest gone brings the no-quest note back.
    CQelSLEventGenerator::UnregQuest_Nfy(Key(11));
    CQelSLEventGenerator::UnregQuest_Nfy(Key(13));
    // Taking out both quests of the first group removes the group as well. The second group is now
    // the first line below the root.
    EXPECT_EQ(tree.GetRootNode()->GetChildren().size(), 3u);
    EXPECT_EQ(story->GetLineID(), 1);
    for (unsigned short quest : {12, 14, 15})
        CQelSLEventGenerator::UnregQuest_Nfy(Key(quest));
    EXPECT_TRUE(tree.IsEmpty());
    EXPECT_TRUE(order().empty());
}

// A group is known by the table's text as it stands, markup and all, and shows that text without its markup;
// an area and a category whose texts are equal share their group.
TEST_F(QuestDialogsTest, AGroupIsKnownByItsTextAsTheTableHoldsIt)
{
    CQuestListGui& list = *hub->GetQuestList();
    // Areas 61 to 63 and 65 read the same on screen but come from two different table texts.
    // Quests 64 and 66 come from an area and from the scenario category, whose texts are equal.
    const struct {
        unsigned short quest;
        std::uint32_t area;
        eQUEST_SORT_TYPE sort;
    } registrations[] = {
        {61, kCategory, eQUEST_SORT_TYPE_AREA},       {62, kMarkedCategory, eQUEST_SORT_TYPE_AREA},
        {63, kCategory, eQUEST_SORT_TYPE_AREA},       {64, kStoryArea, eQUEST_SORT_TYPE_AREA},
        {65, kMarkedCategory, eQUEST_SORT_TYPE_AREA}, {66, 0, eQUEST_SORT_TYPE_SCENARIO},
    };
    for (const auto& r : registrations)
        CQelSLEventGenerator::RegQuest_Nfy(Key(r.quest), false, false, r.area, 0, kTitle, kGoal, r.sort);
    std::list<stQUESTLISTDATA> out;
    list.GetQuestList(out);
    std::vector<unsigned short> ids;
    for (const stQUESTLISTDATA& q : out)
        ids.push_back(q.sTSKey.tID);
    // Quest 63 joins 61, and 65 joins 62, because the raw texts are compared with their markup.
    // Quest 66 joins 64 though one was filed by area and the other by category.
    EXPECT_EQ(ids, (std::vector<unsigned short>{61, 63, 62, 65, 64, 66}));
    std::vector<std::wstring> groups;
    for (const CGuiLineTreeNode* node : list.GetTree()->GetRootNode()->GetChildren())
        groups.push_back(dynamic_cast<const CRegionNode*>(node)->GetTitle()->GetText());
    // The first two groups carry the same visible name and are still separate.
    EXPECT_EQ(groups, (std::vector<std::wstring>{L"Aprendiz", L"Aprendiz", L"Historia"}));
}

// The counter follows every registration and removal notice, a repeated registration and a removal without a
// row included, and the no-quest note stands while the tree is empty.
TEST_F(QuestDialogsTest, TheCounterCountsTheNoticesAndTheNoteStandsWhileTheListIsEmpty)
{
    CQuestListGui& list = *hub->GetQuestList();
    // Neither box has a getter, so both are fetched by name from the window's form.
    auto* counter = dynamic_cast<gui::CStaticBox*>(list.GetComponent("stbQuestTotalCount"));
    auto* note = dynamic_cast<gui::CStaticBox*>(list.GetComponent("stbNoQuest"));
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(note, nullptr);
    // The text at the start has no leading space, while the ones set by later notices do. The
    // comparisons are exact and therefore differ in this.
    EXPECT_EQ(std::wstring(counter->GetText()), L"( 0 / 30 )");
    EXPECT_TRUE(note->IsVisible());
    enum Notice { Register, Unregister, Removing };
    // Notices and the counter expected after each. Registering quest 71 twice gives 3 with two
    // rows in the tree, and removing quest 99, which has no row, still takes one off. The note
    // goes by the rows instead: it returns when quest 72, the last row, is gone.
    const struct {
        Notice notice;
        unsigned short quest;
        const wchar_t* count;
        bool noteShown;
    } steps[] = {
        {Register, 71, L" ( 1 / 30 )", false},   {Register, 72, L" ( 2 / 30 )", false},
        {Register, 71, L" ( 3 / 30 )", false},   {Unregister, 99, L" ( 2 / 30 )", false},
        {Unregister, 71, L" ( 1 / 30 )", false}, {Removing, 72, L" ( 0 / 30 )", true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << step.notice << " " << step.quest);
        if (step.notice == Register)
            CQelSLEventGenerator::RegQuest_Nfy(Key(step.quest), false, false, kCategory, 0, kTitle, kGoal,
                                               eQUEST_SORT_TYPE_AREA);
        else if (step.notice == Unregister)
            CQelSLEventGenerator::UnregQuest_Nfy(Key(step.quest));
        else
            CQelSLEventGenerator::RemovingVURQuest_Nfy(step.quest);
        EXPECT_EQ(std::wstring(counter->GetText()), step.count);
        EXPECT_EQ(note->IsVisible(), step.noteShown);
    }
}

// The state icon's tooltip by the state bits, failure first, then the error block, then the hand-in.
TEST_F(QuestDialogsTest, AQuestRowsStateTipFollowsItsBitsInTheirOrder)
{
    CQuestListGui& list = *hub->GetQuestList();
    // Registered with all state bits set. The row shows no tip for that, so the first one seen
    // comes from the updates below.
    CQelSLEventGenerator::RegQuest_Nfy(Key(75), false, false, kCategory, 0xFFFFFFFF, kTitle, kGoal,
                                       eQUEST_SORT_TYPE_AREA);
    CQuestNode* row = list.GetTree()->FindQuest(75);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetStatePanel()->GetToolTip(), L"") << "nothing shown yet";
    // Each of the first rows takes one bit away from the one before. 0x10003 has failure, block
    // and hand-in and shows the failure, 0x10002 shows the block, and 0x10000 the hand-in. Bit 0x4
    // has no tip of its own, so that state counts as in progress.
    const struct {
        std::uint32_t state;
        const wchar_t* tip;
    } states[] = {{0x10003, L"Fallida"}, {0x10002, L"Bloqueada"}, {0x10000, L"Cumplida"},
                  {0, L"En curso"},      {0x1, L"Fallida"},       {0x4, L"En curso"}};
    for (const auto& s : states) {
        SCOPED_TRACE(s.state);
        // The flag and the changed bits are both 0, which keeps the alarms quiet. The row takes
        // over the state all the same.
        CQelSLEventGenerator::UpdateQuestState_Nfy(Key(75), 0, 0, s.state, kTitle,
                                                   static_cast<eSTOC_EVT_DATA_TYPE>(0xFF), uSTOC_EVT_DATA{}, 0, 0, 0);
        EXPECT_EQ(row->GetState(), s.state);
        EXPECT_EQ(row->GetStatePanel()->GetToolTip(), s.tip);
        // The icon has to be replaced on each change; if surfaces were added instead, this count
        // would grow with every row.
        EXPECT_EQ(row->GetStatePanel()->GetSurface()->size(), 1u);
    }
}

// The hub with the cinematic window its narration plays in.
class QuestNarrationTest : public QuestDialogsTest
{
protected:
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(vyr_dialogs_tools::GameScriptWriter::WriteCinematic("."));
        ASSERT_EQ(CQelPLCinematicObject::CreateInstance(), 1);
        QuestDialogsTestBody();
        // Two kinds of answer with different payloads: a plain page reports whether it was taken,
        // a choice page the value of the chosen branch.
        narrated = std::make_unique<sltest::Recorder>(
            std::vector<RWS::CEventId*>{&g_EventQuestNarrationDialog_Res, &g_EventQuestNarrationUserSelectDialog_Res});
        narrated->onMessage = [this](RWS::CMsg& msg) {
            if (msg.Id == g_EventQuestNarrationDialog_Res.GetRegisteredMsgs())
                pages.push_back(static_cast<SQelEventQuestNarrationDialog_Res*>(msg.pData)->bResult);
            else
                choices.push_back(static_cast<SQelEventQuestNarrationUserSelectDialog_Res*>(msg.pData)->tcSelID);
        };
    }
    // The cinematic window is deleted after the hub, whose narration plays in it, and before the
    // GUI under both is taken down.
    void TearDown() override
    {
        narrated.reset();
        QuestDialogsTearDownBody();
        CQelPLCinematicObject::DeleteInstance();
        dlgtest::GuiFixture::TearDown();
    }
    // Sends one page of quest 81. As the tests use it, progress 0 opens a narration, 1 is a page
    // in the middle, 2 is the last page and 3 a narration of a single page. The lifetime is in
    // milliseconds.
    static void Page(int progress, std::uint32_t lifetime, int owner = 0)
    {
        CQelSLEventGenerator::QuestNarrationDialog_Req(
            Key(81), static_cast<eNARRATION_PROGRESS_STATE>(progress), static_cast<eNARRATION_OWNER_TYPE>(owner), 7,
            static_cast<eNARRATION_OWNER_STATE>(0), static_cast<eNARRATION_DIALOG_DIR_TYPE>(0), kContents,
            static_cast<eNARRATION_GUI_TYPE>(0), lifetime);
    }
    // Frames of 100 ms of the cinematic window.
    static void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            CQelPLCinematicObject::GetInstance()->Update(0.1f);
    }
    CQuestNarrationGui& Narration() { return *hub->GetQuestNarration(); }

    std::unique_ptr<sltest::Recorder> narrated;
    std::vector<bool> pages;
    std::vector<int> choices;
};

TEST_F(QuestNarrationTest, APageFadesInIsClickedAwayAndTheLastPageEndsTheNarration)
{
    Page(0, 999);
    // The state is set by the request itself, before any frame has run, and so is the dialog mode.
    EXPECT_EQ(Narration().GetState(), CQuestNarrationGui::STATE_BEGIN);
    EXPECT_EQ(CDialogManager::GetInstance()->GetMode(), CDialogManager::DIALOGMODE_NARRATION);
    EXPECT_EQ(Narration().GetLifetimeLimit(), 0xFFFFFFFFu) << "999 ms: no limit";
    Frames(11);
    EXPECT_EQ(Narration().GetState(), CQuestNarrationGui::STATE_SHOWING) << "after the 1 s fade-in";
    Frames(11);
    ASSERT_EQ(Narration().GetState(), CQuestNarrationGui::STATE_SHOWN) << "text at once: shown after 1 s";
    // The click is given only once the text is fully shown. The page is answered at once, but the
    // narration stays open and waits for the next page.
    Narration().OnMouseUp(CKey());
    ASSERT_EQ(pages, std::vector<bool>{true}) << "a middle page is answered at the click";
    EXPECT_EQ(Narration().GetState(), CQuestNarrationGui::STATE_ANSWERED);

    Page(2, 5000);
    // One second of the lifetime is set aside: 5000 gives a limit of 4000. This also fits the 999
    // above, which leaves nothing and counts as having no limit.
    EXPECT_EQ(Narration().GetLifetimeLimit(), 4000u);
    // 4.2 seconds pass without a click, so only the lifetime can have ended this page.
    Frames(42);
    EXPECT_EQ(Narration().GetState(), CQuestNarrationGui::STATE_END) << "the lifetime ends the last page";
    // The last page is answered after the closing fade and not when it ends, so the second answer
    // appears only now.
    Frames(11);
    ASSERT_EQ(pages, (std::vector<bool>{true, true}));
    EXPECT_EQ(Narration().GetState(), CQuestNarrationGui::STATE_IDLE);
    EXPECT_NE(CDialogManager::GetInstance()->GetMode(), CDialogManager::DIALOGMODE_NARRATION);
    EXPECT_EQ(sync->GetPendingCount(), 0u);
}

// A page of an owner the narration does not know plays as the player's own
// and ends the narration with its last click, leaving narration mode.
TEST_F(QuestNarrationTest, APageOfAnUnknownOwnerStillEndsTheNarration)
{
    // A single-page narration by owner 7. The owner falls back to none, but the mode is entered as
    // usual and so has to be left as usual.
    Page(3, 999, 7);
    EXPECT_EQ(Narration().GetOwner(), CQuestNarrationGui::OWNER_NONE);
    EXPECT_EQ(CDialogManager::GetInstance()->GetMode(), CDialogManager::DIALOGMODE_NARRATION);
    // 2.2 seconds cover both the fade-in and the showing of the text.
    Frames(22);
    ASSERT_EQ(Narration().GetState(), CQuestNarrationGui::STATE_SHOWN);
    Narration().OnMouseUp(CKey());
    EXPECT_EQ(Narration().GetState(), CQuestNarrationGui::STATE_END);
    Frames(11);
    EXPECT_EQ(pages, std::vector<bool>{true});
    EXPECT_EQ(Narration().GetState(), CQuestNarrationGui::STATE_IDLE);
    EXPECT_NE(CDialogManager::GetInstance()->GetMode(), CDialogManager::DIALOGMODE_NARRATION);
}

TEST_F(QuestNarrationTest, EscapeEndsThePageRefusedAndAMiddlePageWithoutANarrationIsRefusedAtOnce)
{
    // Refusing at once answers the request even though nothing is shown, so the sender does not
    // wait for a page that will not play.
    Page(1, 999);
    ASSERT_EQ(pages, std::vector<bool>{false}) << "no narration runs";
    EXPECT_EQ(Narration().GetState(), CQuestNarrationGui::STATE_IDLE);

    Page(3, 999);
    Frames(11);
    // Sent in the middle of the page, after the fade-in but before the text is fully shown. The
    // event has no payload.
    RWS::CMsg esc(g_EventESCinNarrationMode, nullptr);
    RWS::_SendMsg(esc);
    EXPECT_EQ(Narration().GetState(), CQuestNarrationGui::STATE_END);
    Frames(11);
    // The refusal follows the closing fade, as the answer of a last page that was clicked away
    // does.
    ASSERT_EQ(pages, (std::vector<bool>{false, false}));
    EXPECT_EQ(Narration().GetState(), CQuestNarrationGui::STATE_IDLE);

    // The branches get the values 10 to 15, so that a value cannot be mistaken for the position of
    // the choice.
    sTS_BRANCH_INFO branches{};
    for (int k = 0; k < 6; ++k)
        branches.asBranch[k] = {kGoal, static_cast<std::uint8_t>(10 + k)};
    CQelSLEventGenerator::QuestNarrationUserSelectDialog_Req(Key(81), static_cast<eUSER_SEL_PROGRESS_STATE>(0), 0, 6,
                                                             branches);
    Frames(11);
    // Position 2 holds the value 12, and the answer carries that value.
    Narration().OnPCCSelect(2);
    ASSERT_EQ(choices, std::vector<int>{12}) << "the chosen branch's value";
    std::uint32_t reset = 2;
    // A second choice is opened and cut off before anything is picked. The reset answers 255,
    // which none of the branches uses, and ends the narration without a closing fade.
    CQelSLEventGenerator::QuestNarrationUserSelectDialog_Req(Key(81), static_cast<eUSER_SEL_PROGRESS_STATE>(1), 0, 2,
                                                             branches);
    RWS::CMsg cut(g_EventResetCinematic, &reset);
    RWS::_SendMsg(cut);
    ASSERT_EQ(choices, (std::vector<int>{12, 255})) << "a reset answers nothing chosen";
    EXPECT_EQ(Narration().GetState(), CQuestNarrationGui::STATE_IDLE);
}

} // namespace questdialogstest

namespace questdialogstest {

// A reward's tooltip names the reward dialog as its owner, and leaving the
// slot closes the information window only while that is still so.
TEST_F(QuestDialogsTest, LeavingARewardClosesTheTooltipOnlyWhileItIsTheRewardsOwn)
{
    ASSERT_TRUE(CInfoWndManager::CreateInstance());
    CInfoWndManager& tips = *CInfoWndManager::GetInstance();
    CQuestProgressGui& progress = *hub->GetQuestProgress();
    progress.SetRewardSlot(4, Reward(2, 0, 350));
    // Taken as a copy, and the mouse is placed one pixel inside it.
    const CRectangle slot = progress.GetSlotRect(4);
    progress.OnMouseMove(0, slot.left + 1, slot.top + 1);
    EXPECT_EQ(tips.GetInfoWndState(), 17);
    // The owner is what leaving the slot goes by, so it is checked together with the kind of
    // window.
    EXPECT_EQ(tips.GetRequestGui(), CQuestCommonGui::kTooltipOwner);
    progress.OnMouseOut(nullptr);
    EXPECT_EQ(tips.GetRequestGui(), CInfoWndManager::kNoRequester);

    progress.OnMouseMove(0, slot.left + 1, slot.top + 1);
    wchar_t text[] = L"Puerto Vyr";
    // Another part of the interface opens the same information window under its own id, 6, while
    // the mouse is still over the reward.
    tips.ShowInfoWindow(1, 13, 10, 10, text, 6); // the minimap's title took the window meanwhile
    // The mouse leaves only now. If the slot closed whatever window is open, it would take away
    // the other requester's text.
    progress.OnMouseOut(nullptr);
    EXPECT_EQ(tips.GetInfoWndState(), 13);
    EXPECT_EQ(tips.GetRequestGui(), 6);
    CInfoWndManager::DeleteInstance();
}

// Resting on a tracked quest's title asks for the quest indicator page with
// its title and goal; leaving it closes only the indicator's own tooltip.
TEST_F(QuestDialogsTest, ATrackedQuestsTitleAsksForItsTitleAndGoalAndClosesOnlyItsOwnTooltip)
{
    ASSERT_TRUE(CInfoWndManager::CreateInstance());
    CInfoWndManager& tips = *CInfoWndManager::GetInstance();
    CQuestIndicatorGui& indicator = *hub->GetQuestIndicator();
    // One tracked quest without a time limit is enough to fill the first entry.
    SQelEventShowIndicator_Nfy notice{};
    notice.sTSKey = Key(91);
    notice.uiQState = 0x10001;
    notice.uiQuestTitle = kTitle;
    notice.uiQuestGoal = kGoal;
    notice.eEvtInfoType = static_cast<eSTOC_EVT_DATA_TYPE>(5);
    notice.uEvtInfoData.sCustomEvt = {800, 0, 3, 1};
    notice.uiTimeLimit = 0xFFFFFFFF;
    RWS::CMsg msg(g_EventShowIndicator_Nfy, &notice);
    RWS::_SendMsg(msg);
    ASSERT_EQ(indicator.GetRecordCount(), 1u);
    // GetItem gives read access only, whereas the mouse handlers change the item, hence the cast.
    // The item itself is not a constant object.
    auto& item = const_cast<stINDICATOR_ITEM&>(indicator.GetItem(0));
    // The entry keeps the text ids and not the texts, with the title first and the goal second.
    // The tooltip request is built from them.
    EXPECT_EQ(item.auiText, (std::array<std::uint32_t, 2>{kTitle, kGoal}));

    item.OnMouseEnterTitle(nullptr);
    EXPECT_EQ(tips.GetInfoWndState(), 25);
    EXPECT_EQ(tips.GetRequestGui(), CQuestIndicatorGui::kSideId);
    item.OnMouseLeaveTitle(nullptr);
    EXPECT_EQ(tips.GetRequestGui(), CInfoWndManager::kNoRequester);

    // The tooltip is opened once more and then taken over by requester 6. Leaving the title must
    // leave that one as it is.
    item.OnMouseEnterTitle(nullptr);
    wchar_t text[] = L"Puerto Vyr";
    tips.ShowInfoWindow(1, 13, 10, 10, text, 6);
    item.OnMouseLeaveTitle(nullptr);
    EXPECT_EQ(tips.GetInfoWndState(), 13);
    EXPECT_EQ(tips.GetRequestGui(), 6);
    CInfoWndManager::DeleteInstance();
}

} // namespace questdialogstest

namespace questdialogstest {

// A skill reward shows its skill's icon and a combo skill (class 2) its set's;
// a buff reward takes its icon the same way, though its tooltip stays the skill's.
TEST_F(QuestDialogsTest, ASkillOrBuffRewardShowsItsSkillsIconAndAComboSkillItsSetsIcon)
{
    // Registers the PNG functions with the image library, so that the icon files written below can
    // be loaded as textures.
    ASSERT_TRUE(RwImageRegisterImageFormat("png", RtPNGImageRead, RtPNGImageWrite));
    std::filesystem::create_directories("texture/gui/icon");
    // One plain picture of 16 by 16 pixels with four bytes each serves all the icons. The test
    // goes by the file name and not by the picture.
    const std::vector<std::uint8_t> grey(16 * 16 * 4, 128);
    for (const char* file : {"DEF_QEL_ICO.png", "golpe.png", "remolino.png", "combo.png"})
        ASSERT_TRUE(writeBgraPng((std::string("texture/gui/icon/") + file).c_str(), grey, 16, 16));
    // Skill 5000 has class 1 and skill 5100 has class 2. Both have an icon of their own, so for
    // 5100 it can be seen which of the two sources was used.
    ASSERT_TRUE(dlgtest::WriteTable("CSkillTable", "table_skill_data",
                                    {{"Tblidx", "Validity_Able", "Skill_Class", "Next_Skill_Tblidx", "Icon_Name"},
                                     {{"5000", "1", "1", "4294967295", "golpe.png"},
                                      {"5100", "1", "2", "4294967295", "remolino.png"}}}));
    // The set table has a row under the same id as the combo skill, which is how the set's icon is
    // found.
    ASSERT_TRUE(dlgtest::WriteTable("CQZBSetTable", "table_qzb_set_data",
                                    {{"Tblidx", "Validity_Able", "Icon_Name"}, {{"5100", "1", "combo.png"}}}));
    // Loaded on top of the quest texts already in the fixture's container, which the windows reach
    // through the global pointer.
    ASSERT_TRUE(dlgtest::LoadTables(*tables, {{CTableContainer::TABLE_SKILL, "table_skill_data"},
                                              {CTableContainer::TABLE_QZB_SET, "table_qzb_set_data"}}));
    CQuestProgressGui& progress = *hub->GetQuestProgress();
    // Types 3 and 6 run through the same two skills and have to give the same icons. For 5100 that
    // is "combo" and not "remolino", the icon of the skill itself.
    const struct {
        std::int32_t type;
        std::uint32_t index;
        const char* icon;
    } cases[] = {{3, 5000, "golpe"}, {3, 5100, "combo"}, {6, 5000, "golpe"}, {6, 5100, "combo"}};
    for (const auto& c : cases) {
        progress.SetRewardSlot(4, Reward(c.type, c.index, 1));
        const gui::CTexture* icon = progress.GetSlotSurface(4).GetTexture();
        ASSERT_NE(icon, nullptr) << c.type << " " << c.index;
        ASSERT_NE(icon->GetName(), nullptr);
        // Only a part of the name is looked for, so the check does not depend on the path or the
        // ending the texture keeps.
        EXPECT_NE(std::string(icon->GetName()).find(c.icon), std::string::npos)
            << c.type << " " << c.index << ": " << icon->GetName();
    }
    progress.DeleteAllRewardSlot();
}

} // namespace questdialogstest

namespace questdialogstest {

// Where the touch quest window is made, a quest's window notice is its to show:
// the held quest's window stays closed.
TEST_F(QuestDialogsTest, AQuestsWindowNoticeIsLeftToTheTouchQuestWindowWhileThatExists)
{
    // The touch quest window needs the scripts of the game set, which the fixture's own set-up
    // does not write.
    ASSERT_TRUE(
        vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
    // Time limit and event type are set to 0xFFFFFFFF, no limit and no NPC event, because zero
    // would have a meaning of its own in both.
    SQelEventShowQuestWindow_Nfy show{};
    show.sTSKey = Key(61);
    show.uiTitle = kTitle;
    show.eGradeType = static_cast<eGRADE_TYPE>(-1);
    show.uiTimeLimit = 0xFFFFFFFF;
    show.uiEventType = 0xFFFFFFFF;
    const auto send = [&show] {
        RWS::CMsg msg(g_EventShowQuestWindow_Nfy, &show);
        RWS::_SendMsg(msg);
    };
    // From here on the touch window exists. The same notice is now sent under three conditions,
    // and only these differ.
    ASSERT_NE(CMovilMisionesGui::Instancia(), nullptr);
    send();
    EXPECT_FALSE(IsOpen(CQuestProgressGui::kDialogId));
    // With the touch routes off the touch window leaves it to this one.
    CDialogManager::GetInstance()->SetTouchRoutesOn(false);
    send();
    EXPECT_TRUE(IsOpen(CQuestProgressGui::kDialogId));
    // Closed again, so that the last check sees the window opened by the third notice and not one
    // left open by the second.
    CDialogManager::GetInstance()->CloseDialog(CQuestProgressGui::kDialogId, 0);
    CDialogManager::GetInstance()->SetTouchRoutesOn(true);
    // With the touch window destroyed the notice goes to the held quest's window even though the
    // touch routes are on again.
    CMovilMisionesGui::Destruir();
    send();
    EXPECT_TRUE(IsOpen(CQuestProgressGui::kDialogId));
}

} // namespace questdialogstest

namespace questdialogstest {

// A reward type the windows do not know stays in its slot without an icon, and the warning names the
// operation once, in the debug stream's own form.
TEST_F(QuestDialogsTest, AnUnknownRewardTypeIsKeptWithoutIconAndWarned)
{
    // Has to be in place before the reward is set, because the warning is issued during that call.
    rwstest::ReportCapture reports;
    CQuestProgressGui& progress = *hub->GetQuestProgress();
    progress.SetRewardSlot(5, Reward(11, 0, 1));
    // The reward is stored as it came. Only the picture is missing, so the type can still be read
    // back from the slot.
    EXPECT_EQ(progress.GetReward(5).eRewardType, 11);
    EXPECT_EQ(progress.GetSlotSurface(5).GetTexture(), nullptr);
    const std::string text = reports.Text();
    // The function's name is found first and the rest of the warning is searched from there on,
    // which leaves the text between the brackets open while still fixing the order of the two
    // parts.
    const std::size_t at = text.find("SetRewardSlot (");
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_NE(text.find(") : [WARNING] eREWARD_TYPE_USE_SELECT_REWARD_TABLE not set", at), std::string::npos) << text;
    progress.DeleteAllRewardSlot();
}

} // namespace questdialogstest

namespace questdialogstest {

// A choice page lays its choices out by the number of branches it carries, six here, though it shows four.
TEST_F(QuestNarrationTest, AChoicePageSpacesItsChoicesByAllItsBranches)
{
    // Six branches with the same text and different values. Only the number of branches matters
    // for the layout.
    sTS_BRANCH_INFO branches{};
    for (int k = 0; k < 6; ++k)
        branches.asBranch[k] = {kGoal, static_cast<std::uint8_t>(10 + k)};
    CQelSLEventGenerator::QuestNarrationUserSelectDialog_Req(Key(81), static_cast<eUSER_SEL_PROGRESS_STATE>(0), 0, 6,
                                                             branches);
    CQelPLCinematicObject& c = *CQelPLCinematicObject::GetInstance();
    // The height less 19 is cut to one byte before it is divided by the six branches. A height of
    // 200 gives 181 and a step of 30, but a height of 300 gives 281, which becomes 25 and a step
    // of 4. The expected value has to be worked out in this same order.
    const int step = static_cast<unsigned char>(c.m_pPCDialog->GetHeight() - 19) / 6;
    EXPECT_EQ(c.GetPCSelect(1)->GetPosition().top - c.GetPCSelect(0)->GetPosition().top, step);
    // The four choices on the page are all visible, though the spacing above counts the two
    // further branches as well.
    for (unsigned char k = 0; k < 4; ++k)
        EXPECT_TRUE(c.GetPCSelect(k)->IsVisible()) << int{k};
    // The choice is made and its closing played out, so that the narration does not reach
    // tear-down with an open question.
    Frames(11);
    Narration().OnPCCSelect(0);
    Frames(11);
}

} // namespace questdialogstest
