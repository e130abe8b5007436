// The dialog manager over 30 registered test dialogs on a 1024 x 768 screen:
// its rules with the framework alone.
#include "tests/VyrClient/Client/Main/ui/framework/DialogManagerFixture.h"
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/ui/framework/CCursorManager.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "presentation/core/QelPLEvent.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "presentation/core/QelPLEvent.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Client/Main/logic/CInputHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelWorldConceptTutorial.h"
#include "core/QelCoreApi.h"
#include "gui/core/CKey.h"
#include "tests/core/RwsTestSupport.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemCreationEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventId.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"

// The simulation's lock manager, made by its session start-up, which these tests do not run.
extern CQelPacketLockManager* g_pPacketLocker;

namespace {

using dlgtest::PlainDialog;

using dlgtest::DialogManagerTest;
using dlgtest::kIds;

// The row starts at x 37 and its dialogs are 300 wide with 10 between them, so the first two
// places are 37 and 347. A 1024 screen holds two.
TEST_F(DialogManagerTest, RegularRowPacksFromTheLeftWithTenPixelGaps)
{
    // The row is centred for the 400 pixel page: (768 - 400) / 2 = 184.
    EXPECT_EQ(Manager()->GetRegularY(), (768 - 400) / 2);
    EXPECT_EQ(Manager()->OpenDialog(53), 1);
    EXPECT_EQ(Manager()->OpenDialog(54), 1);
    EXPECT_EQ(X(53), 37);
    EXPECT_EQ(X(54), 37 + 300 + 10);
    EXPECT_EQ(Y(54), 184);
    // Full row on 1024: opening 56 closes the leftmost closable (53).
    EXPECT_EQ(Manager()->OpenDialog(56), 1);
    EXPECT_FALSE(dialogs[53]->IsShow());
    EXPECT_EQ(X(54), 37);
    EXPECT_EQ(X(56), 347);
    // Closing the left one packs the row again, so 56 moves from 347 to 37.
    Manager()->CloseDialog(54);
    EXPECT_EQ(X(56), 37);
    // Keep-open dialogs are never closed for room: the alarm refuses instead.
    Manager()->CloseDialog(56);
    Manager()->OpenDialog(100);
    // 100 and 103 now fill both places and neither may be closed, so 56 gets a 0 and stays hidden.
    Manager()->OpenDialog(103);
    EXPECT_EQ(Manager()->OpenDialog(56), 0);
    EXPECT_FALSE(dialogs[56]->IsShow());
}

TEST_F(DialogManagerTest, ARegularDialogTallerThanTheRoomBelowTheRowIsLiftedOnScreen)
{
    // As tall as the touch quest panel on 1024 x 768; the row stands at 184.
    dlgtest::WriteDialogPage("gui/Tall.frm", 600, 696);
    // The id is freed before the tall dialog takes it over. Since it stays 74, TearDown
    // unregisters it with the others.
    Manager()->UnRegistDialog(74);
    PlainDialog* tall = MakeDialog("Tall", "gui\\Tall.frm");
    tall->Show(false);
    dialogs[74] = tall;
    Manager()->RegistDialog(74, tall, &PlainDialog::SwitchDialog);
    ASSERT_EQ(Manager()->GetRegularY(), 184);
    EXPECT_EQ(Manager()->OpenDialog(53), 1);
    EXPECT_EQ(Manager()->OpenDialog(74), 1);
    EXPECT_EQ(Y(53), 184) << "a dialog that fits keeps the row";
    // At the row's height its foot would be at 184 + 696 = 880, 112 below the screen, so its top
    // is lifted from 184 to 72.
    EXPECT_EQ(Y(74), 768 - 696) << "its foot on the screen's bottom edge";
    EXPECT_EQ(X(74), 37 + 300 + 10);
    // Packing the row again keeps it there, and a screen shorter than it puts it at the top.
    Manager()->CloseDialog(53);
    EXPECT_EQ(X(74), 37);
    EXPECT_EQ(Y(74), 768 - 696);
    // The size is changed in the global as well as in the call. 600 - 696 would put the top at
    // -96; it stops at 0, so the upper part stays reachable.
    global->m_iClientHeight = 600;
    Manager()->LocationDialogs(1024, 600);
    EXPECT_EQ(Y(74), 0);
    global->m_iClientHeight = 768;
}

TEST_F(DialogManagerTest, AShrinkingScreenClosesTheLeftmostAndKeepOpenRowsWalkOnce)
{
    // The number of places comes from the global's client width: 1782 has room for four, 1024 for
    // two.
    global->m_iClientWidth = 1782;
    EXPECT_EQ(Manager()->HowManyOpenMaxRegular(), 4);
    for (int id : {53, 54, 56, 57})
        Manager()->OpenDialog(id);
    // Four are open where two fit, so the layout closes the leftmost twice, 53 and then 54, and
    // packs the other two at 37 and 347.
    global->m_iClientWidth = 1024;
    Manager()->LocationDialogs(1024, 768);
    EXPECT_FALSE(dialogs[53]->IsShow());
    EXPECT_FALSE(dialogs[54]->IsShow());
    EXPECT_EQ(X(56), 37);
    EXPECT_EQ(X(57), 347);
    for (int id : {56, 57})
        Manager()->CloseDialog(id);
    // Three keep-open dialogs on a two-wide screen: the layout ends.
    global->m_iClientWidth = 1403;
    // None of these may be closed for room, so the shrink below finds nothing to remove. The
    // layout has to give up after one walk and leave all three open; waiting for the row to fit
    // would never end.
    for (int id : {100, 103, 94})
        Manager()->OpenDialog(id);
    global->m_iClientWidth = 1024;
    Manager()->LocationDialogs(1024, 768);
    EXPECT_EQ(Manager()->GetOpenedRegular().size(), 3u);
}

TEST_F(DialogManagerTest, BagsStackFromTheBottomRight)
{
    Manager()->OpenDialog(68);
    Manager()->OpenDialog(69);
    Manager()->LocationDialogs(1024, 768);
    // The first bag's foot stands 100 above the bottom edge, 768 - 100 = 668, flush with the right
    // edge. The next one stands on top of it with a gap of 2, so its foot is at 466.
    EXPECT_EQ(dialogs[68]->GetPosition().bottom, 668);
    EXPECT_EQ(dialogs[68]->GetPosition().right, 1024);
    EXPECT_EQ(dialogs[69]->GetPosition().bottom, 668 - 200 - 2);
    Manager()->OpenDialog(70);
    Manager()->LocationDialogs(1024, 768);
    // The third bag begins a new column to the left, one bag width and a gap of 2 further in: its
    // right edge is at 872.
    EXPECT_EQ(dialogs[70]->GetPosition().right, 1024 - 150 - 2);
    // Taller than the room above: clamped to the top.
    Manager()->LocateBag(1024, 150, 0);
    EXPECT_EQ(Y(68), 0);
}

TEST_F(DialogManagerTest, NarrationQueuesRequestsAndReplaysThemInOrder)
{
    Manager()->OnMode(CDialogManager::DIALOGMODE_NARRATION);
    rwstest::ReportCapture reports;
    EXPECT_EQ(Manager()->OpenDialog(53), 0);
    // A dialog already waiting is reported and not queued again, which leaves two requests from
    // three calls.
    EXPECT_EQ(Manager()->OpenDialog(53), 0);
    EXPECT_EQ(Manager()->OpenDialog(57), 0);
    EXPECT_NE(reports.Text().find("if (pData->eRequestedDialogType == iDialog): 53"), std::string::npos);
    EXPECT_EQ(Manager()->GetRequestedOpen().size(), 2u);
    EXPECT_FALSE(dialogs[53]->IsShow());
    // Escape and hot keys do nothing during the narration.
    Manager()->HandleDialogAction(180);
    Manager()->HandleDialogAction(60);
    EXPECT_FALSE(dialogs[52]->IsShow());
    Manager()->OffMode();
    EXPECT_TRUE(dialogs[53]->IsShow());
    EXPECT_TRUE(dialogs[57]->IsShow());
    EXPECT_TRUE(Manager()->GetRequestedOpen().empty());
    // The row lists the dialogs in the order they opened, so this shows that the replay kept the
    // order of the requests.
    EXPECT_EQ(Manager()->GetOpenedRegular(), (std::list<int>{53, 57}));
}

TEST_F(DialogManagerTest, EscapeClosesTheTopThenEndsAtTheEscapeMenu)
{
    // Escape works through the open dialogs from the latest to the earliest, one a press. With
    // none left it opens 52, and the next press closes that again.
    Manager()->OpenDialog(53);
    Manager()->OpenDialog(59);
    Manager()->ProcessESC();
    EXPECT_FALSE(dialogs[59]->IsShow());
    Manager()->ProcessESC();
    EXPECT_FALSE(dialogs[53]->IsShow());
    Manager()->ProcessESC();
    EXPECT_TRUE(dialogs[52]->IsShow());
    Manager()->ProcessESC();
    EXPECT_FALSE(dialogs[52]->IsShow());
    // A dialog that hid itself leaves no entry behind: escape goes on to the menu.
    Manager()->OpenDialog(53);
    // Hidden directly, past CloseDialog, so the manager still has it noted as open. Escape must
    // skip such an entry within the same press, otherwise the player would press once for nothing.
    dialogs[53]->Show(false);
    Manager()->ProcessESC();
    EXPECT_TRUE(dialogs[52]->IsShow());
    Manager()->ProcessESC();
    // The chat's escape in the same frame closes nothing; the next frame clears it.
    Manager()->OpenDialog(53);
    SVyrEventDialog chat{8, 0, 0, 0, 0, 0, 0};
    RWS::CMsg msg(g_EventDialog, &chat);
    RWS::_SendMsg(msg);
    Manager()->ProcessESC();
    EXPECT_TRUE(dialogs[53]->IsShow());
    Manager()->Update(0.1f);
    Manager()->ProcessESC();
    EXPECT_FALSE(dialogs[53]->IsShow());
    // Dialogs 116 to 120 and 122 never become the top.
    Manager()->OpenDialog(116);
    // 255 is the answer when no dialog is on top, even though 116 is open.
    EXPECT_EQ(Manager()->GetTopDialog(), 255);
}

TEST_F(DialogManagerTest, HotKeysToggleAndTheWorldMapHoldsThemBack)
{
    // Actions 60, 64, 62 and 71 belong to the dialogs 53, 58, 74 and 51. The same action opens and
    // closes.
    Manager()->HandleDialogAction(60);
    EXPECT_TRUE(dialogs[53]->IsShow());
    Manager()->HandleDialogAction(60);
    EXPECT_FALSE(dialogs[53]->IsShow());
    Manager()->HandleDialogAction(64);
    EXPECT_TRUE(dialogs[58]->IsShow());
    // Only the last sound is kept, so it has to be read before another action plays one.
    EXPECT_EQ(Logic_GetLastGUISound(), "System\\SYSTEM_WINDOW_OPEN.wav") << "58 is in the sound set";
    // While the world map 58 is open the other dialogs' keys do nothing, but its own key still
    // closes it.
    Manager()->HandleDialogAction(62);
    EXPECT_FALSE(dialogs[74]->IsShow());
    Manager()->HandleDialogAction(64);
    EXPECT_FALSE(dialogs[58]->IsShow());
    Manager()->HandleDialogAction(71);
    EXPECT_TRUE(dialogs[51]->IsShow());
    EXPECT_EQ(Logic_GetLastGUISound(), "System\\SYSTEM_BUTTON_CLICK.wav") << "51 plays no window sound";
    EXPECT_EQ(Manager()->HandleDialogAction(66), 1);
}

TEST_F(DialogManagerTest, ModesSetTheCursorAndARightClickEndsThem)
{
    CCursorManager* cursor = CCursorManager::GetInstance();
    cursor->InitGameCursor();
    // Entering the repair mode also opens 53, which the next lines use to tell a real mode change
    // from an ignored one.
    Manager()->OnMode(CDialogManager::DIALOGMODE_ITEM_REPAIR);
    EXPECT_EQ(cursor->GetCursorState(), CCursorManager::CS_REPAIR);
    EXPECT_TRUE(dialogs[53]->IsShow());
    // With 53 closed by hand, a second entry into the mode would show it again if it were carried
    // out.
    Manager()->CloseDialog(53);
    Manager()->OnMode(CDialogManager::DIALOGMODE_ITEM_REPAIR);
    EXPECT_FALSE(dialogs[53]->IsShow()) << "entering the current mode again does nothing";
    RightClick();
    EXPECT_EQ(Manager()->GetMode(), CDialogManager::DIALOGMODE_UNKNOWN);
    EXPECT_EQ(cursor->GetCursorState(), CCursorManager::CS_NORMAL);
    // The skill selection is the mode a right click leaves alone, so the test has to end it with
    // OffMode.
    Manager()->OnMode(CDialogManager::DIALOGMODE_SKILL_SELECT);
    RightClick();
    EXPECT_EQ(Manager()->GetMode(), CDialogManager::DIALOGMODE_SKILL_SELECT);
    Manager()->OffMode();
    rwstest::ReportCapture reports;
    // A value outside the known modes is reported and changes nothing: the mode stays the unknown
    // one that OffMode left.
    Manager()->OnMode(static_cast<CDialogManager::eDialogMode>(12));
    EXPECT_NE(reports.Text().find("Wrong dialog mode type : 12"), std::string::npos);
    EXPECT_EQ(Manager()->GetMode(), CDialogManager::DIALOGMODE_UNKNOWN);
}

TEST_F(DialogManagerTest, EntireFocusBringsTheBackboardAndRefusalsChangeNothing)
{
    Manager()->OpenDialog(115);
    EXPECT_TRUE(dialogs[30]->IsShow());
    EXPECT_EQ(dialogs[115]->GetRoot()->GetPriority(), 45000);
    EXPECT_TRUE(Manager()->GetOpenedRegular().empty()) << "115 skips the row";
    // 115 and 101 both need the backboard 30. It is shown as long as one of them is open, so
    // closing 115 keeps it and closing 101 takes it away.
    Manager()->OpenDialog(101);
    Manager()->CloseDialog(115);
    EXPECT_TRUE(dialogs[30]->IsShow());
    Manager()->CloseDialog(101);
    EXPECT_FALSE(dialogs[30]->IsShow());
    // Open twice: the second is refused without sound; a refusing dialog stays out of every list.
    EXPECT_EQ(Manager()->OpenDialog(57), 1);
    EXPECT_EQ(Manager()->OpenDialog(57), 0);
    // SwitchDialog now returns -1. OpenDialog turns that into 0 and leaves 59 out of the row, just
    // as an id nobody registered gives 0.
    dialogs[59]->refuse = true;
    EXPECT_EQ(Manager()->OpenDialog(59), 0);
    EXPECT_EQ(Manager()->GetOpenedRegular(), (std::list<int>{57}));
    EXPECT_EQ(Manager()->OpenDialog(999), 0);
    // The GM quick slot holds back 2, 4 and 5; observers lose 1 and 6.
    Manager()->OpenDialog(0);
    EXPECT_EQ(Manager()->OpenDialog(2), 0);
    Manager()->CloseDialog(0);
    // The default set would include 1, 2 and 6. For an observer 1 and 6 are left out and 2 still
    // opens.
    Manager()->Disable_OnObserver(1);
    Manager()->OpenDefaultDialog();
    EXPECT_FALSE(dialogs[1]->IsShow());
    EXPECT_FALSE(dialogs[6]->IsShow());
    EXPECT_TRUE(dialogs[2]->IsShow());
}

TEST_F(DialogManagerTest, MovableCascadeAndNpcMenuReopening)
{
    SVyrEventDialog unused{};
    (void)unused;
    // The message carries a pointer to a number, 1 to make the dialogs movable and 2 to fix them,
    // so the variable has to outlive the send.
    std::uint32_t on = 1;
    RWS::CMsg movable(g_EventDialogMove, &on);
    RWS::_SendMsg(movable);
    EXPECT_EQ(Manager()->IsDialogMovable(), 1);
    Manager()->OpenDialog(53);
    Manager()->OpenDialog(54);
    // Movable dialogs are laid out as a cascade from (37, 100), each 20 further right and 20
    // further down: the second lands on (57, 120).
    Manager()->Locate_UserDefaultPosition(1024, 768);
    EXPECT_EQ(X(53), 37);
    EXPECT_EQ(Y(53), 100);
    EXPECT_EQ(X(54), 57);
    EXPECT_EQ(Y(54), 120);
    std::uint32_t off = 2;
    RWS::CMsg fixed(g_EventDialogMove, &off);
    RWS::_SendMsg(fixed);
    EXPECT_EQ(Manager()->IsDialogMovable(), 0);
    Manager()->CloseDialog(53);
    Manager()->CloseDialog(54);
    // Opening the NPC menu while an NPC shop is open closes the shop and reopens the menu later.
    // The menu comes back with the NPC it was asked for, so walking away from it closes it.
    dlgtest::AvatarWorld world;
    // The item lives on this stack but is listed in the object manager, so the test removes it
    // again at the end. It would be destroyed before the world, whose destructor still walks over
    // its objects.
    CQelSobItem npc;
    npc.SetSerialID(400);
    RwV3d there = world.avatar->GetPosition();
    npc.SetPosition(&there);
    world.sobs.AddObject(3, &npc);
    Manager()->OpenDialog(100, 400);
    // The call returns 0 because the menu does not open now: the shop is closed and the menu waits
    // for the next Update, together with serial 400.
    EXPECT_EQ(Manager()->OpenDialog(92, 400), 0);
    EXPECT_FALSE(dialogs[100]->IsShow());
    Manager()->Update(0.1f);
    EXPECT_TRUE(dialogs[92]->IsShow());
    // The recorder starts only after the menu is back, so messages from the shop closing and the
    // menu opening do not count.
    sltest::Recorder ends({&g_EventDialog});
    std::vector<int> ended;
    ends.onMessage = [&](RWS::CMsg& msg) { ended.push_back(static_cast<SVyrEventDialog*>(msg.pData)->iDestDialog); };
    Manager()->Update(0.1f);
    EXPECT_TRUE(ended.empty()) << "the avatar is still beside it";
    RwV3d away{there.x + 20.0f, there.y, there.z};
    world.avatar->SetPosition(&away);
    Manager()->Update(0.1f);
    EXPECT_EQ(ended, std::vector<int>{92}) << "walked away, the menu is told to end";
    world.sobs.RemoveObject(3, &npc);
}

// The menu asks with the avatar's own serial, as it always does: held back behind a shop, it comes back
// measured from where the avatar stands then, and closes five steps from there.
TEST_F(DialogManagerTest, AMenuHeldBackBehindAShopClosesFiveStepsFromWhereItCameBack)
{
    // Here the serial given is the avatar's own, so there is no other object to measure from and
    // the distance runs from a remembered position.
    dlgtest::AvatarWorld world;
    const RwV3d asked = world.avatar->GetPosition();
    Manager()->OpenDialog(100, 400);
    EXPECT_EQ(Manager()->OpenDialog(92, world.avatar->GetSerialID()), 0);
    sltest::Recorder ends({&g_EventDialog});
    std::vector<int> ended;
    ends.onMessage = [&](RWS::CMsg& msg) { ended.push_back(static_cast<SVyrEventDialog*>(msg.pData)->iDestDialog); };
    // Moves the avatar along z from the first position and runs one Update, which both reopens a
    // waiting dialog and checks the distance.
    const auto standAt = [&](float ahead) {
        RwV3d at{asked.x, asked.y, asked.z + ahead};
        world.avatar->SetPosition(&at);
        Manager()->Update(0.1f);
    };
    // This Update brings the menu back, so the remembered position is 4 ahead of where it was
    // asked for.
    standAt(4.0f);
    ASSERT_TRUE(dialogs[92]->IsShow()) << "back once the shop has gone";
    // From where it came back, not from where it was asked.
    const struct {
        // The distances from the return point are 8.0 - 4 = 4.0, 4.9 and 5.5, and only the last is
        // over five. Measured from the asking point, 8.0 would have ended it already. The expected
        // lists are running totals, since ended is never emptied.
        float ahead;
        std::vector<int> ended;
    } steps[] = {{8.0f, {}}, {8.9f, {}}, {9.5f, {92}}};
    for (const auto& step : steps) {
        standAt(step.ahead);
        EXPECT_EQ(ended, step.ended) << step.ahead << " ahead of where it was asked";
    }
    Manager()->CloseDialog(92);
}

// A new screen size lays the dialogs out again, but not under the game's loading scene.
TEST_F(DialogManagerTest, AResizeLaysTheDialogsOutUnlessTheGameIsStillLoading)
{
    Manager()->OpenDialog(53);
    // Static because the function linked below captures nothing, and a local variable would need a
    // capture.
    static bool loading = true;
    Vyr_LinkActiveStageName([]() -> const char* { return "Game"; });
    Vyr_LinkActiveStageLoading([] { return loading; });
    auto resize = [](int width, int height) {
        SQelPLEventResize size{width, height, 0};
        RWS::CMsg msg(g_EventResize, &size);
        RWS::_SendMsg(msg);
    };
    // A mark that the layout would not choose itself: if x is still 1, nothing was laid out.
    dialogs[53]->SetPosition(1, 1);
    resize(800, 600);
    EXPECT_EQ(X(53), 1) << "under the loading scene nothing moves";
    loading = false;
    resize(800, 600);
    EXPECT_NE(X(53), 1) << "after it the dialogs take their places";
    // The links are global and would otherwise tell later tests that a stage is active.
    Vyr_LinkActiveStageName(nullptr);
    Vyr_LinkActiveStageLoading(nullptr);
    Manager()->CloseDialog(53);
}

// With movable dialogs a smaller screen brings back only a dialog lying 70
// pixels or more past its right or bottom edge, to a spot 200 to 300 pixels
// inside that edge; one less far out, or off the left or top edge, stays.
TEST_F(DialogManagerTest, ASmallerScreenBringsBackOnlyTheDialogsFarPastItsEdges)
{
    std::uint32_t on = 1;
    RWS::CMsg movable(g_EventDialogMove, &on);
    RWS::_SendMsg(movable);
    ASSERT_EQ(Manager()->IsDialogMovable(), 1);
    // The dialogs' right edges are left + 300: 780 gives 1080, 80 past 1000, so it moves to a left
    // of 700 to 800, while 769 gives 1069 and stays. The bottom edge 400 + 400 = 800 is 100 past
    // 700, so only top changes, to between 400 and 500. Where the least and the greatest value are
    // equal, the dialog must not move.
    const struct {
        const char* name;
        int id, left, top;
        int minLeft, maxLeft, minTop, maxTop;
    } cases[] = {
        // 300 x 400 dialogs on a screen shrunk to 1000 x 700.
        {"80 past the right edge", 53, 780, 100, 700, 800, 100, 100},
        {"69 past the right edge", 54, 769, 100, 769, 769, 100, 100},
        {"100 past the bottom and off the left edge", 56, -100, 400, -100, -100, 400, 500},
        {"off the top edge", 57, 200, -50, 200, 200, -50, -50},
    };
    // The positions are set without opening anything, so the resize has to reach hidden dialogs as
    // well.
    for (const auto& c : cases)
        dialogs[c.id]->SetPosition(c.left, c.top);
    SQelPLEventResize resize{1000, 700, 0};
    RWS::CMsg msg(g_EventResize, &resize);
    RWS::_SendMsg(msg);
    // Ranges are compared because the new spot is known only to lie within 100 pixels, not
    // exactly.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_GE(X(c.id), c.minLeft);
        EXPECT_LE(X(c.id), c.maxLeft);
        EXPECT_GE(Y(c.id), c.minTop);
        EXPECT_LE(Y(c.id), c.maxTop);
    }

    // A dialog keeping itself on screen is held back while dialogs are fixed, unless it forces it.
    std::uint32_t off = 2;
    RWS::CMsg fixed(g_EventDialogMove, &off);
    RWS::_SendMsg(fixed);
    // The right edge is now at 1200, 200 past the screen, so only the fixed state holds the dialog
    // back in the first call. The second call passes 1 to force the move.
    dialogs[53]->SetPosition(900, 100);
    Logic_LocateDialog_in_CleintRect(dialogs[53], 0, 1000, 700);
    EXPECT_EQ(X(53), 900);
    Logic_LocateDialog_in_CleintRect(dialogs[53], 1, 1000, 700);
    EXPECT_GE(X(53), 700);
    EXPECT_LE(X(53), 800);
}

} // namespace

namespace {

// The action map exists before the dialog manager, as in the game, so the manager links its hot keys.
class DialogHotKeyTest : public DialogManagerTest
{
protected:
    void SetUp() override
    {
        DialogManagerTest::SetUp();
        // The tick message is registered before the action map is created and taken away after the
        // map is destroyed, so it exists for as long as the map does.
        RWS::CEventHandler::RegisterMsg(g_EventUpdateTick, "g_EventUpdateTickStr", "float");
        actions.Create();
    }
    void TearDown() override
    {
        actions.Destroy();
        RWS::CEventHandler::UnRegisterMsg(g_EventUpdateTick);
        DialogManagerTest::TearDown();
    }
    // Each press is followed by its release, so the same key can be pressed again and none stays
    // held.
    void Press(unsigned key)
    {
        CInputHandler::GetInstance()->KeyDownHandler(key, 1);
        CInputHandler::GetInstance()->KeyUpHandler(key, 1);
    }

    CInputActionMap actions;
};

TEST_F(DialogHotKeyTest, TheKeysOfTheActionMapToggleDialogsAndEscapeEndsAtTheMenu)
{
    Press('C');
    EXPECT_TRUE(dialogs[53]->IsShow());
    Press('C');
    EXPECT_FALSE(dialogs[53]->IsShow());
    // Open 53 once more so that the first escape has a dialog to close; the second then opens the
    // menu and the third closes it.
    Press('C');
    Press(27);
    EXPECT_FALSE(dialogs[53]->IsShow());
    Press(27);
    EXPECT_TRUE(dialogs[52]->IsShow());
    Press(27);
    EXPECT_FALSE(dialogs[52]->IsShow());
    // In the narration escape goes to the story and the other keys to nobody.
    sltest::Recorder narration({&g_EventESCinNarrationMode});
    int escapes = 0;
    narration.onMessage = [&](RWS::CMsg&) { ++escapes; };
    Manager()->OnMode(CDialogManager::DIALOGMODE_NARRATION);
    // OpenDialog during the narration would be queued and replayed, but a key is dropped. The
    // request list therefore stays empty and 53 is still hidden after OffMode.
    Press('C');
    Press(27);
    EXPECT_EQ(escapes, 1);
    EXPECT_FALSE(dialogs[52]->IsShow());
    EXPECT_TRUE(Manager()->GetRequestedOpen().empty()) << "a hot key is no open request";
    Manager()->OffMode();
    EXPECT_FALSE(dialogs[53]->IsShow());
}

TEST_F(DialogHotKeyTest, TheBagKeyOpensAndClosesTheTouchInventoryThatStandsForTheBags)
{
    // Stands in for the touch inventory: it notes each switch and answers IsInventoryShown with
    // the latest one. The manager can thus turn three presses into open, close, open without any
    // bag dialog of its own.
    struct InventoryLayer : IVyrTouchTaker {
        bool TakeDialog(int) override { return false; }
        void SwitchInventory(bool open) override { switches.push_back(open), shown = open; }
        bool IsInventoryShown() const override { return shown; }
        void ShowToast(const wchar_t*, const wchar_t*, int) override {}
        std::vector<bool> switches;
        bool shown = false;
    } layer;
    Manager()->RegistTouchLayer(&layer);
    Press('I');
    Press('I');
    Press('I');
    EXPECT_EQ(layer.switches, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(Manager()->IsBagOpen(), 0) << "the desktop bags stay shut";
    // The layer is a local, so the manager must drop its pointer before this scope ends.
    Manager()->RegistTouchLayer(nullptr);
}

TEST_F(DialogHotKeyTest, TheNarrationLetsGoOfHeldKeysAndTheManagerUnlinksOnTeardown)
{
    struct Moves {
        int Move(unsigned int code)
        {
            last = code;
            return 1;
        }
        // Starts at a value that is neither the held key's code nor the 0 of a stop, so a call
        // that never came cannot pass for one.
        unsigned int last = 99;
    } moves;
    actions.LinkKeyboardMove(&moves, &Moves::Move);
    // Only the key-down is sent: W stays held, and the 0 seen below can come only from the mode
    // change.
    CInputHandler::GetInstance()->KeyDownHandler('W', 1);
    EXPECT_NE(moves.last, 0u);
    Manager()->OnMode(CDialogManager::DIALOGMODE_NARRATION);
    EXPECT_EQ(moves.last, 0u) << "the avatar stops when the story begins";
    Manager()->OffMode();
    // Unlinked before moves goes out of scope, as the map would otherwise keep its address.
    actions.UnLinkKeyboardMove();
    // Once the manager is gone the keys reach no dialog.
    for (int id : kIds)
        Manager()->UnRegistDialog(id);
    // Ends the manager in the middle of the test. The key pressed next finds its action still in
    // the map, but no link may lead to the deleted manager.
    CDialogManager::DestoryInstance();
    Press('C');
    // Made and filled again because TearDown unregisters each id from a living manager.
    CDialogManager::CreateInstance(CQelPLGuiManager::GetInstance()->GetGuiManager());
    for (int id : kIds)
        Manager()->RegistDialog(id, dialogs[id], &PlainDialog::SwitchDialog);
    EXPECT_FALSE(dialogs[53]->IsShow());
}

} // namespace

namespace {

TEST_F(DialogManagerTest, EscapeWithNoDialogReleasesTheCommunicationTargetFirst)
{
    sltest::Recorder releases({&g_EventCommuTargetRelease});
    std::uint32_t released = 0;
    releases.onMessage = [&](RWS::CMsg& msg) { released = *static_cast<std::uint32_t*>(msg.pData); };
    // Any value other than 0xFFFFFFFF counts as a target, so escape has something to release
    // before it gets to the menu.
    global->m_hCommuTargetSerial = 77;
    Manager()->ProcessESC();
    EXPECT_EQ(releases.Count(g_EventCommuTargetRelease), 1);
    EXPECT_EQ(released, 77u);
    EXPECT_FALSE(dialogs[52]->IsShow()) << "the release is this escape's whole work";
    // Escape only sends the release message and does not clear the global itself. The test clears
    // it by hand, and the next escape opens the menu.
    global->m_hCommuTargetSerial = 0xFFFFFFFF;
    Manager()->ProcessESC();
    EXPECT_TRUE(dialogs[52]->IsShow());
}

} // namespace

namespace {

TEST_F(DialogManagerTest, EscapeLeavesTheSkillSelectionAndNamesTheSkillThatEnded)
{
    sltest::Recorder modes({&g_EventSkillSelectMode});
    std::vector<SQelEventSkillSelectMode> heard;
    // The message's data belongs to its sender, so each one is copied while the callback runs.
    modes.onMessage = [&](RWS::CMsg& msg) { heard.push_back(*static_cast<SQelEventSkillSelectMode*>(msg.pData)); };
    // The selection starts on the simulation's side, and the manager learns of it by message: its
    // mode and the cursor follow.
    CQelSLEventGenerator::ActionSkillSelectMode(true, 55);
    EXPECT_EQ(Manager()->GetMode(), CDialogManager::DIALOGMODE_SKILL_SELECT);
    EXPECT_EQ(CCursorManager::GetInstance()->GetCursorState(), CCursorManager::CS_SKILL_SELECT);
    Manager()->ProcessESC();
    EXPECT_FALSE(CQelSLGlobal::IsSkillSelectMode());
    EXPECT_EQ(Manager()->GetMode(), CDialogManager::DIALOGMODE_UNKNOWN);
    EXPECT_FALSE(dialogs[52]->IsShow()) << "leaving the selection is this escape's whole work";
    // The manager also hears the off message it causes. Had it answered with another one, there
    // would be three here.
    ASSERT_EQ(heard.size(), 2u) << "one message on, one off: no echo";
    EXPECT_FALSE(heard[1].bOn);
    EXPECT_EQ(heard[1].hSkillSerial, 55u);
    // A mode change that ends the selection by other means also tells the simulation.
    CQelSLEventGenerator::ActionSkillSelectMode(true, 56);
    // The third message is the switch-on for 56 and the fourth the switch-off, which still has to
    // name 56 after the selection has ended.
    Manager()->OffMode();
    EXPECT_FALSE(CQelSLGlobal::IsSkillSelectMode());
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[3].hSkillSerial, 56u);
}

} // namespace

namespace {

TEST_F(DialogManagerTest, EscapeWithNoDialogAsksToEndTheTutorialThenReleasesTheTarget)
{
    LoadTexts({{"DST_TUTORIAL_ASK_END", L"end the tutorial?"}, {"DST_QWXJ_LEAVE_QWXJ", L"leave %s?"}});
    sltest::Recorder lines({&g_EventSayMessage});
    std::wstring said;
    // The lines are added to one string, so each question can be looked for later whatever was
    // said before it.
    lines.onMessage = [&](RWS::CMsg& msg) { said += static_cast<SVyrEventSayMessage*>(msg.pData)->pwcMessage; };
    {
        // The inner block ends the tutorial with this object, so its question no longer comes
        // before the target steps below.
        CQelWorldConcept concepts;
        CQelWorldConceptTutorial::LinkMaker();
        concepts.AddWorldPlayConcept(WORLD_PLAY_TUTORIAL);
        Manager()->ProcessESC();
        EXPECT_NE(said.find(L"end the tutorial?"), std::wstring::npos);
        EXPECT_FALSE(dialogs[52]->IsShow()) << "the question is this escape's whole work";
    }
    dlgtest::AvatarWorld world;
    CQelSobAvatar* avatar = world.avatar;
    ASSERT_NE(avatar, nullptr);
    // Avatar target and communication target are both set, so a single escape shows which goes
    // first: 88 is cleared and 77 stays for a later press.
    avatar->SetTargetID(88);
    global->m_hCommuTargetSerial = 77;
    Manager()->ProcessESC();
    EXPECT_EQ(avatar->GetTargetID(), 0xFFFFFFFFu);
    EXPECT_EQ(global->m_hCommuTargetSerial, 77u) << "the target goes before the communication target";
    EXPECT_FALSE(dialogs[52]->IsShow());
    // Cleared by hand so that nothing is left to release and the next escape goes on to the menu.
    global->m_hCommuTargetSerial = 0xFFFFFFFF;
    Manager()->ProcessESC();
    EXPECT_TRUE(dialogs[52]->IsShow());
    Manager()->ProcessESC();
    EXPECT_FALSE(dialogs[52]->IsShow());
    // In the battle dungeon Escape asks to leave it, naming the stage, and opens no menu.
    CQelWorldConcept concepts;
    concepts.AddWorldPlayConcept(WORLD_PLAY_QWXJ);
    Manager()->ProcessESC();
    // Only the words before the %s are checked, since the stage's name takes its place.
    EXPECT_NE(said.find(L"leave "), std::wstring::npos);
    EXPECT_FALSE(dialogs[52]->IsShow());
}

TEST_F(DialogManagerTest, EscapeLeavesTheAltarOpenWhileItsRequestIsOnItsWay)
{
    PlainDialog* altar = MakeDialog("Altar");
    altar->Show(false);
    // 64 is not among the fixture's ids, so this test registers it and has to unregister it
    // itself.
    Manager()->RegistDialog(64, altar, &PlainDialog::SwitchDialog);
    CQelPacketLockManager locks;
    CQelPacketLockManager* kept = g_pPacketLocker;
    // The global points at a local lock manager for this test only. The old pointer is put back
    // before the local one dies.
    g_pPacketLocker = &locks;
    Manager()->OpenDialog(64);
    ASSERT_EQ(Manager()->GetTopDialog(), 64);
    // While this lock is held escape is used up: the altar stays open, and the press does not fall
    // through to the menu either. After the unlock the same key closes it.
    locks.Lock(5274);
    Manager()->ProcessESC();
    EXPECT_TRUE(altar->IsShow());
    EXPECT_FALSE(dialogs[52]->IsShow());
    locks.Unlock(5274);
    Manager()->ProcessESC();
    EXPECT_FALSE(altar->IsShow());
    g_pPacketLocker = kept;
    Manager()->UnRegistDialog(64);
}

} // namespace

namespace {

// A proxy that remembers the last picking switch.
class PickingProxy : public CQelSobProxy
{
public:
    void EnablePicking(int on) override { picking = on; }
    // -1 means that no switch has come yet, which keeps it apart from off (0) and on (1).
    int picking = -1;
};

TEST_F(DialogManagerTest, TheItemModeGivesBackItsIconAndTheSkillSelectionMakesTheAvatarPickable)
{
    dlgtest::AvatarWorld world;
    auto* proxy = new PickingProxy;
    world.avatar->SetSobProxy(proxy);
    CQelSLEventGenerator::ActionSkillSelectMode(true, 55);
    EXPECT_EQ(proxy->picking, 1);
    Manager()->OffMode();
    EXPECT_EQ(proxy->picking, 0) << "the selection over, the avatar no longer takes clicks";

    // Hands the creation message directly to the given item, so that a stack object takes its
    // place and slot from it, then lists the item under its serial for the manager to find.
    auto created = [&](CQelSobItem& item, std::uint32_t serial, std::uint8_t slot, CQelSob* parent) {
        SQelEventSobItemCreate create{};
        create.byPlace = parent ? 1 : 0; // inside bag 1, or on the bag bar
        create.bySlot = slot;
        create.pParentSobObj = parent;
        RWS::CMsg msg;
        msg.Id = g_EventSobCreate.GetRegisteredMsgs();
        msg.pData = &create;
        item.HandleEvents(msg);
        item.SetSerialID(serial);
        world.sobs.AddObject(7, &item);
    };
    CQelSobItem bag, item;
    // The bag sits in slot 2 of the bar and the item in slot 9 inside it. The icon message should
    // therefore name slot 9 and place 2, the place being the bag's own slot.
    created(bag, 300, 2, nullptr);
    created(item, 301, 9, &bag);
    sltest::Recorder icons({&g_EventEnableItemIcon});
    std::vector<SVyrEventEnableItemIcon> heard;
    icons.onMessage = [&](RWS::CMsg& msg) { heard.push_back(*static_cast<SVyrEventEnableItemIcon*>(msg.pData)); };
    Manager()->SetModeItem(301);
    Manager()->OnMode(CDialogManager::DIALOGMODE_ITEM);
    // Leaving the item mode is what gives the icon back, and it also forgets the item, so a second
    // round sends nothing.
    Manager()->OffMode();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].uiSlotIdx, 9u);
    EXPECT_EQ(heard[0].nPlaceIdx, 2);
    Manager()->OnMode(CDialogManager::DIALOGMODE_ITEM); // the item was given back: no second icon
    Manager()->OffMode();
    EXPECT_EQ(heard.size(), 1u);
    // Both items are locals declared after the world, so they would be gone before its destructor
    // clears the object list. They are taken out while they are still alive.
    world.sobs.RemoveObject(7, &item);
    world.sobs.RemoveObject(7, &bag);
}

} // namespace

namespace {

TEST_F(DialogManagerTest, ABagSlotSwitchesItsBagOnlyWhenItHoldsOne)
{
    Manager()->SwitchBagByIndex(1);
    EXPECT_EQ(Manager()->IsBagOpen(), 0) << "no avatar, no bags";
    dlgtest::AvatarWorld world;
    // The same call with an avatar but no bag in the slot: still nothing opens, so the bag itself
    // is checked and not just the avatar.
    Manager()->SwitchBagByIndex(1);
    EXPECT_EQ(Manager()->IsBagOpen(), 0) << "an empty bag slot";
    // With a bag in slot 1 the same index opens the dialog one after the first bag's, and a second
    // call closes it.
    world.avatar->GetInventory()->SetBagItem(1, 500);
    Manager()->SwitchBagByIndex(1);
    EXPECT_TRUE(Manager()->IsOpenDialog(DIALOG_BAG_FIRST + 1));
    EXPECT_FALSE(Manager()->IsOpenDialog(DIALOG_BAG_FIRST));
    Manager()->SwitchBagByIndex(1);
    EXPECT_EQ(Manager()->IsBagOpen(), 0);
    // 0xFFFFFFFF marks the slot as empty again, as no object with serial 500 exists.
    world.avatar->GetInventory()->SetBagItem(1, 0xFFFFFFFF);
}

TEST_F(DialogManagerTest, TheBagsSwitchTogetherAndOnlyThoseTheAvatarCarries)
{
    // Bags 68 to 70 are equipped (registered); 71 to 73 have no dialog.
    rwstest::ReportCapture reports;
    // The report is captured because asking for a bag without a dialog would leave a message
    // there. An empty result shows that 71 to 73 were passed over, not tried and refused.
    Manager()->SwitchBag(1);
    for (int id : {68, 69, 70})
        EXPECT_TRUE(Manager()->IsOpenDialog(id)) << id;
    EXPECT_EQ(reports.Text().find("NO DIALOG INFO"), std::string::npos) << reports.Text();
    Manager()->SwitchBag(0);
    EXPECT_EQ(Manager()->IsBagOpen(), 0);
}

TEST_F(DialogManagerTest, ClosingAllDialogsEndsAConversationOrATradeOnly)
{
    const struct {
        EWorldPlayConcept id;
        bool ended;
    } cases[] = {{WORLD_PLAY_NPC_COMMU, true}, {WORLD_PLAY_TRADE, true}, {WORLD_PLAY_PRIVATESHOP, false}};
    CQelWorldConcept concepts;
    CQelWorldConceptTutorial::LinkMaker();
    for (const auto& c : cases) {
        // Each concept is added, checked and deleted within its own round, so CloseAll meets one
        // at a time. State 0 means it was ended and 1 that it still runs, as for the private shop.
        concepts.AddWorldPlayConcept(c.id);
        Manager()->CloseAll();
        EXPECT_EQ(concepts.GetWorldConceptController(c.id)->GetState(), c.ended ? 0 : 1) << std::hex << c.id;
        concepts.DeleteGradeWorldPlayConcept(c.id);
    }
}

} // namespace

namespace {

// A message box takes escape and return before any dialog; once it is gone,
// escape reaches the escape menu again.
TEST_F(DialogManagerTest, KeysAnswerAMessageBoxBeforeTheEscapeMenu)
{
    // The box's script and its button texts have to be there before a box is shown.
    ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteMsgBox("."));
    LoadTexts({{"DST_MSG_BTN_OK", L"OK"}, {"DST_MSG_BTN_CANCEL", L"Cancel"}});
    CMsgBoxManager::CreateInstance();
    std::vector<int> results;
    sltest::Recorder recorder({&g_EventMsgBoxResult});
    recorder.onMessage = [&](RWS::CMsg& msg) {
        results.push_back(static_cast<SVyrEventMsgBoxResult*>(msg.pData)->iResult);
    };
    CVyrEventGenerator::MsgBoxShow("DST_ITEM_CAN_NOT_USE_MAX_LP", L"DST_ITEM_CAN_NOT_USE_MAX_LP", 0, 0, 0.0f, nullptr,
                                   nullptr, 0, 0);
    ASSERT_TRUE(CMsgBoxManager::GetInstance()->IsShowMsgBox());
    // Action 180 is escape. The box answers it with result 1 and keeps it from the manager's own
    // escape handling, so 52 stays hidden.
    Manager()->HandleDialogAction(180);
    EXPECT_EQ(results, std::vector<int>{1});
    EXPECT_FALSE(dialogs[52]->IsShow());
    // An answered box goes away in the next GUI update, not at the answer itself, so this frame
    // has to run before escape can reach the menu.
    CQelPLGuiManager::GetInstance()->Update(0.1f);
    EXPECT_FALSE(CMsgBoxManager::GetInstance()->IsShowMsgBox());
    Manager()->HandleDialogAction(180);
    EXPECT_TRUE(dialogs[52]->IsShow());
    // Closes the menu again, so the second box starts with no dialog open.
    Manager()->HandleDialogAction(180);
    std::list<sMsgBoxCustomBtn> buttons{{1.0f, "DST_MSG_BTN_OK", ""}, {1.0f, "DST_MSG_BTN_CANCEL", ""}};
    CVyrEventGenerator::MsgBoxShow("DST_Q", L"question", 1, 0, 0.0f, nullptr, &buttons, 0, 0);
    // Action 182 is return. The box with two custom buttons answers it with result 1 as well.
    Manager()->HandleDialogAction(182);
    EXPECT_EQ(results, (std::vector<int>{1, 1}));
    CQelPLGuiManager::GetInstance()->Update(0.1f);
    // The fixture does not know this manager, so the test deletes it, after a frame in which the
    // answered box could go.
    CMsgBoxManager::DeleteInstance();
}

} // namespace
