// The in-game dialog set: its singletons, its window list with ids, sides, touch and
// links, failures that unwind, a clean teardown, and the dialogs messages add.
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <filesystem>
#include <map>
#include <set>

#include "VyrClient/Client/Main/ui/pvp/CQVTGui.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CPopupManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLBalloonManager.h"
#include "VyrClient/Client/Main/ui/framework/CSideDialogManager.h"
#include "VyrClient/Client/Main/ui/chat/CBalloonManager.h"
#include "VyrClient/Client/Main/ui/event/CDiceManager.h"
#include "VyrClient/Client/Main/ui/game/CGameGuiGroup.h"
#include "VyrClient/Client/Main/ui/community/CGuildWarehouseBar.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Client/Main/ui/game/GameGuiRows.h"
#include "VyrClient/Client/Main/ui/game/VyrGameDialogsLink.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogLifetime.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconBase.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideViewBase.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "gui/widgets/CDialog.h"
#include "tests/support/VyrTestPaths.h"
#include "VyrClient/Client/Main/ui/hud/observer/CGMGuiGroup.h"
#include "VyrClient/Client/Main/ui/item/CMovilInventarioGui.h"
#include "VyrClient/Client/Main/ui/touch/CMovilMenuGui.h"
#include "VyrClient/Client/Main/ui/community/CMovilSocialGui.h"
#include "VyrClient/Client/Main/ui/touch/MovilVentanas.h"
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/status/CPetSkillWindowGui.h"
#include "VyrClient/Client/Main/ui/status/CPetStatusBarGui.h"
#include "VyrClient/Client/Main/base/events/VyrStatusEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrStatusEventId.h"
#include "VyrClient/Client/Main/base/events/VyrSystemEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrSystemEventId.h"
#include "VyrClient/Client/Main/ui/chat/CGMChatGui.h"
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/chat/CPetitionManager.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/COutputBox.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/core/CResourceManager.h"
#include "gui/core/CSurfaceManager.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "tools/dialogs/GameScriptWriter.h"
#include "tools/dialogs/HudScriptWriter.h"
#include "VyrClient/Client/Main/ui/hud/quest/CTMQStatusGui.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/ui/community/CDogiGui.h"
#include "VyrClient/Client/Main/ui/event/CDojoInfoGui.h"
#include "VyrClient/Client/Main/ui/event/CDojoUpradeGui.h"
#include "VyrClient/Client/Main/ui/event/CQWXJNotifyGui.h"
#include "VyrClient/Client/Main/ui/event/CQWXJRewardGui.h"
#include "VyrClient/Client/Main/ui/event/CQWXJStatusGui.h"
#include "tools/dialogs/DojoScriptWriter.h"
#include "tools/dialogs/DungeonScriptWriter.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "tests/support/WrittenOnce.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"

namespace {

using dlgtest::PlainDialog;

// Stands in for a window whose creation fails. A row built from this class places the failure at a
// chosen step, and a creation result of 0 is what the failure tests watch the set react to.
struct FailingDialog : PlainDialog {
    using PlainDialog::PlainDialog;
    int Create() { return 0; }
};

// Its teardown closes dialog 28, which the set removed before it.
struct ClosingDialog : PlainDialog {
    using PlainDialog::PlainDialog;
    // Run by the set while it is being taken down, so this dialog asks the manager for another
    // dialog in the middle of the teardown. An id left registered after its dialog was ended would
    // make this call reach a freed object.
    void Destroy() override
    {
        // The manager is looked up at the moment of teardown instead of being kept in a field, and
        // the null check lets the dialog end when no manager stands.
        if (CDialogManager* dialogs = CDialogManager::GetInstance())
            dialogs->CloseDialog(28, 0);
        // The base teardown comes last, so the close request above runs while this dialog is still
        // whole.
        PlainDialog::Destroy();
    }
};

// Gives each test the dialog scripts in the working directory and a chosen character before it
// makes a group. The managers do not exist yet at that point: a group's creation brings them and
// its Destroy must end them, which is why nearly every test here closes with ExpectAllGone.
class GameGuiGroupTest : public dlgtest::GuiFixture
{
protected:
    // The base fixture goes first because the GUI manager that the groups build on is reached
    // through it. A fatal failure in here makes the test body be skipped, so no group is created
    // on missing scripts.
    void SetUp() override
    {
        dlgtest::GuiFixture::SetUp();
        ASSERT_TRUE(
            vyr_tests::WrittenOnce::CopyInto("game set", &vyr_dialogs_tools::GameScriptWriter::WriteGameSet, "."));
        // The pet bars' scripts are written apart from the game set's. The tests that summon a pet
        // or transform the avatar need them.
        ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WritePetBars("."));
        lobby = std::make_unique<dlgtest::ChosenCharacter>();
    }
    // Undoes SetUp in reverse: the character goes while the GUI fixture it was made on still
    // stands.
    void TearDown() override
    {
        lobby.reset();
        dlgtest::GuiFixture::TearDown();
    }
    // Held by pointer so that TearDown can end it before the base fixture's teardown. As a plain
    // member it would live until the fixture's destructor, which runs after TearDown.
    std::unique_ptr<dlgtest::ChosenCharacter> lobby;
    // Asks for the instance at each call. The manager lives from a group's creation to its
    // Destroy, so a pointer kept across groups would dangle; the answer is null outside that span.
    static CDialogManager* Dialogs() { return CDialogManager::GetInstance(); }
    // The common end check, called after a group's Destroy. The GUI manager itself outlives the
    // set, so it is used here to prove that the set's names have left it.
    static void ExpectAllGone()
    {
        CQelPLGuiManager* bridge = CQelPLGuiManager::GetInstance();
        EXPECT_EQ(CDialogManager::GetInstance(), nullptr);
        EXPECT_EQ(CSideDialogManager::GetInstance(), nullptr);
        EXPECT_EQ(CPopupManager::GetInstance(), nullptr);
        EXPECT_EQ(CInfoWndManager::GetInstance(), nullptr);
        EXPECT_EQ(CIconMoveManager::GetInstance(), nullptr);
        EXPECT_EQ(CBalloonManager::GetInstance(), nullptr);
        EXPECT_EQ(CDiceManager::GetInstance(), nullptr);
        EXPECT_EQ(bridge->GetPLGuiGroup(), nullptr);
        // Names from the real list and from the small hand-written row sets are mixed here, so the
        // same check serves both kinds of test. A name that a test never used is simply not found.
        for (const char* name : {"PopupMenu", "DropItemInfoGui", "QWXJBoardGui", "Backboard", "TradeCart"})
            EXPECT_EQ(bridge->FindPLGui(name), nullptr) << name;
    }
    // Delivers a message and returns after its handlers have run, so the tests look at the result
    // on the very next line. T follows from the argument, which is why callers spell out the
    // event's struct at the call.
    template <class T>
    static void Send(RWS::CEventId& id, T payload)
    {
        // The message carries the address of the by-value parameter, which stays alive until this
        // function returns. A handler that kept the pointer for later would read a dead stack
        // slot.
        RWS::CMsg msg(id, &payload);
        RWS::_SendMsg(msg);
    }
};

TEST_F(GameGuiGroupTest, TheGamesSetMakesItsSingletonsAndRowsAndEndsThemAll)
{
    CQelPLGuiManager* bridge = CQelPLGuiManager::GetInstance();
    {
        // Without arguments the group works from the game's own list; other tests pass their own
        // rows and links. The inner scope ends the group before the final check.
        CGameGuiGroup group;
        ASSERT_EQ(group.Create(), 1);
        ASSERT_NE(Dialogs(), nullptr);
        ASSERT_NE(CPopupManager::GetInstance(), nullptr);
        EXPECT_NE(CPopupManager::GetInstance()->GetIconPopup(), nullptr);
        EXPECT_NE(bridge->FindPLGui("PopupMenu"), nullptr);
        EXPECT_NE(bridge->FindPLGui("CalcPopup"), nullptr);
        EXPECT_NE(CInfoWndManager::GetInstance(), nullptr);
        EXPECT_NE(CIconMoveManager::GetInstance(), nullptr);
        EXPECT_NE(CBalloonManager::GetInstance(), nullptr);
        EXPECT_NE(CQelPLBalloonManager::GetInstance(), nullptr) << "with the presentation group";
        // The dice manager is a singleton and a registered dialog at once, so both ways of
        // reaching it must give the same object.
        EXPECT_EQ(Dialogs()->GetDialog(DIALOG_DICE_MANAGER), CDiceManager::GetInstance());
        ASSERT_NE(CQVTGui::GetInstance(), nullptr) << "the tournament hub is one of the set's singletons";
        for (int id = 79; id <= 82; ++id)
            EXPECT_NE(Dialogs()->GetDialog(id), nullptr) << "the tournament's dialog " << id << " comes with it";
        // Rows: under their ids, or in the GUI manager only.
        EXPECT_EQ(Dialogs()->GetDialog(1), group.GetStepDialog(4)) << "the HP panel";
        // A step is a place in the creation order and an id is the number a dialog is opened by;
        // neither follows from the other. Here id 30 belongs to step 46, id 105 to step 48 and id
        // 84 to step 56.
        EXPECT_EQ(Dialogs()->GetDialog(30), group.GetStepDialog(46));
        EXPECT_EQ(Dialogs()->GetDialog(105), group.GetStepDialog(48));
        EXPECT_EQ(Dialogs()->GetDialog(84), group.GetStepDialog(56));
        // Checked for null first, because an unknown id and an unmade step both answer null and
        // the comparison that follows would hold for two nulls.
        ASSERT_NE(group.GetStepDialog(50), nullptr) << "the friend list";
        EXPECT_EQ(Dialogs()->GetDialog(57), group.GetStepDialog(50));
        ASSERT_NE(group.GetStepDialog(51), nullptr) << "the community target window";
        EXPECT_EQ(Dialogs()->GetDialog(65), group.GetStepDialog(51));
        ASSERT_NE(group.GetStepDialog(32), nullptr);
        // This row is looked up by name in the GUI manager and not by an id in the dialog manager.
        EXPECT_EQ(bridge->FindPLGui("NameNotifyGui"), group.GetStepDialog(32));
        // Destroy is called by hand, so the check on the next line sees what Destroy does and not
        // what the group's destructor might still do.
        group.Destroy();
        EXPECT_EQ(CQVTGui::GetInstance(), nullptr);
    }
    ExpectAllGone();
}

// A movie is looked up under its name lower-cased; a folder spelt otherwise is
// found only by the case-insensitive search, with a warning at every creation.
TEST_F(GameGuiGroupTest, TheSetsMoviesLieInTheLowerCaseFoldersTheClientLooksIn)
{
    // Counts the folders seen. With none the loop would check nothing and pass, so the count is
    // tested after it.
    int movies = 0;
    for (const auto& entry : std::filesystem::directory_iterator("flash_cuadros")) {
        if (!entry.is_directory())
            continue;
        const std::string name = entry.path().filename().string();
        std::string lower = name;
        // The cast to unsigned char matters: std::tolower has undefined behaviour for a negative
        // value, which a plain char may hold for letters outside ASCII.
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(name, lower);
        ++movies;
    }
    EXPECT_GT(movies, 0);
    // These four must exist by exact path and hold a manifest, which the loop above does not look
    // at: it compares the spelling of the folders it happens to find.
    for (const char* movie : {"qzb_ball", "qzb_cancel", "qzb_ui", "skill_action"})
        EXPECT_TRUE(std::filesystem::exists(std::string("flash_cuadros/") + movie + "/manifest.txt")) << movie;
}

TEST_F(GameGuiGroupTest, RowsRegisterByTheirIdSideOrNoneAndLinkAfterTheirStep)
{
    using namespace std::string_view_literals;
    // A small list in place of the game's, with one row for each case: registered by id, kept
    // without an id, and registered as a side dialog. The steps keep the numbers of the full list
    // and may leave gaps, because links refer to steps by number and not by position in the array.
    const SGameGuiRow rows[] = {
        GameGuiRow<PlainDialog>(1, "DropItemInfoGui", GAMEGUI_REGIST_ID, 28),
        GameGuiRow<ClosingDialog>(2, "GaugelMeasure", GAMEGUI_REGIST_ID, 17),
        GameGuiRowUnregistered<PlainDialog>(3, "SubGaugeGui", GAMEGUI_REGIST_NONE),
        GameGuiRow<PlainDialog>(15, "NPCShop", GAMEGUI_REGIST_ID, 100),
        GameGuiRow<PlainDialog>(16, "TradeCart", GAMEGUI_REGIST_ID, 18),
        GameGuiRow<PlainDialog>(17, "GaugelPCInfoViewer", GAMEGUI_REGIST_SIDE, 509),
        GameGuiRow<PlainDialog>(83, "QWXJBoardGui", GAMEGUI_REGIST_ID, 122),
    };
    // A link reads: after step 65, attach the dialog of step 16 to that of step 15. The second one
    // names steps 68 and 69, which have no row here, so it has nothing to join and must pass
    // without harm.
    const SGameGuiLink links[] = {{65, 15, 16}, {69, 68, 69}};
    CGameGuiGroup group(rows, links, {});
    ASSERT_EQ(group.Create(), 1);
    CQelPLGuiManager* bridge = CQelPLGuiManager::GetInstance();
    EXPECT_EQ(Dialogs()->GetDialog(28), group.GetStepDialog(1));
    EXPECT_EQ(Dialogs()->GetDialog(122), group.GetStepDialog(83));
    // The sv literal makes this a comparison of the text and not of two pointers.
    EXPECT_EQ(group.GetStepDialog(1)->GetName(), "DropItemInfoGui"sv);
    EXPECT_EQ(bridge->FindPLGui("SubGaugeGui"), group.GetStepDialog(3));
    // A side dialog's root rises to 400 and opens through the side manager.
    auto* side = static_cast<PlainDialog*>(group.GetStepDialog(17));
    EXPECT_EQ(side->GetRoot()->GetPriority(), 400);
    CSideDialogManager::GetInstance()->OpenDialog(509, 0);
    // One open request must reach the dialog exactly once; PlainDialog counts the calls.
    EXPECT_EQ(side->switches, 1);
    // The link after step 65 is made though no row 65 exists.
    ASSERT_EQ(group.GetStepDialog(15)->GetLinked().size(), 1u);
    EXPECT_EQ(group.GetStepDialog(15)->GetLinked().front(), group.GetStepDialog(16)->GetRoot());
    // Step 2's teardown closes 28 after step 1 went: its id went first, so nothing freed is reached.
    group.Destroy();
    ExpectAllGone();
}

// Made a part at a time, the set is the one Create makes: the managers first, then each row with the links due
// after it, the set whole only after the last; a failing row stops it as it stops Create.
TEST_F(GameGuiGroupTest, ASetMadeAPartAtATimeStandsAsTheWholeSetDoes)
{
    // Four rows whose order fixes what each part has to bring. Step 65, after which the link is
    // due, lies between steps 16 and 83 and has no row of its own.
    const SGameGuiRow rows[] = {
        GameGuiRow<PlainDialog>(1, "DropItemInfoGui", GAMEGUI_REGIST_ID, 28),
        GameGuiRow<PlainDialog>(15, "NPCShop", GAMEGUI_REGIST_ID, 100),
        GameGuiRow<PlainDialog>(16, "TradeCart", GAMEGUI_REGIST_ID, 18),
        GameGuiRow<PlainDialog>(83, "QWXJBoardGui", GAMEGUI_REGIST_ID, 122),
    };
    const SGameGuiLink links[] = {{65, 15, 16}};
    CGameGuiGroup group(rows, links, {});
    // The callback is asked whether to go on; answering false ends the call after one part.
    // CreatePart then returns -1 while work remains, 1 once the set is whole and 0 when a step
    // failed.
    const auto onePart = [] { return false; };
    gui::CResourceManager* resources = CQelPLGuiManager::GetInstance()->GetResourceManager();
    ASSERT_EQ(group.CreatePart(onePart), -1);
    ASSERT_NE(Dialogs(), nullptr) << "the managers are the first part";
    // The common page's textures come a share a part, before the other managers and the rows.
    const size_t waiting = resources->LoadPageTextures("gui\\Game.rsr", 0);
    // With a count of 0 LoadPageTextures reads nothing and tells how many textures are still
    // waiting, so the test can watch the progress without taking part in it.
    EXPECT_GT(waiting, 0u) << "the page holds more textures than one part reads";
    int textureParts = 0;
    while (resources->LoadPageTextures("gui\\Game.rsr", 0) > 0) {
        ASSERT_EQ(group.CreatePart(onePart), -1);
        EXPECT_EQ(Dialogs()->GetDialog(28), nullptr);
        // An upper bound for the loop: if a part ever stopped reading textures, the waiting count
        // would never reach 0 and the test would hang instead of failing.
        ASSERT_LT(++textureParts, 100);
    }
    // A part reads up to 32 textures, so the number of parts is the waiting count divided by 32
    // and rounded up. With 70 waiting, (70 + 31) / 32 gives 3 parts, which read 32, 32 and 6.
    EXPECT_EQ(textureParts, static_cast<int>((waiting + 31) / 32));
    EXPECT_EQ(Dialogs()->GetDialog(28), nullptr);
    // The ids stand in the order of the rows, which lets the loop below tell from the index alone
    // which dialogs must exist already.
    const int ids[] = {28, 100, 18, 122};
    for (int made = 0; made < 4; ++made) {
        SCOPED_TRACE(made);
        // Three parts answer -1 and the fourth 1: the part that makes the last row already reports
        // the whole set, with no empty call after it.
        EXPECT_EQ(group.CreatePart(onePart), made < 3 ? -1 : 1);
        // After round made = 1, ids 28 and 100 must be found while 18 and 122 must still be null,
        // so a part that made two rows would fail here as surely as one that made none.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Dialogs()->GetDialog(ids[i]) != nullptr, i <= made) << ids[i];
        EXPECT_EQ(group.IsCreated(), made == 3);
    }
    // The link after step 65 came with the last rows.
    ASSERT_EQ(group.GetStepDialog(15)->GetLinked().size(), 1u);
    EXPECT_EQ(group.GetStepDialog(15)->GetLinked().front(), group.GetStepDialog(16)->GetRoot());
    // Calling again on a finished set is allowed and answers 1. A caller may keep polling without
    // making a second copy of the windows.
    EXPECT_EQ(group.CreatePart(onePart), 1) << "a whole set stays as it is";
    group.Destroy();
    ExpectAllGone();

    // The second row fails, so the parts before it succeed and the failure falls in the middle of
    // the work.
    const SGameGuiRow failing[] = {GameGuiRow<PlainDialog>(1, "DropItemInfoGui", GAMEGUI_REGIST_ID, 28),
                                   GameGuiRow<FailingDialog>(15, "NPCShop", GAMEGUI_REGIST_ID, 100)};
    CGameGuiGroup broken(failing, {}, {});
    EXPECT_EQ(broken.CreatePart(onePart), -1);
    // The textures have to be read first; until then no row is tried and the answer stays -1.
    while (resources->LoadPageTextures("gui\\Game.rsr", 0) > 0)
        ASSERT_EQ(broken.CreatePart(onePart), -1);
    // This part makes the first row, which succeeds. The next one meets the failing row and
    // answers 0, which sets it apart from the -1 of unfinished work.
    EXPECT_EQ(broken.CreatePart(onePart), -1);
    EXPECT_EQ(broken.CreatePart(onePart), 0);
    EXPECT_FALSE(broken.IsCreated());
    // Destroy is still due after a failure: the managers and the first row exist and have to be
    // taken down.
    broken.Destroy();
    ExpectAllGone();
}

TEST_F(GameGuiGroupTest, AFailedStepStopsTheSetAndItsTeardownLeavesNothing)
{
    // The failure is put at the first row and then at the last, so the teardown is tried with no
    // window made and with nearly the whole set made.
    for (int failing : {1, 83}) {
        SCOPED_TRACE(failing);
        // Both branches give the same type: the dialog's class is hidden behind the functions the
        // row carries. That is why a failing and a plain row can be swapped under one step, name
        // and id.
        const SGameGuiRow first = failing == 1 ? GameGuiRow<FailingDialog>(1, "DropItemInfoGui", GAMEGUI_REGIST_ID, 28)
                                               : GameGuiRow<PlainDialog>(1, "DropItemInfoGui", GAMEGUI_REGIST_ID, 28);
        const SGameGuiRow last = failing == 83 ? GameGuiRow<FailingDialog>(83, "QWXJBoardGui", GAMEGUI_REGIST_ID, 122)
                                               : GameGuiRow<PlainDialog>(83, "QWXJBoardGui", GAMEGUI_REGIST_ID, 122);
        const SGameGuiRow rows[] = {first, GameGuiRow<PlainDialog>(15, "NPCShop", GAMEGUI_REGIST_ID, 100),
                                    GameGuiRow<PlainDialog>(16, "TradeCart", GAMEGUI_REGIST_ID, 18), last};
        const SGameGuiLink links[] = {{65, 15, 16}};
        CGameGuiGroup group(rows, links, {});
        EXPECT_EQ(group.Create(), 0);
        EXPECT_FALSE(group.IsCreated());
        ASSERT_NE(Dialogs(), nullptr) << "the managers stay for the teardown";
        // The dialog that failed must not be left registered: its id answers null, and so does its
        // step.
        EXPECT_EQ(Dialogs()->GetDialog(failing == 1 ? 28 : 122), nullptr);
        EXPECT_EQ(group.GetStepDialog(failing), nullptr);
        // When step 1 fails the creation stops there and id 100 is never made; when step 83 fails
        // it exists already.
        EXPECT_EQ(Dialogs()->GetDialog(100) != nullptr, failing == 83) << "made before the failure";
        // Not linked: a petition start adds nothing.
        Send(g_EventPetition, SVyrEventPetition{0});
        // In a whole set a petition message of kind 0 makes dialog 85. Its absence shows that a
        // set that failed does not answer messages.
        EXPECT_EQ(Dialogs()->GetDialog(85), nullptr);
        group.Destroy();
        ExpectAllGone();
    }
}

TEST_F(GameGuiGroupTest, EveryWindowOfTheListIsMadeUnderItsIdAndGoesWithTheSet)
{
    CQelPLGuiManager* bridge = CQelPLGuiManager::GetInstance();
    // An empty list would let the loops below pass without checking a single window.
    ASSERT_FALSE(GameGuiRows().empty());
    {
        CGameGuiGroup group;
        ASSERT_EQ(group.Create(), 1);
        // Starting from 0 with a strict comparison demands that steps are positive, rising and
        // without duplicates.
        int previous = 0;
        for (const SGameGuiRow& row : GameGuiRows()) {
            SCOPED_TRACE(row.szName);
            EXPECT_GT(row.iStep, previous) << "the list keeps the creation order";
            previous = row.iStep;
            CQelPLGui* dialog = group.GetStepDialog(row.iStep);
            // This avatar is no game master.
            if (row.eWhen == EGameWindowWhen::GameMasterOnly) {
                // A row for game masters is passed over, and its step stays null while the
                // creation as a whole still succeeds.
                EXPECT_EQ(dialog, nullptr);
                continue;
            }
            ASSERT_NE(dialog, nullptr);
            // How a row is registered decides where its dialog can be found: by id and name, by
            // name with the side dialogs' priority, by name with the id -1, or not by name at all.
            switch (row.eRegist) {
            case GAMEGUI_REGIST_ID:
                EXPECT_EQ(Dialogs()->GetDialog(row.iId), dialog) << row.iId;
                EXPECT_EQ(bridge->FindPLGui(row.szName), dialog);
                break;
            case GAMEGUI_REGIST_SIDE:
                EXPECT_EQ(dialog->GetRoot()->GetPriority(), 400) << "the side dialogs' height";
                EXPECT_EQ(bridge->FindPLGui(row.szName), dialog);
                break;
            case GAMEGUI_REGIST_NONE:
                EXPECT_EQ(row.iId, -1);
                EXPECT_EQ(bridge->FindPLGui(row.szName), dialog);
                break;
            case GAMEGUI_REGIST_NOT_ADDED: EXPECT_EQ(bridge->FindPLGui(row.szName), nullptr); break;
            }
        }
        EXPECT_NE(Dialogs()->GetDialog(51), nullptr) << "the main menu group registers its own";
        group.Destroy();
        // The group object is still alive here, so this shows that Destroy clears the pointers it
        // keeps and leaves none to a dialog that has ended.
        for (const SGameGuiRow& row : GameGuiRows())
            EXPECT_EQ(group.GetStepDialog(row.iStep), nullptr) << row.szName;
    }
    ExpectAllGone();
}

// The other kinds are made from their lines as the set makes them: an event
// dialog under its id and manager, a side icon or view through the makers
// the set links, a concept window as its class's one instance.
TEST_F(GameGuiGroupTest, EveryOtherKindOfTheListIsMadeFromItsLine)
{
    // Declared before the group so that it is destroyed after it: locals go in reverse order, and
    // the dialogs may need the avatar until their end.
    dlgtest::AvatarWorld world;
    // These scripts are not part of what SetUp writes. The braced list is evaluated in full, from
    // left to right, before the loop looks at the first result.
    for (bool written : {vyr_dialogs_tools::DojoScriptWriter::WriteDojoSet("."),
                         vyr_dialogs_tools::DungeonScriptWriter::WriteDungeonSet("."),
                         vyr_dialogs_tools::HudScriptWriter::WriteTMQStatus("."),
                         vyr_dialogs_tools::HudScriptWriter::WriteTMQReward(".")})
        ASSERT_TRUE(written);
    CQelPLGuiManager* bridge = CQelPLGuiManager::GetInstance();
    CGameGuiGroup group;
    ASSERT_EQ(group.Create(), 1);
    std::set<int> events;
    // Collects the dialogs whose creation answers no, so that the refusals can be compared with
    // the expected set as a whole instead of one by one.
    std::set<std::string> refused;
    for (const SGameGuiRow& line : GameGuiEventRows()) {
        SCOPED_TRACE(line.szName);
        EXPECT_EQ(line.eKind, EGameWindowKind::Event);
        // The set's insert answers false for a step it holds already, which catches two lines for
        // the same event. Together with the final count it proves that no event lacks a line.
        EXPECT_TRUE(events.insert(line.iStep).second) << "one line per event dialog";
        CQelPLGui* dialog = line.pfnMake(line.szName);
        ASSERT_NE(dialog, nullptr);
        // Making and creating are two calls: the first gives the object, the second builds it and
        // may refuse. A refused dialog was never registered, so ending it is enough.
        if (!line.pfnCreate(dialog)) {
            refused.insert(line.szName);
            Vyr_EndDialog(dialog, false);
            continue;
        }
        line.pfnRegist(line.eRegist, line.iId, dialog);
        if (line.eRegist == GAMEGUI_REGIST_ID) {
            EXPECT_EQ(Dialogs()->GetDialog(line.iId), dialog);
            // The id is taken back before the dialog is ended. Otherwise the manager would keep a
            // pointer to a dialog that no longer exists.
            Dialogs()->UnRegistDialog(line.iId);
        } else if (line.eRegist == GAMEGUI_REGIST_SIDE) {
            CSideDialogManager::GetInstance()->UnRegistDialog(line.iId);
        } else {
            EXPECT_EQ(line.iId, -1);
        }
        Vyr_EndDialog(dialog, false);
    }
    EXPECT_EQ(events.size(), std::size_t{GAMEGUI_EVENT_COUNT}) << "every event dialog has its line";
    // The scramble's status stands only for the avatar's dojo in a scramble,
    // which this world has not (its own test makes it through the set).
    EXPECT_EQ(refused, std::set<std::string>{"CScrambleStatusGui"});
    const SSideIconMakers makers = Vyr_GameSideIconMakers();
    ASSERT_FALSE(GameSideIconLines().empty());
    ASSERT_FALSE(GameSideViewLines().empty());
    for (const SGameGuiRow& line : GameSideIconLines()) {
        SCOPED_TRACE(line.iStep);
        // Starts as true so that a maker which forgets to write its result is caught by the check
        // below. For these lines iStep holds the icon's type and not a creation step.
        bool failed = true;
        CSideIconBase* icon = makers.pfnIcon(static_cast<eSideIconType>(line.iStep), "ListedIcon", &failed);
        ASSERT_NE(icon, nullptr);
        EXPECT_FALSE(failed);
        // Ended within the round, so the next icon can take the same name.
        Vyr_EndDialog(icon, false);
    }
    for (const SGameGuiRow& line : GameSideViewLines()) {
        SCOPED_TRACE(line.iStep);
        bool failed = true;
        // The views go through their own maker under the same terms: a window comes back and the
        // flag is cleared.
        CSideViewBase* view = makers.pfnView(static_cast<eSideViewType>(line.iStep), "ListedView", &failed);
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(failed);
        Vyr_EndDialog(view, false);
    }
    // Starts as false this time, because a type without a line is not an error: the maker gives
    // null and must not raise the flag. The flag is what tells "no such icon" from "could not be
    // made".
    bool failed = false;
    EXPECT_EQ(makers.pfnIcon(SIDEICON_UNUSED, "NoIcon", &failed), nullptr) << "a type with no line has no icon";
    EXPECT_FALSE(failed);
    std::set<int> concepts;
    for (const SGameGuiRow& line : GameConceptLines()) {
        SCOPED_TRACE(line.szName);
        EXPECT_TRUE(concepts.insert(line.iStep).second) << "one line per concept window";
        // A concept window is a singleton, so its line carries functions to create, fetch and
        // destroy the one instance, in place of the make and create pair of the event dialogs.
        line.pfnCreateInstance();
        CQelPLGui* instance = line.pfnInstance();
        ASSERT_NE(instance, nullptr);
        // A line marked as not added means that the window enters itself in the managers when it
        // is created; for the others the caller registers it, as the other branch does.
        if (line.eRegist == GAMEGUI_REGIST_NOT_ADDED) {
            EXPECT_EQ(bridge->FindPLGui(line.szName), instance) << "it adds itself under its line's name";
            // The dialog manager is asked for ids from 0 to 499. A window without an id has -1,
            // and the side dialogs, such as 508 and 509, belong to the side manager.
            if (line.iId >= 0 && line.iId < 500) {
                EXPECT_EQ(Dialogs()->GetDialog(line.iId), instance) << "and registers itself under its id";
            }
        } else {
            line.pfnRegist(line.eRegist, line.iId, instance);
            EXPECT_EQ(Dialogs()->GetDialog(line.iId), instance);
            Dialogs()->UnRegistDialog(line.iId);
        }
        // Windows that entered themselves have to leave by themselves as well, which the lookup by
        // name after this call verifies.
        line.pfnDestroyInstance();
        if (line.eRegist == GAMEGUI_REGIST_NOT_ADDED) {
            EXPECT_EQ(bridge->FindPLGui(line.szName), nullptr);
        }
    }
    EXPECT_EQ(concepts.size(), std::size_t{GAMEGUI_CONCEPT_COUNT});
    // The group stays alive until here because its creation made the managers that the windows
    // above were registered with.
    group.Destroy();
    ExpectAllGone();
}

// The set's own sources make no window: what they make themselves are the
// framework's managers and the drivers the list names as none of its lines.
TEST(GameWindowListTest, NoWindowIsMadeOutsideTheList)
{
    // The names the sources may create directly. A manager or driver added to the set needs its
    // name here; a window needs a line in the list instead.
    const std::set<std::string> notWindows = {
        "CDialogManager", "CPopupManager",  "CInfoWndManager", "CIconMoveManager", "CBalloonManager",
        "CRBGui",         "CQVTGui",        "CDiceManager",    "CQuestGui",        "CDeliberationRankContainer",
        "CCinematicGui",  "CInfoWindowGui", "CQelPLGuiManager"};
    // Four ways of making an object, each with its own capture group: a CreateInstance call, a new
    // expression, make_unique and Vyr_MakeDialog. The text is scanned as it stands, so the word
    // "new" followed by another word counts in a source comment too.
    const std::regex made(R"((\w+)::CreateInstance\(|\bnew (\w+)|make_unique<(\w+)>|Vyr_MakeDialog<(\w+)>)");
    const std::filesystem::path game = std::filesystem::path(VYR_SOURCE_DIR) / "VyrClient/Client/Main/ui/game";
    for (const char* file : {"CGameGuiGroup.cpp", "VyrGameDialogsLink.cpp", "GameGuiRows.cpp"}) {
        std::ifstream in(game / file);
        // A file that cannot be opened would give an empty text with no matches and pass, so this
        // stops the test first.
        ASSERT_TRUE(in) << file;
        // The extra parentheses around the first iterator are needed: without them the line would
        // declare a function and not a string.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int found = 0;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), made); it != std::sregex_iterator(); ++it) {
            std::string name;
            // One alternative matches at a time and the groups of the others are empty, so the
            // first group with text holds the name. For "make_unique<CQuestGui>" groups 1 and 2
            // are empty and group 3 gives "CQuestGui".
            for (std::size_t group = 1; group < it->size() && name.empty(); ++group)
                name = (*it)[group].str();
            ++found;
            EXPECT_TRUE(notWindows.count(name)) << file << " makes " << name << " itself: give it a line of the list";
        }
        // The group's own source is known to make its managers, so finding nothing there would
        // mean that the pattern no longer fits the code. The other two files may well have no
        // match.
        if (std::string(file) == "CGameGuiGroup.cpp") {
            EXPECT_GT(found, 0) << "the check sees the set's own makers";
        }
    }
}

TEST_F(GameGuiGroupTest, AGameMastersWindowIsMadeOnlyForOneAndItsFailureKeepsTheSet)
{
    // One round: the avatar's game master flag, whether the row's creation fails, and whether its
    // dialog must exist afterwards.
    struct Case {
        std::uint8_t gameMaster;
        bool fails;
        bool made;
    };
    // The third round is the special one. A row for game masters that fails is dropped and Create
    // still answers 1, whereas an ordinary failing row makes Create answer 0.
    for (Case c : {Case{0, false, false}, Case{1, false, true}, Case{1, true, false}}) {
        // The flag is an 8-bit integer, which a stream would print as a character; the conversion
        // to int makes the trace readable.
        SCOPED_TRACE(testing::Message() << int(c.gameMaster) << (c.fails ? " failing" : ""));
        dlgtest::AvatarWorld world([&](_SAvatarInfo& info) { info.sCharPf.bIsGameMaster = c.gameMaster; });
        const SGameGuiRow tools =
            c.fails ? GameGuiRowUnregistered<FailingDialog>(63, "GMGuiGroup", GAMEGUI_REGIST_NOT_ADDED,
                                                            EGameWindowWhen::GameMasterOnly)
                    : GameGuiRowUnregistered<PlainDialog>(63, "GMGuiGroup", GAMEGUI_REGIST_NOT_ADDED,
                                                          EGameWindowWhen::GameMasterOnly);
        const SGameGuiRow rows[] = {GameGuiRow<PlainDialog>(1, "DropItemInfoGui", GAMEGUI_REGIST_ID, 28), tools,
                                    GameGuiRow<PlainDialog>(83, "QWXJBoardGui", GAMEGUI_REGIST_ID, 122)};
        CGameGuiGroup group(rows, {}, {});
        EXPECT_EQ(group.Create(), 1);
        EXPECT_EQ(group.GetStepDialog(63) != nullptr, c.made);
        // Step 83 comes after step 63, so its dialog proves that the creation went on past the
        // missing or failed tools.
        EXPECT_NE(Dialogs()->GetDialog(122), nullptr) << "the steps after it are made";
        group.Destroy();
        ExpectAllGone();
    }
}

// The list's observer tools are the game master's: the group owns no bar until observer mode starts.
TEST_F(GameGuiGroupTest, TheObserverToolsAreMadeForAGameMasterOnly)
{
    for (std::uint8_t flag : {0, 1}) {
        SCOPED_TRACE(int(flag));
        dlgtest::AvatarWorld world([&](_SAvatarInfo& info) { info.sCharPf.bIsGameMaster = flag; });
        CGameGuiGroup group;
        ASSERT_EQ(group.Create(), 1);
        // A dynamic_cast of a null pointer gives null, so one line covers the avatar without the
        // flag and a step that holds the wrong class.
        auto* tools = dynamic_cast<CGMGuiGroup*>(group.GetStepDialog(63));
        EXPECT_EQ(tools != nullptr, flag == 1);
        if (tools) {
            EXPECT_EQ(tools->GetQuickSlot(), nullptr);
        }
        // The quick slot's id stays free in both rounds, for a game master as well, since the
        // tools alone do not make it.
        EXPECT_EQ(Dialogs()->GetDialog(DIALOG_GM_QUICKSLOT), nullptr);
        group.Destroy();
        MovilVentanas_Destruir();
    }
    ExpectAllGone();
}

TEST_F(GameGuiGroupTest, TheTouchWindowsTakeTheRequestsTheirDialogsWouldHaveTaken)
{
    dlgtest::AvatarWorld world;
    CGameGuiGroup group;
    ASSERT_EQ(group.Create(), 1);
    // The desktop menu is registered, yet the touch menu takes its id.
    ASSERT_NE(Dialogs()->GetDialog(51), nullptr);
    // The answer is 1 although the dialog itself stays closed: the request was taken, but by the
    // touch window that stands for this id.
    EXPECT_EQ(Dialogs()->OpenDialog(51), 1);
    EXPECT_FALSE(Dialogs()->IsOpenDialog(51));
    ASSERT_NE(CMovilMenuGui::Existing(), nullptr);
    EXPECT_TRUE(CMovilMenuGui::Existing()->EstaAbierta());
    // The community opens the social window on its party tab; the friend list
    // closes it whichever tab it shows.
    EXPECT_EQ(Dialogs()->OpenDialog(56), 1);
    // Existing gives the window if there is one. The test keeps the pointer because closing a
    // touch window leaves the object in place.
    CMovilSocialGui* social = CMovilSocialGui::Existing();
    ASSERT_NE(social, nullptr);
    EXPECT_TRUE(social->EstaAbierta());
    EXPECT_EQ(social->GetTab(), CMovilSocialGui::TAB_PARTY);
    EXPECT_FALSE(CMovilMenuGui::Existing()->EstaAbierta()) << "one touch window at a time";
    // Id 57 leads to the same social window as 56. As that window is open, the request closes it,
    // and the tab stays on the party, which shows that it was closed and not switched to the
    // friends.
    EXPECT_EQ(Dialogs()->OpenDialog(57), 1);
    EXPECT_FALSE(social->EstaAbierta());
    EXPECT_EQ(social->GetTab(), CMovilSocialGui::TAB_PARTY);
    // The bag switch is the touch inventory's.
    Dialogs()->SwitchBag(1);
    ASSERT_NE(CMovilInventarioGui::Existing(), nullptr);
    EXPECT_TRUE(CMovilInventarioGui::Existing()->EstaAbierta());
    // The manager's own bag state stays closed, because the switch went to the touch inventory and
    // never reached the desktop bags.
    EXPECT_EQ(Dialogs()->IsBagOpen(), 0);
    // An id no touch window stands for reaches the manager's own steps.
    EXPECT_EQ(Dialogs()->OpenDialog(52), 1);
    EXPECT_TRUE(Dialogs()->IsOpenDialog(52)) << "the escape menu";
    group.Destroy();
    // The touch windows are ended by a call of their own after the group's Destroy, in each test
    // that may have made them.
    MovilVentanas_Destruir();
    ExpectAllGone();
}

// Reads the static tables alone, so it needs neither the fixture nor a running set.
TEST(GameWindowListTest, EachDialogHasOneTouchWindowAndEachTouchWindowADialog)
{
    // Rows and extra routes go into one map keyed by dialog id. An id claimed twice is therefore
    // caught within the rows, within the routes and between the two.
    std::map<int, EGameTouchWindow> listed;
    for (const SGameGuiRow& row : GameGuiRows()) {
        if (row.eTouch != EGameTouchWindow::None) {
            EXPECT_GE(row.iId, 0) << row.szName << ": a touch window stands for a dialog id";
            EXPECT_TRUE(listed.emplace(row.iId, row.eTouch).second) << row.iId;
        }
    }
    for (const SGameTouchRoute& route : GameTouchRoutes())
        EXPECT_TRUE(listed.emplace(route.iId, route.eTouch).second) << "one touch window per id: " << route.iId;
    // Gathers the touch windows in use, to be compared with the enumerators from Shop to
    // PrivateShop. The loop walks their numeric values, so a new touch window has to lie between
    // those two to be covered.
    std::set<EGameTouchWindow> used;
    for (const auto& [id, touch] : listed)
        used.insert(touch);
    // Every touch window the switcher knows stands for some dialog of the list.
    for (int touch = static_cast<int>(EGameTouchWindow::Shop); touch <= static_cast<int>(EGameTouchWindow::PrivateShop);
         ++touch)
        EXPECT_TRUE(used.count(static_cast<EGameTouchWindow>(touch))) << touch;
}

// A set left while the common page's textures are still being read takes its page back and adds no surface
// page it never added; the next set reads the page whole.
TEST_F(GameGuiGroupTest, ASetLeftWhileItsTexturesAreReadLeavesThePagesAsTheyWere)
{
    gui::CResourceManager* resources = CQelPLGuiManager::GetInstance()->GetResourceManager();
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    // Uses one known surface as a probe for the whole page: its width is 0 while the page is
    // absent and 32 while it is loaded.
    const auto commonSurfaceWidth = [surfaces] {
        return surfaces->GetSurface("GameCommon.srf", "srfSlotDisableEffect").m_BaseShot.rtRect.GetWidth();
    };
    const size_t resourcePages = resources->GetPageCount();
    ASSERT_EQ(commonSurfaceWidth(), 0) << "no common surface page before the set";
    {
        CGameGuiGroup group;
        ASSERT_EQ(group.CreatePart([] { return false; }), -1);
        ASSERT_GT(resources->LoadPageTextures("gui\\Game.rsr", 0), 0u);
        // The page counts as added from the first part on, although most of its textures may still
        // be waiting, so the teardown has to take it back even from an unfinished set.
        EXPECT_EQ(resources->GetPageCount(), resourcePages + 1);
        EXPECT_EQ(commonSurfaceWidth(), 0) << "the surfaces come after the textures";
        group.Destroy();
    }
    EXPECT_EQ(resources->GetPageCount(), resourcePages);
    // A surface page another owner added stays: the set that never added it takes nothing from it.
    surfaces->AddPage("gui\\GameCommon.srf");
    {
        CGameGuiGroup group;
        // One part is enough here: the set is left before it reaches its surface pages, so it has
        // nothing of that kind to give back.
        ASSERT_EQ(group.CreatePart([] { return false; }), -1);
        group.Destroy();
    }
    // The width is still 32, so the page of the other owner outlived the set.
    EXPECT_EQ(commonSurfaceWidth(), 32);
    // The test added this page itself and removes it itself, before the last set adds its own.
    surfaces->RemovePage("gui\\GameCommon.srf");
    EXPECT_EQ(commonSurfaceWidth(), 0);
    CGameGuiGroup whole;
    ASSERT_EQ(whole.Create(), 1);
    // Nothing is left waiting: the earlier, abandoned reading did not leave the page half loaded
    // for this set.
    EXPECT_EQ(resources->LoadPageTextures("gui\\Game.rsr", 0), 0u);
    whole.Destroy();
    ExpectAllGone();
}

TEST_F(GameGuiGroupTest, TwentyResetsLeaveThePagesAsTheyWere)
{
    gui::CResourceManager* resources = CQelPLGuiManager::GetInstance()->GetResourceManager();
    const size_t before = resources->GetPageCount();
    size_t during = 0;
    for (int n = 0; n < 20; ++n) {
        CGameGuiGroup group;
        ASSERT_EQ(group.Create(), 1) << n;
        // The first round gives the reference. A page leaked in a later round would lift this
        // count above it, and a page lost too early would lower it.
        if (n == 0)
            during = resources->GetPageCount();
        EXPECT_GT(during, before) << "Game.rsr and the dialogs' own";
        EXPECT_EQ(resources->GetPageCount(), during) << n;
        group.Destroy();
        // Compared after each round, so a leak shows in the round that causes it and not as a sum
        // after twenty.
        EXPECT_EQ(resources->GetPageCount(), before) << n;
    }
    ExpectAllGone();
}

TEST_F(GameGuiGroupTest, PetitionAndPetMessagesAddOpenAndRemoveTheirDialogs)
{
    // Made before the group and destroyed after it by the test: the petition manager is not one of
    // the singletons the set owns.
    ASSERT_TRUE(CPetitionManager::CreateInstance());
    CGameGuiGroup group;
    ASSERT_EQ(group.Create(), 1);
    // The message kind to send, then whether dialog 85 and dialog 43 must exist after it. The
    // state carries over from one step to the next: kind 0 is sent twice with the dialog already
    // there, and kind 1 removes it.
    struct Step {
        int kind;
        bool petition;
        bool satisfaction;
    };
    // No satisfaction asked: the end of a GM chat adds no satisfaction form; removing an absent one is harmless.
    for (const Step& s : {Step{0, true, false}, Step{0, true, false}, Step{1, false, false}, Step{8, false, false},
                          Step{9, false, false}, Step{1, false, false}}) {
        SCOPED_TRACE(s.kind);
        Send(g_EventPetition, SVyrEventPetition{s.kind});
        EXPECT_EQ(Dialogs()->GetDialog(85) != nullptr, s.petition);
        // The group keeps its own pointer to the event dialog. It has to agree with the dialog
        // manager, or the teardown would work on a dialog that is gone.
        EXPECT_EQ(group.GetEventDialog(GAMEGUI_EVENT_PETITION) != nullptr, s.petition);
        if (s.petition) {
            EXPECT_TRUE(Dialogs()->IsOpenDialog(85));
        }
        EXPECT_EQ(Dialogs()->GetDialog(43) != nullptr, s.satisfaction);
    }

    Send(g_EventSummonPet, SVyrEventSummonPet{0, 77});
    EXPECT_EQ(Dialogs()->GetDialog(45), nullptr) << "flag 0: nothing";
    // With flag 1 one message brings both pet windows, registers them as 45 and 46 and opens them;
    // the second value, 77, arrives as the pet's id.
    Send(g_EventSummonPet, SVyrEventSummonPet{1, 77});
    EXPECT_EQ(Dialogs()->GetDialog(45), CPetStatusBarGui::GetInstance());
    EXPECT_EQ(Dialogs()->GetDialog(46), CPetSkillWindowGui::GetInstance());
    EXPECT_TRUE(Dialogs()->IsOpenDialog(45));
    EXPECT_TRUE(Dialogs()->IsOpenDialog(46));
    EXPECT_EQ(CPetStatusBarGui::GetInstance()->GetPetID(), 77u);

    // Opens the petition once more so that Destroy meets an event dialog which no message has
    // ended.
    Send(g_EventPetition, SVyrEventPetition{0});
    group.Destroy();
    ExpectAllGone();
    CPetitionManager::DestroyInstance();
}

// Leaving the guild closes its warehouse and the bags, a visit or none; other guild news leaves the bags open.
TEST_F(GameGuiGroupTest, LeavingTheGuildClosesTheBagsWithItsWarehouse)
{
    dlgtest::AvatarWorld world;
    CGameGuiGroup group;
    ASSERT_EQ(group.Create(), 1);
    Dialogs()->SwitchBag(1);
    ASSERT_NE(CMovilInventarioGui::Existing(), nullptr);
    ASSERT_TRUE(CMovilInventarioGui::Existing()->EstaAbierta());
    // The neighbouring value stands for any other guild news; the bags must stay open so that the
    // next message alone accounts for their closing.
    Send(g_EventNotifyGuild, SQelEventNotifyGuild{NOTIFY_GUILD_AVATAR_LEFT - 1, 0});
    EXPECT_TRUE(CMovilInventarioGui::Existing()->EstaAbierta());
    Send(g_EventNotifyGuild, SQelEventNotifyGuild{NOTIFY_GUILD_AVATAR_LEFT, 0});
    EXPECT_FALSE(CMovilInventarioGui::Existing()->EstaAbierta());
    group.Destroy();
    MovilVentanas_Destruir();
    ExpectAllGone();
}

// The guild warehouse's opening at its banker makes its bar and opens it with the bags, quietly: the bags'
// own opening is the sound the player hears.
TEST_F(GameGuiGroupTest, TheGuildWarehousesOpeningOpensItsBarWithoutTheWindowSound)
{
    dlgtest::AvatarWorld world;
    CGameGuiGroup group;
    ASSERT_EQ(group.Create(), 1);
    // Plays a known sound first. If it is still the last one after the opening, the bar's opening
    // played no other.
    Logic_PlayGUISound("System\\SYSTEM_ICON_SELECT.wav");
    Send(g_EventGuildWarehouseNotify, SQelEventGuildWarehouseNotify{0});
    ASSERT_NE(Dialogs()->GetDialog(CGuildWarehouseBar::kDialogId), nullptr);
    EXPECT_TRUE(Dialogs()->IsOpenDialog(CGuildWarehouseBar::kDialogId));
    EXPECT_EQ(Logic_GetLastGUISound(), "System\\SYSTEM_ICON_SELECT.wav");
    // Kind 5 takes the bar away altogether: its id answers null instead of naming a closed dialog.
    Send(g_EventGuildWarehouseNotify, SQelEventGuildWarehouseNotify{5});
    EXPECT_EQ(Dialogs()->GetDialog(CGuildWarehouseBar::kDialogId), nullptr);
    group.Destroy();
    MovilVentanas_Destruir();
    ExpectAllGone();
}

// The skill bar does not link the transformation itself: the group hands the avatar's over, and the
// bar opens with its cancel button and closes at the transformation's end.
TEST_F(GameGuiGroupTest, TheAvatarsTransformationReachesThePetSkillBar)
{
    dlgtest::AvatarWorld world;
    CGameGuiGroup group;
    ASSERT_EQ(group.Create(), 1);
    // The empty braces set the remaining fields to zero, so the handler reads no stray values.
    SQelEventTransform transform{};
    transform.hSerialId = 70;
    transform.sAspectState.byAspectStateId = 3;
    Send(g_EventTransform, transform);
    ASSERT_NE(CPetSkillWindowGui::GetInstance(), nullptr);
    EXPECT_EQ(Dialogs()->GetDialog(46), CPetSkillWindowGui::GetInstance());
    // The transformation uses the same window and id as the pet's skills, and the flag tells which
    // of the two it is showing.
    EXPECT_EQ(CPetSkillWindowGui::GetInstance()->GetInfoFlag(), CPetSkillWindowGui::INFO_FLAG_TRANSFORM);
    EXPECT_TRUE(Dialogs()->IsOpenDialog(46));
    // The same message with state 255 is the end of the transformation. The window's flag falls
    // back to 0 and dialog 46 closes.
    transform.sAspectState.byAspectStateId = 255;
    Send(g_EventTransform, transform);
    EXPECT_EQ(CPetSkillWindowGui::GetInstance()->GetInfoFlag(), 0);
    EXPECT_FALSE(Dialogs()->IsOpenDialog(46));
    group.Destroy();
    ExpectAllGone();
}

// The time-machine quest's status side dialog comes with the quest's first state and goes with its end;
// the set's teardown takes one the quest left.
TEST_F(GameGuiGroupTest, TheTimeMachineQuestsStatusComesWithTheQuestAndGoesWithItsEnd)
{
    ASSERT_TRUE(vyr_dialogs_tools::HudScriptWriter::WriteTMQStatus("."));
    CGameGuiGroup group;
    ASSERT_EQ(group.Create(), 1);
    EXPECT_EQ(CTMQStatusGui::GetInstance(), nullptr);
    // State 1 makes the window and state 3 ends it; the test sends no other state.
    CQelSLEventGenerator::ChangeWorldConceptState(WORLD_PLAY_TIME_MACHINE, 1);
    ASSERT_NE(CTMQStatusGui::GetInstance(), nullptr);
    EXPECT_NE(CQelPLGuiManager::GetInstance()->FindPLGui("VURStatusGui"), nullptr);
    CQelSLEventGenerator::ChangeWorldConceptState(WORLD_PLAY_TIME_MACHINE, 3);
    EXPECT_EQ(CTMQStatusGui::GetInstance(), nullptr);
    EXPECT_EQ(CQelPLGuiManager::GetInstance()->FindPLGui("VURStatusGui"), nullptr);
    // Started again to show that the status can return after an end, and to leave one standing for
    // Destroy.
    CQelSLEventGenerator::ChangeWorldConceptState(WORLD_PLAY_TIME_MACHINE, 1);
    ASSERT_NE(CTMQStatusGui::GetInstance(), nullptr);
    group.Destroy();
    EXPECT_EQ(CTMQStatusGui::GetInstance(), nullptr);
    ExpectAllGone();
}

// A world concept whose windows come with its first state lays the set out again for the screen
// of the moment: the minimap stands at the right edge of a screen that grew meanwhile.
TEST_F(GameGuiGroupTest, AConceptsFirstStateLaysTheSetOutForTheScreen)
{
    ASSERT_TRUE(vyr_dialogs_tools::HudScriptWriter::WriteTMQStatus("."));
    ASSERT_TRUE(vyr_dialogs_tools::DungeonScriptWriter::WriteDungeonSet("."));
    // One round for each concept that brings windows with its first state. The two widths differ
    // from 1024 and from each other, so a position left from an earlier layout cannot pass.
    const struct Case {
        const char* name;
        EWorldPlayConcept playConcept;
        int width;
    } cases[] = {{"time machine quest", WORLD_PLAY_TIME_MACHINE, 1280}, {"battle dungeon", WORLD_PLAY_QWXJ, 1400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the group is made, so the set is first laid out for the narrow screen in each
        // round.
        global->m_iClientWidth = 1024;
        CGameGuiGroup group;
        ASSERT_EQ(group.Create(), 1);
        CQelPLGui* minimap = Dialogs()->GetDialog(DIALOG_MINIMAP);
        ASSERT_NE(minimap, nullptr);
        // Changing the width alone moves nothing; the concept's first state has to trigger the new
        // layout.
        global->m_iClientWidth = c.width;
        CQelSLEventGenerator::ChangeWorldConceptState(c.playConcept, 1);
        // The minimap keeps a margin of 10 from the right edge. If it were 200 wide, its left side
        // on a screen of 1280 would be 1280 - 200 - 10 = 1070.
        EXPECT_EQ(minimap->GetPosition().left, c.width - minimap->GetWidth() - 10);
        CQelSLEventGenerator::ChangeWorldConceptState(c.playConcept, 3);
        group.Destroy();
        ExpectAllGone();
    }
    // The width lives in the global object and not in the group, so it is put back for whatever
    // runs next.
    global->m_iClientWidth = 1024;
}

// The battle dungeon's notice (dialog 49), reward choice (dialog 50) and status (side dialog 508)
// come with the dungeon's first state and go with its end.
TEST_F(GameGuiGroupTest, TheBattleDungeonsNoticeRewardAndStatusComeWithTheDungeonAndGoWithItsEnd)
{
    ASSERT_TRUE(vyr_dialogs_tools::DungeonScriptWriter::WriteDungeonSet("."));
    CGameGuiGroup group;
    ASSERT_EQ(group.Create(), 1);
    EXPECT_EQ(Dialogs()->GetDialog(CQWXJNotifyGui::kDialogId), nullptr);
    CQelSLEventGenerator::ChangeWorldConceptState(WORLD_PLAY_QWXJ, 1);
    // The cast checks presence and class at once, since a null dialog stays null through it.
    EXPECT_NE(dynamic_cast<CQWXJNotifyGui*>(Dialogs()->GetDialog(CQWXJNotifyGui::kDialogId)), nullptr);
    EXPECT_NE(dynamic_cast<CQWXJRewardGui*>(Dialogs()->GetDialog(CQWXJRewardGui::kDialogId)), nullptr);
    ASSERT_NE(CQWXJStatusGui::GetInstance(), nullptr);
    EXPECT_NE(CQelPLGuiManager::GetInstance()->FindPLGui("QWXJStatusGui"), nullptr);
    CQelSLEventGenerator::ChangeWorldConceptState(WORLD_PLAY_QWXJ, 3);
    EXPECT_EQ(Dialogs()->GetDialog(CQWXJNotifyGui::kDialogId), nullptr);
    EXPECT_EQ(Dialogs()->GetDialog(CQWXJRewardGui::kDialogId), nullptr);
    EXPECT_EQ(CQWXJStatusGui::GetInstance(), nullptr);
    // The dungeon is started again and not ended, so Destroy has to take its windows down.
    CQelSLEventGenerator::ChangeWorldConceptState(WORLD_PLAY_QWXJ, 1);
    group.Destroy();
    EXPECT_EQ(CQWXJStatusGui::GetInstance(), nullptr);
    ExpectAllGone();
}

// The NPC menu's dojo message makes the dojo information (dialog 107) and
// upgrade (110) windows once, whatever repeats it; another message makes nothing.
TEST_F(GameGuiGroupTest, TheDojoMessageMakesTheDojoWindowsOnce)
{
    ASSERT_TRUE(vyr_dialogs_tools::DojoScriptWriter::WriteDojoSet("."));
    CGameGuiGroup group;
    ASSERT_EQ(group.Create(), 1);
    // Message 15 is the neighbour of the dojo's 16 and must leave the dialog unmade.
    CVyrEventGenerator::DialogEvent(15, 0, 0, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF);
    EXPECT_EQ(Dialogs()->GetDialog(CDojoInfoGui::kDialogId), nullptr);
    CVyrEventGenerator::DialogEvent(16, 0, 0, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF);
    auto* info = dynamic_cast<CDojoInfoGui*>(Dialogs()->GetDialog(CDojoInfoGui::kDialogId));
    ASSERT_NE(info, nullptr);
    EXPECT_NE(CQelPLGuiManager::GetInstance()->FindPLGui("DojoInfo"), nullptr);
    auto* upgrade = dynamic_cast<CDojoUpradeGui*>(Dialogs()->GetDialog(CDojoUpradeGui::kDialogId));
    ASSERT_NE(upgrade, nullptr) << "the upgrade window comes with it";
    auto* dogi = dynamic_cast<CDogiGui*>(Dialogs()->GetDialog(CDogiGui::kDialogId));
    ASSERT_NE(dogi, nullptr) << "and so does the uniform window";
    EXPECT_EQ(CQelPLGuiManager::GetInstance()->FindPLGui("DogiGui"), dogi);
    // The uniform window is made and registered but stays hidden; the message does not open it.
    EXPECT_FALSE(dogi->IsShow());
    // The repeated message must find the existing windows. The pointers are compared below because
    // a rebuilt window would be registered under the same id and pass a check for null.
    CVyrEventGenerator::DialogEvent(16, 0, 0, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF);
    EXPECT_EQ(Dialogs()->GetDialog(CDojoInfoGui::kDialogId), info) << "the window that exists stays";
    EXPECT_EQ(Dialogs()->GetDialog(CDojoUpradeGui::kDialogId), upgrade);
    EXPECT_EQ(Dialogs()->GetDialog(CDogiGui::kDialogId), dogi);
    group.Destroy();
    // The dojo windows are not rows of the set, so their names are checked by hand; ExpectAllGone
    // does not look for them.
    EXPECT_EQ(CQelPLGuiManager::GetInstance()->FindPLGui("DojoInfo"), nullptr);
    EXPECT_EQ(CQelPLGuiManager::GetInstance()->FindPLGui("DojoUpgrade"), nullptr);
    EXPECT_EQ(CQelPLGuiManager::GetInstance()->FindPLGui("DogiGui"), nullptr);
    ExpectAllGone();
}

// The dojo message only makes windows: the row of regular windows, which a
// layout pass centres on the community window, stays where it stood, and so
// does what is open in it.
TEST_F(GameGuiGroupTest, TheDojoMessageLeavesTheRowOfRegularWindowsWhereItStands)
{
    ASSERT_TRUE(vyr_dialogs_tools::DojoScriptWriter::WriteDojoSet("."));
    CGameGuiGroup group;
    ASSERT_EQ(group.Create(), 1);
    CQelPLGui* community = Dialogs()->GetDialog(56);
    ASSERT_NE(community, nullptr) << "the community window is made with the game";
    // A condition for the test to mean anything: if the row already stood at the centred height, a
    // layout pass would go unnoticed. With a screen 768 high and a window of 400 the centred row
    // would be (768 - 400) / 2 = 184.
    ASSERT_NE((global->m_iClientHeight - community->GetHeight()) / 2, Dialogs()->GetRegularY())
        << "a layout pass would move the row";
    const int row = Dialogs()->GetRegularY();
    // With the touch routes on, id 56 would open the social touch window and leave the community
    // dialog closed. The test needs the desktop dialog itself open in the row.
    Dialogs()->SetTouchRoutesOn(false);
    ASSERT_EQ(Dialogs()->OpenDialog(56), 1);
    // Kept as a copy, so a later move of the window cannot change the value it is compared with.
    const CRectangle before = community->GetPosition();
    CVyrEventGenerator::DialogEvent(16, 0, 0, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF);
    ASSERT_NE(Dialogs()->GetDialog(CDojoInfoGui::kDialogId), nullptr);
    EXPECT_EQ(Dialogs()->GetRegularY(), row);
    EXPECT_EQ(community->GetPosition().top, before.top);
    EXPECT_EQ(community->GetPosition().left, before.left);
    Dialogs()->CloseDialog(56);
    group.Destroy();
    ExpectAllGone();
}

// A game master's chat is one window, dialog 12, whatever starts it twice; it
// shows both sides, sends the player's lines, keeps 50 and, as it ends, gives
// the keys back to the game and asks for the rating.
TEST_F(GameGuiGroupTest, AGameMastersChatIsOneWindowThatTalksAndEndsWithTheRating)
{
    LoadTexts({{"DST_PETITION_GM_CHAT_TITLE", L"Chat"}, {"DST_CHAT_IME_KOR", L"KO"}, {"DST_CHAT_IME_ENG", L"ES"}});
    ASSERT_TRUE(CPetitionManager::CreateInstance());
    // The stage's name comes through a linked function. It is a static link that outlives the
    // test, so it is cleared again at the end.
    CPetitionManager::LinkActiveStageName([] { return "Game"; });
    dlgtest::RecordingSender sender;
    CChatPacketGenerator chat(&sender);
    // The global object now points at a generator on this test's stack, and must be set back to
    // null before the function returns.
    global->SetChatPacketGenerator(&chat);
    // The numbers 5 and 9 come back in the chat packet checked below, and the name appears in the
    // window's title.
    CPetitionManager::GetInstance()->StartGMChatting(5, 9, L"Lia", 1);
    // Drops whatever the start of the chat sent, so that index 0 below is the first line the
    // player sends.
    sender.packets.clear();
    CGameGuiGroup group;
    ASSERT_EQ(group.Create(), 1);

    Send(g_EventPetition, SVyrEventPetition{7});
    Send(g_EventPetition, SVyrEventPetition{7});
    auto* window = dynamic_cast<CGMChatGui*>(Dialogs()->GetDialog(CGMChatGui::kDialogId));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(group.GetEventDialog(GAMEGUI_EVENT_GM_CHAT), window) << "the second start replaced the first";
    EXPECT_TRUE(Dialogs()->IsOpenDialog(CGMChatGui::kDialogId));
    // The title joins the text for DST_PETITION_GM_CHAT_TITLE, a separator and the name given at
    // the start.
    EXPECT_EQ(window->GetTitle()->GetText(), L"Chat : Lia");
    // Without an input method the box shows the no-IME text, though input boxes start in the native mode.
    EXPECT_EQ(window->GetIMEBox()->GetText(), L"ES");
    window->OnIMEChange(1);
    EXPECT_EQ(window->GetIMEBox()->GetText(), L"KO");

    window->SetGMText(L"Hola");
    // A null text must be ignored: it adds no line, which the count of two further down relies on.
    window->SetGMText(nullptr);
    window->OnInputReturn();
    EXPECT_TRUE(sender.packets.empty()) << "an empty input sends nothing";
    window->GetInput()->SetText(L"Ayuda");
    window->OnInputReturn();
    ASSERT_EQ(sender.packets.size(), 1u);
    const std::vector<std::uint8_t>& say = sender.packets[0];
    // The packet is far longer than its five letters need: the size does not shrink to the text.
    ASSERT_EQ(say.size(), 522u);
    EXPECT_EQ(sender.Opcode(0), 6034);
    EXPECT_EQ(say[2], 9);
    // The shift binds tighter than the |, so this reads the two bytes with the low one first: 5
    // and 0 give 5.
    EXPECT_EQ(say[6] | say[7] << 8, 5);
    // The text travels as 16-bit units whatever the size of wchar_t, hence char16_t. The length of
    // 6 takes in the terminating zero after the five letters, so that is compared too.
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(&say[8]), 6), std::u16string(u"Ayuda\0", 6));
    EXPECT_EQ(std::wstring(window->GetInput()->GetText()), L"");
    // Without a font the box lays out no lines: the road test reads them on screen.
    gui::COutputBox* output = window->GetOutput();
    // One line from the game master and one from the player. The null text and the empty return
    // added nothing.
    EXPECT_EQ(output->GetTextCount(), 2);
    // Sixty more lines on top of the two go past the limit, so the box has to drop lines to stay
    // at kMaxLines.
    for (int n = 0; n < 60; ++n)
        window->SetGMText(std::to_wstring(n).c_str());
    EXPECT_EQ(output->GetTextCount(), CGMChatGui::kMaxLines);

    // Typing holds the game's keys; the chat's end gives them back.
    gui::CGUIManager* manager = CQelPLGuiManager::GetInstance()->GetGuiManager();
    // Giving the input the focus raises the global flag, which must not stay set after the window
    // is gone.
    manager->SetFocus(window->GetInput());
    EXPECT_EQ(global->m_bTextInputFocus, 1);
    Send(g_EventPetition, SVyrEventPetition{8});
    EXPECT_EQ(Dialogs()->GetDialog(CGMChatGui::kDialogId), nullptr);
    EXPECT_EQ(group.GetEventDialog(GAMEGUI_EVENT_GM_CHAT), nullptr);
    // With no widget focused the manager names itself as the focus. Any other answer here could be
    // a pointer into the chat window that has just ended.
    EXPECT_EQ(manager->GetFocus(), manager);
    EXPECT_EQ(global->m_bTextInputFocus, 0);
    EXPECT_NE(Dialogs()->GetDialog(43), nullptr) << "the rating the game master asked for";

    group.Destroy();
    ExpectAllGone();
    // The links are cleared after the group is gone and before the generator and the sender leave
    // the stack.
    global->SetChatPacketGenerator(nullptr);
    CPetitionManager::LinkActiveStageName(nullptr);
    CPetitionManager::DestroyInstance();
}

} // namespace

namespace {

// The developer message makes the preview window once, from its scripts alone, and ends it.
TEST_F(GameGuiGroupTest, TheDeveloperMessageMakesAndEndsThePreviewWindow)
{
    CQelPLGuiManager* bridge = CQelPLGuiManager::GetInstance();
    CGameGuiGroup group;
    ASSERT_EQ(group.Create(), 1);
    EXPECT_EQ(bridge->FindPLGui("DeveloperPreview"), nullptr);
    // The payload is a bare number: 1 makes the preview and 2 ends it.
    Send(g_EventDebug_for_Developer, std::int32_t{1});
    CQelPLGui* preview = bridge->FindPLGui("DeveloperPreview");
    ASSERT_NE(preview, nullptr);
    // The preview stands at a priority of 58000, far above the 400 of the side dialogs.
    EXPECT_EQ(preview->GetRoot()->GetPriority(), 58000);
    Send(g_EventDebug_for_Developer, std::int32_t{1});
    // The same pointer, not merely some window of that name: a second message must not replace the
    // preview.
    EXPECT_EQ(bridge->FindPLGui("DeveloperPreview"), preview) << "made once";
    Send(g_EventDebug_for_Developer, std::int32_t{2});
    EXPECT_EQ(bridge->FindPLGui("DeveloperPreview"), nullptr);
    group.Destroy();
}

} // namespace
