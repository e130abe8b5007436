// The dialog manager with the game's own windows: the touch layer, minimap,
// community, dice, chat, balloons and pet bars answering its questions.
#include "tests/VyrClient/Client/Main/ui/framework/DialogManagerFixture.h"
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"
#include "tests/VyrClient/Client/Main/ui/framework/DialogGuiSupport.h"

#include "VyrClient/Client/Main/ui/framework/CCursorManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrWindowQuestions.h"
#include "VyrClient/Client/Main/ui/chat/CChatGui.h"
#include "VyrClient/Client/Main/ui/community/CCommunityGui.h"
#include "VyrClient/Client/Main/ui/event/CDiceManager.h"
#include "VyrClient/Client/Main/ui/game/GameGuiRows.h"
#include "VyrClient/Client/Main/ui/chat/CBalloonManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/status/CPetSkillWindowGui.h"
#include "VyrClient/Client/Main/ui/status/CPetStatusBarGui.h"
#include "VyrClient/Client/Main/ui/hud/CMinimapGui.h"
#include "VyrClient/Client/Main/ui/touch/MovilVentanas.h"
#include "tools/dialogs/DialogScriptWriter.h"
#include "tools/dialogs/DiceScriptWriter.h"
#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Client/Main/logic/CInputHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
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

// The simulation's lock manager, made by its session start-up, which these tests do not run.
extern CQelPacketLockManager* g_pPacketLocker;

namespace {

using dlgtest::PlainDialog;

// Extends the shared fixture of the same name in dlgtest with the touch linking alone. Inside this
// namespace the unqualified name means this class, so the TEST_F cases below get both.
class DialogManagerTest : public dlgtest::DialogManagerTest
{
protected:
    // As the game set does: the touch layer under the ids its windows stand for.
    static void LinkTouch(bool link)
    {
        // Unlinking hands null to both calls, so the layer and the routes by id are dropped
        // together. The tests that link do this before MovilVentanas_Destruir, so the manager no
        // longer points at the touch windows when they go.
        IVyrTouchTaker* touch = link ? &TouchWindows_Taker() : nullptr;
        Manager()->RegistTouchLayer(touch);
        GameGuiRegistTouch(*Manager(), touch);
    }
};

} // namespace

namespace {

// A dialog of one of the game's classes on the plain test page.
template <class Base>
class Rooted : public Base
{
public:
    // Returns 1 when the page has a "dlgMain" component and 0 when it has none; the result of the
    // base call is not looked at. A created dialog starts hidden, so a later IsShow tells of the
    // manager's doing.
    int Create()
    {
        // The qualified call goes straight to CQelPLGui, so no set-up in a Create of Base's own
        // runs. The dialog has the plain page's components and not those of its own form.
        CQelPLGui::Create("", "", "gui\\Plain.frm");
        this->CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
        this->m_pRoot = this->GetComponent("dlgMain");
        if (this->m_pRoot)
            this->Show(false);
        return this->m_pRoot ? 1 : 0;
    }
    void Destroy() override
    {
        // Undoes Create in reverse order, the components before the page, and also passes over a
        // Destroy of Base's own.
        this->DestroyComponents();
        CQelPLGui::Destroy();
    }
};

// Puts a hidden T on the plain page and into the GUI manager's list. EXPECT_EQ is used because
// GoogleTest's ASSERT macros need a function returning void, so a failed Create is reported but
// the dialog is still returned.
template <class T>
T* MakeRooted()
{
    auto* d = new Rooted<T>();
    EXPECT_EQ(d->Create(), 1);
    CQelPLGuiManager::GetInstance()->AddGui(d);
    return d;
}

// The event's data lives on this function's stack, so the pointer in the message holds only until
// _SendMsg returns.
void SendDialogMove(std::int32_t type)
{
    SQelEventDialogMove move{type};
    RWS::CMsg msg(g_EventDialogMove, &move);
    RWS::_SendMsg(msg);
}

// A plain TEST without the fixture: the taker is asked directly and no dialog manager exists.
TEST(MovilVentanasTest, TheSwitcherTakesItsDialogsAndLeavesTheRestToTheManager)
{
    // The switcher told what each dialog stands for, as the game group tells it from the window list.
    IVyrTouchTaker& taker = TouchWindows_Taker();
    // Rows without a touch window or with a negative id are passed over, since neither gives the
    // taker a dialog to stand for.
    for (const SGameGuiRow& row : GameGuiRows())
        if (row.eTouch != EGameTouchWindow::None && row.iId >= 0)
            taker.StandFor(row.iId, row.eTouch);
    for (const SGameTouchRoute& route : GameTouchRoutes())
        taker.StandFor(route.iId, route.eTouch);
    // A dialog id with the answer expected for it: 22 must be taken, while 52, 60 and 100 must be
    // left to the manager.
    struct Row {
        int dialog;
        bool taken;
    };
    // No dialog manager: the trade cart is not taken, as with the NPC shop closed.
    for (Row row : {Row{18, false}, Row{22, true}, Row{25, true}, Row{51, true}, Row{53, true}, Row{57, true},
                    Row{58, true}, Row{59, true}, Row{68, true}, Row{73, true}, Row{74, true}, Row{75, true},
                    Row{103, true}, Row{52, false}, Row{60, false}, Row{100, false}})
        EXPECT_EQ(taker.TakeDialog(row.dialog), row.taken) << row.dialog;
    // The takes above have brought the touch windows into being. They are process-wide, so they
    // are destroyed here and do not reach the next test.
    EXPECT_TRUE(TouchWindows_Created());
    MovilVentanas_Destruir();
    EXPECT_FALSE(TouchWindows_Created());
}

TEST_F(DialogManagerTest, TheMobileWindowsTakeTheirRequestsBeforeTheManager)
{
    LinkTouch(true);
    // The 1 comes from the touch layer having taken the request. The registered dialog stays
    // hidden, and the manager's list of opened regular dialogs stays empty.
    EXPECT_EQ(Manager()->OpenDialog(53), 1);
    EXPECT_FALSE(dialogs[53]->IsShow()) << "the mobile equipment window stands for the status window";
    EXPECT_EQ(Manager()->GetOpenedRegular().size(), 0u);
    // The taker leaves 100 alone, so the manager opens the fixture's own dialog. Its being open is
    // also what changes the answer for 18: 1 beside it, 0 once it is closed.
    EXPECT_EQ(Manager()->OpenDialog(100), 1);
    EXPECT_TRUE(dialogs[100]->IsShow());
    EXPECT_EQ(Manager()->OpenDialog(18), 1) << "the trade cart beside the NPC shop is taken";
    Manager()->CloseDialog(100);
    EXPECT_EQ(Manager()->OpenDialog(18), 0) << "without the shop it reaches the manager, where it is not registered";
    // IsBagOpen tells of the six desktop bags, so it must still be 0 below although the bags were
    // switched on here.
    Manager()->SwitchBag(1);
    std::uint32_t bagStep[2] = {2, 1};
    RWS::CMsg tutorial(g_EventShowTutorialNfy, bagStep);
    RWS::_SendMsg(tutorial);
    EXPECT_EQ(Manager()->OpenDialog(68), 1);
    EXPECT_EQ(Manager()->IsBagOpen(), 0) << "the bags are the mobile inventory's";
    // From here the same two requests are repeated with nothing to take them, and both must now
    // reach the desktop windows.
    LinkTouch(false);
    MovilVentanas_Destruir();
    Manager()->SwitchBag(1);
    EXPECT_EQ(Manager()->IsBagOpen(), 1) << "unlinked, the six bags switch together";
    EXPECT_EQ(Manager()->OpenDialog(53), 1);
    EXPECT_TRUE(dialogs[53]->IsShow());
}

TEST_F(DialogManagerTest, WithTheTouchRoutesOffTheDesktopWindowsAnswerAndTheLinksStay)
{
    LinkTouch(true);
    // Turns off the routes without removing the registrations: GetTouchLayer answers null in the
    // meantime, yet no second LinkTouch is needed when they come on again.
    Manager()->SetTouchRoutesOn(false);
    EXPECT_EQ(Manager()->GetTouchLayer(), nullptr);
    EXPECT_EQ(Manager()->OpenDialog(53), 1);
    EXPECT_TRUE(dialogs[53]->IsShow()) << "the status window itself";
    // The status window has to be closed before the routes return; left open, it would still be
    // shown at the last check and hide whether the touch layer took the request.
    Manager()->CloseDialog(53);
    Manager()->SwitchBag(1);
    EXPECT_EQ(Manager()->IsBagOpen(), 1) << "the six bags, not the mobile inventory";
    Manager()->SwitchBag(0);
    Manager()->SetTouchRoutesOn(true);
    EXPECT_EQ(Manager()->OpenDialog(53), 1);
    EXPECT_FALSE(dialogs[53]->IsShow()) << "on again, the mobile equipment window takes it";
    LinkTouch(false);
    MovilVentanas_Destruir();
}

TEST_F(DialogManagerTest, TheMinimapKeyCyclesNormalMinimisedAndClosed)
{
    // Made but not registered: the fixture's own dialog still holds the minimap's id, so the first
    // key press must end in a report and leave this map's style alone.
    CMinimapGui* map = MakeRooted<CMinimapGui>();
    {
        rwstest::ReportCapture reports;
        Manager()->HandleDialogAction(63);
        EXPECT_NE(reports.Text().find("Not exist minimap gui class"), std::string::npos)
            << "the dialog under the minimap's id cycles no style";
        EXPECT_EQ(map->GetMapStyle(), CMinimapGui::MAP_STYLE_NORMAL);
    }
    // The id is taken by the fixture's dialog, so it is freed before the real minimap is
    // registered with its own switch function.
    Manager()->UnRegistDialog(DIALOG_MINIMAP);
    Manager()->RegistDialog(DIALOG_MINIMAP, map, &CMinimapGui::SwitchDialog);
    Manager()->OpenDialog(DIALOG_MINIMAP, CDialogManager::INVALID_SERIAL, 0);
    // Action 63 steps the style from NORMAL to MINIMIZE to CLOSE and back to NORMAL. The height
    // follows, 47 when minimised and 183 when normal, and only CLOSE hides the map.
    Manager()->HandleDialogAction(63);
    EXPECT_EQ(map->GetMapStyle(), CMinimapGui::MAP_STYLE_MINIMIZE);
    EXPECT_EQ(map->GetHeight(), 47);
    EXPECT_TRUE(map->IsShow());
    Manager()->HandleDialogAction(63);
    EXPECT_EQ(map->GetMapStyle(), CMinimapGui::MAP_STYLE_CLOSE);
    EXPECT_FALSE(map->IsShow());
    Manager()->HandleDialogAction(63);
    EXPECT_EQ(map->GetMapStyle(), CMinimapGui::MAP_STYLE_NORMAL);
    EXPECT_TRUE(map->IsShow());
    EXPECT_EQ(map->GetHeight(), 183);
    {
        // The rank battle keeps its own map style.
        CQelWorldConcept concepts;
        CQelWorldConceptTutorial::LinkMaker();
        concepts.AddWorldPlayConcept(WORLD_PLAY_RANK_BATTLE);
        Manager()->HandleDialogAction(63);
        EXPECT_EQ(map->GetMapStyle(), CMinimapGui::MAP_STYLE_NORMAL);
        EXPECT_EQ(map->SwitchDialog(true), -1) << "nor does the minimap open during the battle";
    }
    // The concepts object ended with its block, and the rank battle with it, so the same key moves
    // the map from NORMAL to MINIMIZE again.
    Manager()->HandleDialogAction(63);
    EXPECT_EQ(map->GetMapStyle(), CMinimapGui::MAP_STYLE_MINIMIZE);
}

TEST_F(DialogManagerTest, TheMinimapKeepsItsStyleWhileTheTutorialHasSwitchedItOff)
{
    Manager()->UnRegistDialog(DIALOG_MINIMAP);
    CMinimapGui* map = MakeRooted<CMinimapGui>();
    Manager()->RegistDialog(DIALOG_MINIMAP, map, &CMinimapGui::SwitchDialog);
    CQelWorldConcept concepts;
    CQelWorldConceptTutorial::LinkMaker();
    concepts.AddWorldPlayConcept(WORLD_PLAY_TUTORIAL);
    auto* tutorial = dynamic_cast<CQelWorldConceptTutorial*>(concepts.GetWorldConceptController(WORLD_PLAY_TUTORIAL));
    ASSERT_NE(tutorial, nullptr);
    // The tutorial concept alone does not hold the style: this step still goes from NORMAL to
    // MINIMIZE. Only the event below stops the next one, which would otherwise reach CLOSE.
    map->NextMapStyle();
    EXPECT_EQ(map->GetMapStyle(), CMinimapGui::MAP_STYLE_MINIMIZE);
    // Handed straight to the tutorial's controller instead of being sent to all listeners; the
    // event carries no data.
    RWS::CMsg off(g_EventTLDisableMinimap, nullptr);
    tutorial->HandleEvents(off);
    map->NextMapStyle();
    EXPECT_EQ(map->GetMapStyle(), CMinimapGui::MAP_STYLE_MINIMIZE);
}

TEST_F(DialogManagerTest, TheGuildKeyShowsTheCommunityOnItsGuildPage)
{
    Manager()->UnRegistDialog(DIALOG_COMMUNITY);
    CCommunityGui* community = MakeRooted<CCommunityGui>();
    Manager()->RegistDialog(DIALOG_COMMUNITY, community, &CCommunityGui::SwitchDialog);
    EXPECT_EQ(community->GetPageType(), CCommunityGui::kPageNone);
    // The key has three cases, tried in turn: a hidden window opens on the guild page, a shown
    // guild page closes, and a window shown on another page turns to the guild page without
    // closing.
    Manager()->HandleDialogAction(67);
    EXPECT_TRUE(community->IsShow());
    EXPECT_EQ(community->GetPageType(), CCommunityGui::kPageGuild);
    Manager()->HandleDialogAction(67);
    EXPECT_FALSE(community->IsShow()) << "the guild page closes";
    Manager()->OpenDialog(DIALOG_COMMUNITY);
    community->SetPageType(1);
    Manager()->HandleDialogAction(67);
    EXPECT_TRUE(community->IsShow()) << "another page turns to the guild page";
    EXPECT_EQ(community->GetPageType(), CCommunityGui::kPageGuild);
    // The window is closed with page 1 still set, so the key has to both open it and change the
    // page.
    Manager()->CloseDialog(DIALOG_COMMUNITY);
    community->SetPageType(1);
    Manager()->HandleDialogAction(67);
    EXPECT_TRUE(community->IsShow());
    EXPECT_EQ(community->GetPageType(), CCommunityGui::kPageGuild);
    EXPECT_EQ(community->GetGuildSelectedID(), 0xFFFFFFFFu) << "no member chosen without the guild page";
}

TEST_F(DialogManagerTest, ClosingTheDialogsEndsThePowerReadingDeviceForTheAvatar)
{
    dlgtest::AvatarWorld world;
    // The dice scripts are written into the working directory before the manager is created.
    ASSERT_TRUE(vyr_dialogs_tools::DiceScriptWriter::WriteDiceSet("."));
    ASSERT_TRUE(CDiceManager::CreateInstance());
    sltest::Recorder gaugel({&g_EventGaugel});
    std::vector<SQelEventGaugel> heard;
    // Copies each event by value, because the data behind pData need not outlive the send.
    gaugel.onMessage = [&](RWS::CMsg& msg) { heard.push_back(*static_cast<SQelEventGaugel*>(msg.pData)); };
    Manager()->OpenDialog(53);
    // CloseAll and CloseNotDefaultDialog send one event each, hence two in all, the second even
    // though dialog 53 is already closed.
    Manager()->CloseAll();
    EXPECT_FALSE(dialogs[53]->IsShow());
    Manager()->CloseNotDefaultDialog();
    ASSERT_EQ(heard.size(), 2u);
    for (const SQelEventGaugel& g : heard) {
        EXPECT_EQ(g.iType, 5);
        EXPECT_EQ(g.hSerialId, 70u);
        EXPECT_EQ(g.iValue[0], 0);
        EXPECT_EQ(g.iValue[6], 0);
        EXPECT_EQ(g.pData, nullptr);
    }
    CDiceManager::DeleteInstance();
}

TEST_F(DialogManagerTest, TheChatGoesBackToItsCornerOnALayoutResetAndClosingItEndsTheResize)
{
    CChatGui* chat = MakeRooted<CChatGui>();
    Manager()->RegistDialog(DIALOG_CHAT, chat, &CChatGui::SwitchDialog);
    Manager()->OpenDialog(DIALOG_CHAT);
    // The position is read after both messages: left 0 and top 568, which is the screen's 768 less
    // 200.
    SendDialogMove(1);
    SendDialogMove(0);
    EXPECT_EQ(chat->GetPosition().left, 0);
    EXPECT_EQ(chat->GetPosition().top, 768 - 200);
    SendDialogMove(2);
    // The vertical resize is a mode of the manager, not of the chat, so closing the chat has to
    // bring the mode back to UNKNOWN.
    Manager()->OnMode(CDialogManager::DIALOGMODE_CHATTING_RESIZE_VERT);
    Manager()->CloseDialog(DIALOG_CHAT);
    EXPECT_EQ(Manager()->GetMode(), CDialogManager::DIALOGMODE_UNKNOWN);
    Manager()->UnRegistDialog(DIALOG_CHAT);
}

TEST_F(DialogManagerTest, TheNarrationHidesTheInformationWindowAndAllButTheServersBalloons)
{
    ASSERT_TRUE(CInfoWndManager::CreateInstance());
    ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WriteBalloon("."));
    ASSERT_TRUE(CBalloonManager::CreateInstance());
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    // Opened in the name of the status window, so that the narration has a requester to clear:
    // GetRequestGui goes from DIALOG_STATUS to 255.
    info->ShowInfoWindow(1, 5, 10, 10, nullptr, DIALOG_STATUS);
    EXPECT_EQ(info->GetRequestGui(), DIALOG_STATUS);
    EXPECT_EQ(CBalloonManager::GetInstance()->m_uiDrawMask, 0xFFFFu);
    Manager()->OnMode(CDialogManager::DIALOGMODE_NARRATION);
    EXPECT_EQ(info->GetInfoWndState(), CInfoWndManager::INFOWND_NOTSHOW);
    EXPECT_EQ(info->GetRequestGui(), 255);
    // 0x1001 keeps bits 0 and 12 of the mask's sixteen. OffMode then restores the full 0xFFFF,
    // while the information window is not expected back.
    EXPECT_EQ(CBalloonManager::GetInstance()->m_uiDrawMask, 0x1001u);
    Manager()->OffMode();
    EXPECT_EQ(CBalloonManager::GetInstance()->m_uiDrawMask, 0xFFFFu);
    CBalloonManager::DeleteInstance();
    CInfoWndManager::DeleteInstance();
}

TEST_F(DialogManagerTest, DefaultDialogsBringBackTheBarsOfThePetsShown)
{
    // With no scripts written, GetInstance gives null and keeps nothing, so the call after
    // WritePetBars tries afresh and succeeds.
    EXPECT_EQ(CPetStatusBarGui::GetInstance(), nullptr) << "a bar whose scripts do not load is not kept";
    ASSERT_TRUE(vyr_dialogs_tools::DialogScriptWriter::WritePetBars("."));
    CPetStatusBarGui* status = CPetStatusBarGui::GetInstance();
    CPetSkillWindowGui* skills = CPetSkillWindowGui::GetInstance();
    ASSERT_NE(status, nullptr);
    ASSERT_NE(skills, nullptr);
    Manager()->RegistDialog(DIALOG_PET_STATUSBAR, status, &CPetStatusBarGui::SwitchDialog);
    Manager()->RegistDialog(DIALOG_PET_SKILL_SLOT, skills, &CPetSkillWindowGui::SwitchDialog);
    // Neither bar has a pet yet, so opening the default dialogs leaves both closed.
    Manager()->OpenDefaultDialog();
    EXPECT_FALSE(status->IsShow());
    EXPECT_FALSE(skills->IsShow());
    status->SetPetID(900);
    skills->SetPetID(901, CPetSkillWindowGui::PETTYPE_SUMMON);
    EXPECT_TRUE(skills->IsShow()) << "a pet joining the skill bar opens it";
    EXPECT_EQ(skills->GetInfoFlag(), 1);
    // The pet stays with its bar when the bar is closed, which is why OpenDefaultDialog can bring
    // it back.
    Manager()->CloseDialog(DIALOG_PET_SKILL_SLOT);
    Manager()->OpenDefaultDialog();
    EXPECT_TRUE(status->IsShow());
    EXPECT_TRUE(skills->IsShow());
    Manager()->CloseDialog(DIALOG_PET_STATUSBAR);
    Manager()->CloseDialog(DIALOG_PET_SKILL_SLOT);
    // Both pets are still set, so it is the observer state alone that keeps the bars closed.
    Manager()->Disable_OnObserver(1);
    Manager()->OpenDefaultDialog();
    EXPECT_FALSE(status->IsShow());
    EXPECT_FALSE(skills->IsShow());
    Manager()->Disable_OnObserver(0);
    // Both ids are freed before the bars are deleted, so the manager holds no pointer to a deleted
    // dialog.
    Manager()->UnRegistDialog(DIALOG_PET_STATUSBAR);
    Manager()->UnRegistDialog(DIALOG_PET_SKILL_SLOT);
    CPetStatusBarGui::DeleteInstance();
    CPetSkillWindowGui::DeleteInstance();
}

} // namespace
