// Every command that opens a window or asks a question closes the menu after.
#include "VyrClient/Client/Main/ui/hud/menu/CMainMenuGui.h"

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/logic/VyrConceptMessages.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLQWXJ.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CButton.h"

namespace cmainmenu_detail {
constexpr int kMenu = 51;
constexpr std::uint32_t kNoHandle = 0xFFFFFFFF;
// Serves both as the play grade that blocks a channel change and as the code handed to the warning
// message, which OnClickedLogin also sends.
constexpr unsigned int kGradeRestricted = 0x10000;
// The tutorial input number for closing the menu; CMainMenuGroup asks for the same 2 before it
// closes the menu on an outside press.
constexpr unsigned int kCloseMenuInput = 2;

// One row ties a component name in the frame to its caption key and its click handler.
struct SMenuButton {
    const char* name;
    const char* caption;
    void (CMainMenuGui::*handler)(gui::CComponent*);
};
// Create fails if the frame lacks a button for any row, and that includes btnPartySearch and
// btnMascot, whose handlers are empty. A new row therefore needs a matching CButton in
// MainMenu.frm.
const SMenuButton kButtons[] = {
    {"btnHelp", "DST_MAINMENU_HELP", &CMainMenuGui::OnClickedHelp},
    {"btnSystem", "DST_MAINMENU_OPTION", &CMainMenuGui::OnClickedSystem},
    {"btnInven", "DST_MAINMENU_INVEN", &CMainMenuGui::OnClickedInven},
    {"btnQuest", "DST_MAINMENU_QUEST", &CMainMenuGui::OnClickedQuest},
    {"btnSkill", "DST_MAINMENU_SKILL", &CMainMenuGui::OnClickedSkill},
    {"btnStatus", "DST_MAINMENU_STATUS", &CMainMenuGui::OnClickedStatus},
    {"btnCommunity", "DST_MAINMENU_COMMUNITY", &CMainMenuGui::OnClickedCommunity},
    {"btnPartySearch", "DST_MAINMENU_PARTYMATCHINGLIST", &CMainMenuGui::OnClickedPartySearch},
    {"btnRankBoard", "DST_MAINMENU_RANKBOARD", &CMainMenuGui::OnClickedRankBoard},
    {"btnMascot", "DST_MASCOT", &CMainMenuGui::OnClickedMascot},
    {"btnFriendList", "DST_MAINMENU_FRIENDLIST", &CMainMenuGui::OnClickedFriendList},
    {"btnChannelChange", "DST_MAINMENU_CHANNEL_CHANGE", &CMainMenuGui::OnClickedChannelChange},
    {"btnLogin", "DST_MAINMENU_END_SESSION", &CMainMenuGui::OnClickedLogin},
    {"btnExit", "DST_MAINMENU_END_GAME", &CMainMenuGui::OnClickedExit},
};

CDialogManager* Dialogs()
{
    return CDialogManager::GetInstance();
}

// Answers false when there is no world concept object, so the login and exit commands then take
// their ordinary path.
bool InBattleDungeon()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts && concepts->IsActivePlayConcept(WORLD_PLAY_QWXJ);
}
} // namespace cmainmenu_detail

CMainMenuGui::CMainMenuGui(const char* name) : CQelPLGui(name) {}

CMainMenuGui::~CMainMenuGui() = default;

bool CMainMenuGui::Create()
{
    using namespace cmainmenu_detail;
    if (!CQelPLGui::Create("", "gui\\MainBtn.srf", "gui\\MainMenu.frm"))
        return false;
    // The components must exist before GetComponent can find the root or the buttons, and the root
    // is checked before anything is connected to it.
    gui::CGUIManager* root = CQelPLGuiManager::GetInstance()->GetGuiManager();
    CreateComponents(root);
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return false;
    for (const SMenuButton& b : kButtons) {
        auto* button = dynamic_cast<gui::CButton*>(GetComponent(b.name));
        if (!button)
            return false;
        // The slot is kept in m_slots so that Destroy can drop all the click connections at once.
        m_slots.push_back(button->SigClicked().Connect(this, b.handler));
        button->SetText(CDisplayStringManager::GetInstance()->GetString(b.caption));
    }
    m_slotCapture = root->SigCaptureMouseDown().Connect(this, &CMainMenuGui::OnCaptureMouseDown);
    // The menu starts hidden; SwitchDialog, called through the dialog manager, shows it.
    Show(false);
    m_pRoot->SetPriority(33000);
    return true;
}

void CMainMenuGui::Destroy()
{
    // The connections go before the components they were made on, so no click or press is
    // delivered while the buttons are being taken down.
    m_slots.clear();
    m_slotCapture = gui::CSlot();
    DestroyComponents();
    CQelPLGui::Destroy();
}

// The registered callback for opening and closing. Tutorial condition 2 is reported on opening
// only, and before the menu is shown; the result is 1 either way.
int CMainMenuGui::SwitchDialog(bool bOpen)
{
    if (bOpen)
        Logic_SendTutorialCondition(2, -1);
    Show(bOpen);
    return 1;
}

void CMainMenuGui::OnCaptureMouseDown(const CKey& key)
{
    RaiseOnUserPress(key.m_fX, key.m_fY, cmainmenu_detail::kMenu);
}

// Closes the menu only if the tutorial accepts input 2, so a command can succeed and still leave
// the menu open. The last argument is 0 here, whereas a window closed by Toggle gets 1.
void CMainMenuGui::CloseQuietly()
{
    if (Logic_CanMouseInput_in_Tutorial(cmainmenu_detail::kCloseMenuInput))
        if (CDialogManager* dialogs = cmainmenu_detail::Dialogs())
            dialogs->CloseDialog(cmainmenu_detail::kMenu, 0);
}

// The dialog's present state picks which tutorial input is asked for. For example, the status
// button passes 53, 14 and 15: with dialog 53 closed, input 14 must be allowed and the dialog
// opens; with it open, input 15 must be allowed and it closes. A refusal returns before
// CloseQuietly, so the menu stays as it was.
void CMainMenuGui::Toggle(int iDialog, unsigned int uiOpenInput, unsigned int uiCloseInput)
{
    CDialogManager* dialogs = cmainmenu_detail::Dialogs();
    if (!dialogs)
        return;
    if (dialogs->IsOpenDialog(iDialog)) {
        if (!Logic_CanMouseInput_in_Tutorial(uiCloseInput))
            return;
        dialogs->CloseDialog(iDialog, 1);
    } else {
        if (!Logic_CanMouseInput_in_Tutorial(uiOpenInput))
            return;
        dialogs->OpenDialog(iDialog, cmainmenu_detail::kNoHandle, 1);
    }
    CloseQuietly();
}

void CMainMenuGui::OnClickedStatus(gui::CComponent*)
{
    Toggle(53, 14, 15);
}

void CMainMenuGui::OnClickedInven(gui::CComponent*)
{
    // The bag has its own state and switch in the dialog manager, so Toggle is not used. Input 20
    // allows closing and 19 opening, and the menu stays open in both cases.
    CDialogManager* dialogs = cmainmenu_detail::Dialogs();
    if (!dialogs)
        return;
    if (dialogs->IsBagOpen()) {
        if (Logic_CanMouseInput_in_Tutorial(20))
            dialogs->SwitchBag(false);
    } else if (Logic_CanMouseInput_in_Tutorial(19)) {
        dialogs->SwitchBag(true);
    }
}

void CMainMenuGui::OnClickedSkill(gui::CComponent*)
{
    Toggle(54, 3, 4);
}

void CMainMenuGui::OnClickedQuest(gui::CComponent*)
{
    Toggle(74, 35, 36);
}

void CMainMenuGui::OnClickedFriendList(gui::CComponent*)
{
    Toggle(57, 47, 48);
}

void CMainMenuGui::OnClickedCommunity(gui::CComponent*)
{
    Toggle(56, 38, 39);
}

void CMainMenuGui::OnClickedRankBoard(gui::CComponent*)
{
    Toggle(78, 41, 42);
}

void CMainMenuGui::OnClickedHelp(gui::CComponent*)
{
    Toggle(60, 32, 33);
}

void CMainMenuGui::OnClickedSystem(gui::CComponent*)
{
    Toggle(59, 44, 45);
}

void CMainMenuGui::OnClickedChannelChange(gui::CComponent*)
{
    using namespace cmainmenu_detail;
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    // A blocked change only warns and returns, which leaves the menu open.
    if (concepts && concepts->IsActivePlayGrade(kGradeRestricted)) {
        Logic_WarnningWorldConceptActionMessage(kGradeRestricted);
        return;
    }
    if (CDialogManager* dialogs = Dialogs()) {
        dialogs->SwitchDialog(DIALOG_CHANNGEL_CHANGE);
        // Unlike CloseQuietly, this closes the menu without asking the tutorial.
        dialogs->CloseDialog(kMenu, 1);
    }
}

void CMainMenuGui::OnClickedLogin(gui::CComponent*)
{
    using namespace cmainmenu_detail;
    // Inside the battle dungeon the player gets a warning instead of the question, and the menu
    // stays open.
    if (InBattleDungeon()) {
        Logic_WarnningWorldConceptActionMessage(kGradeRestricted);
        return;
    }
    // This only raises the message; the session is not ended here.
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->AlarmMessage("DST_CHAR_SERVER_EXIT");
    CloseQuietly();
}

void CMainMenuGui::OnClickedExit(gui::CComponent*)
{
    using namespace cmainmenu_detail;
    CAlarmManager* alarms = CAlarmManager::GetInstance();
    // Leaving from the battle dungeon raises a different message, one that carries the current
    // stage, and returns without closing the menu.
    if (InBattleDungeon()) {
        CQelSLGlobal* global = CQelSLGlobal::GetInstance();
        CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
        // The stage falls back to 0 when the global object, the avatar or its dungeon record is
        // absent, so the message can still be formatted.
        const int stage = avatar && Avatar_QWXJ() ? Avatar_QWXJ()->GetStage() : 0;
        if (alarms)
            alarms->FormattedAlarmMessage("DST_QWXJ_LEAVE_QWXJ", 0, nullptr, stage);
        return;
    }
    if (alarms)
        alarms->AlarmMessage("DST_GAME_EXIT");
    CloseQuietly();
}
