// The status window: it owns its four tabs, hands each message to the
// current one and keeps the avatar's applied title in step with the server.
#include "VyrClient/Client/Main/ui/status/CStatusWindowGui.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrStatusEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrStatusEventId.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/status/CStatusAvatarTab.h"
#include "VyrClient/Client/Main/ui/status/CStatusHonorTab.h"
#include "VyrClient/Client/Main/ui/status/CStatusStatsTab.h"
#include "VyrClient/Client/Main/ui/status/CStatusTechnicTab.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/COutputBox.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/CTabButton.h"

namespace cstatuswindowgui_detail {

// The two tutorial conditions are sent by SwitchDialog, 7 on opening and 10 on closing;
// kStatusCloseKind is the kind of mouse input OnClickedExit asks the tutorial about.
constexpr unsigned int kTutorialOpened = 7, kTutorialClosed = 10, kStatusCloseKind = 17;
// These two values are matched together in HandleEvents: the tabs are released when this world
// concept reports this state, and other pairs are ignored.
constexpr std::uint32_t kTutorialConcept = 0x10001, kTutorialEnded = 3;
// A lock on this dialog index greys the tabs just as a lock on the status dialog's own index does.
constexpr int kShopDialog = 18;

// Departure [battle-chart-follows-modifier-notice]: the window also hears the battle attribute modifier notice,
// which the design raises but links nowhere: an open chart would keep the figures the server has replaced.
RWS::CEventId* const kLinked[] = {
    &g_EventSobInfoUpdate,          &g_EventIconMoveClick,
    &g_EventPickedUpHide,           &g_EventEnableItemIcon,
    &g_EventTLNotifyLockUnlock,     &g_EventChangeWorldConceptState,
    &g_EventSobConvertClass,        &g_EventChangeClassAuthorityChangedNfy,
    &g_EventRBTotalScoreUpdate,     &g_EventCharRankPointResetNfy,
    &g_EventQuiboMixItemMakeExpNfy, &g_EventCharTitleSelectRes,
    &g_EventCharTitleUpdate,        &g_EventCharRefreshBattleAttributeModifier,
};

} // namespace cstatuswindowgui_detail

using namespace cstatuswindowgui_detail;

// Nothing is loaded here. The component pointers and tabs stay null until Create has run, so the
// methods that use them unchecked rely on a successful Create.
CStatusWindowGui::CStatusWindowGui(const char* name) : CQelPLGui(name) {}

// Defined here and not in the header because the tabs are held by unique_ptr to types the header
// merely declares; deleting them needs the full types included above.
CStatusWindowGui::~CStatusWindowGui() = default;

// Builds the window in dependent steps: components, signals, tabs, first fill, and last the update
// hook and the messages. A failing step returns 0 and leaves the earlier ones in place; m_bLinked
// and m_bBeforeCamera tell Destroy how far it got.
int CStatusWindowGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\StatusWnd.srf", "gui\\StatusWnd.frm"))
        return 0;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    m_pTabs = dynamic_cast<gui::CTabButton*>(GetComponent("tabStatus"));
    m_pClose = dynamic_cast<gui::CButton*>(GetComponent("btnClose"));
    m_pHelp = dynamic_cast<gui::CButton*>(GetComponent("btnHelp"));
    // Later methods use the title and the tab bar without a check, so a layout lacking one of
    // these parts ends creation here.
    if (!m_pRoot || !m_pTitle || !m_pTabs || !m_pClose || !m_pHelp)
        return 0;
    // The connections are kept in m_vecSlots so that Destroy can drop them together before the
    // objects they lead to go away.
    m_vecSlots.push_back(m_pHelp->SigClicked().Connect(this, &CStatusWindowGui::OnClickedHelp));
    m_vecSlots.push_back(m_pTabs->SigSelectChanged().Connect(this, &CStatusWindowGui::OnSelectedTab));
    m_vecSlots.push_back(m_pClose->SigClicked().Connect(this, &CStatusWindowGui::OnClickedExit));
    m_vecSlots.push_back(
        guis->GetGuiManager()->SigCaptureMouseDown().Connect(this, &CStatusWindowGui::OnAbsolulteClick));

    // The tabs are all made before one is filled, because SelectTab shows or hides all four roots
    // on each call.
    m_pAvatarTab = std::make_unique<CStatusAvatarTab>();
    m_pHonorTab = std::make_unique<CStatusHonorTab>();
    m_pTechnicTab = std::make_unique<CStatusTechnicTab>();
    m_pStatsTab = std::make_unique<CStatusStatsTab>();
    // The test stops at the first tab that fails, so the tabs after it exist but have not been
    // created.
    if (!m_pAvatarTab->Create(this) || !m_pHonorTab->Create(this) || !m_pTechnicTab->Create(this) ||
        !m_pStatsTab->Create(this))
        return 0;

    // Must follow the creation of the tabs: it ends in SelectTab(0), which dereferences every one
    // of them.
    SetBasicUISetting();
    Show(false);
    EnableSerialize(1);
    // From here the manager holds a pointer to this window; the flag set next makes Destroy take
    // it back.
    guis->AddUpdateBeforeFunc(this);
    m_bBeforeCamera = true;
    for (RWS::CEventId* id : kLinked)
        LinkMsg(*id, nullptr, 0x8000);
    // Heard after the equipment's own handlers have moved the item.
    LinkMsg(g_EventSobEquipChange, nullptr, 0x7000);
    // Set once every message is linked, so Destroy unlinks the full set or nothing.
    m_bLinked = true;
    return 1;
}

// Takes the window down from the outside in: first whatever can still call it (messages, signals,
// the update hook), then the tabs those calls would reach, then the components. Each flag is
// cleared after use, so a second call does not unlink or unhook again.
void CStatusWindowGui::Destroy()
{
    if (m_bLinked) {
        // Walks the same table as Create, so an event added to kLinked is unlinked without further
        // work. The equipment change is linked apart, with its own priority, and has to be
        // unlinked apart as well.
        for (RWS::CEventId* id : kLinked)
            UnLinkMsg(*id);
        UnLinkMsg(g_EventSobEquipChange);
        m_bLinked = false;
    }
    // Cleared before the tabs are reset: a tab or mouse signal arriving later would run a handler
    // on tabs that are gone.
    m_vecSlots.clear();
    // UpdateBeforeCamera dereferences the avatar tab, so the hook is removed before that tab is
    // deleted.
    if (m_bBeforeCamera) {
        if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
            guis->RemoveUpdateBeforeFuncWithoutRefCheck(this);
        m_bBeforeCamera = false;
    }
    m_pAvatarTab.reset();
    m_pHonorTab.reset();
    // The technic tab gives up its connections explicitly while it is still alive; the null check
    // covers a Create that stopped before the tabs were made.
    if (m_pTechnicTab)
        m_pTechnicTab->ReleaseConnections();
    m_pTechnicTab.reset();
    m_pStatsTab.reset();
    DestroyComponents();
    m_pTitle = nullptr;
    m_pTabs = nullptr;
    m_pClose = m_pHelp = nullptr;
    CQelPLGui::Destroy();
}

// Labels the window and adds the four tab buttons. Their order fixes the indices used by SelectTab
// and HandleEvents: 0 avatar, 1 honor, 2 technic, 3 stats. Each call appends four more buttons, so
// it belongs to creation and not to a refresh.
void CStatusWindowGui::SetBasicUISetting()
{
    m_pTitle->SetText(DisplayText("DST_STATUS_WINDOW_TITLE").c_str());
    for (const char* key : {"DST_STATUS_TAB_AVATAR", "DST_STATUS_TAB_FAMILY", "DST_STATUS_TECHNIC_TITLE"})
        m_pTabs->AddTab(DisplayText(key).c_str(), 1);
    m_pTabs->AddTab(L"Stats", 1);
    m_pTabs->SelectTab(0, 0);
    // Selecting the button and filling the tab are separate calls; this one shows the avatar tab's
    // root and loads its data.
    SelectTab(0);
}

// Shows one tab's root, hides the other three and refills the chosen one. Messages go to the
// current tab alone, so a tab may have missed changes while hidden, and this refill brings it up
// to date. An index outside 0 to 3, such as -1, changes no root but is still recorded, after which
// no tab receives messages.
void CStatusWindowGui::SelectTab(int index)
{
    const bool known = index >= 0 && index < kTabs;
    if (known) {
        m_pAvatarTab->GetRoot()->Show(index == 0);
        m_pHonorTab->GetRoot()->Show(index == 1);
        m_pTechnicTab->GetRoot()->Show(index == 2);
        m_pStatsTab->GetRoot()->Show(index == 3);
        // The honor section is never filled: it stays hidden on every tab.
        for (gui::CComponent* part : {m_pHonorTab->HonorExpand(), m_pHonorTab->HonorReduce(), m_pHonorTab->HonorHtml()})
            part->Show(false);
    }
    switch (index) {
    case 0:
        m_pAvatarTab->UpdateEquipData();
        m_pAvatarTab->UpdateStatData();
        m_pAvatarTab->RefreshBattleAttributeMark();
        break;
    case 1: m_pHonorTab->Refresh(); break;
    // No message started this refresh, so null is passed; HandleEvents calls the same method with
    // the notice's payload.
    case 2: m_pTechnicTab->Refresh(nullptr); break;
    case 3:
        m_pStatsTab->UpdateStatData();
        m_pStatsTab->ShowFirstLine();
        break;
    default: break;
    }
    m_iCurrentTab = index;
}

// Opening starts again at the avatar tab, whichever tab was current at closing, and so also
// reloads its figures. Both directions report to the tutorial, and the result is 1 in either case.
int CStatusWindowGui::SwitchDialog(bool open)
{
    if (open) {
        RaiseTop();
        Show(true);
        m_pTabs->SelectTab(0, 0);
        SelectTab(0);
        Logic_SendTutorialCondition(kTutorialOpened, -1);
    } else {
        // The info window is shared, so it is hidden only when this dialog was the one that asked
        // for it; a tooltip raised by another window stays.
        if (CInfoWndManager* info = CInfoWndManager::GetInstance(); info && info->GetRequestGui() == kDialogId)
            info->ShowInfoWindow(false, 0, 0, 0, nullptr, 255);
        Show(false);
        Logic_SendTutorialCondition(kTutorialClosed, -1);
    }
    return 1;
}

void CStatusWindowGui::OnSelectedTab(int newIndex, int)
{
    SelectTab(newIndex);
}

// The close button asks the tutorial first and does nothing if refused. It then goes through the
// dialog manager instead of calling SwitchDialog here, so the manager takes part in the change.
void CStatusWindowGui::OnClickedExit(gui::CComponent*)
{
    if (!Logic_CanMouseInput_in_Tutorial(kStatusCloseKind))
        return;
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->SwitchDialog(kDialogId);
}

void CStatusWindowGui::OnClickedHelp(gui::CComponent*)
{
    CVyrEventGenerator::OpenHelpContent(kDialogId);
}

// Hears mouse presses through the GUI manager's capture signal, not just those on this window, and
// raises the window when the press was meant for it. It must be shown, must be what its parent
// finds at the point, and must contain the point.
void CStatusWindowGui::OnAbsolulteClick(const CKey& key)
{
    if (!m_pRoot || !m_pRoot->GetParent() || !IsShow())
        return;
    const int x = static_cast<int>(key.m_fX), y = static_cast<int>(key.m_fY);
    // Where another window is what the parent finds at this point, the press belongs to that one
    // and must not bring this window forward.
    if (m_pRoot->GetParent()->GetChildComponentReverseAt(x, y) != m_pRoot)
        return;
    const CRectangle screen = m_pRoot->GetScreenRect();
    // Right and bottom edges are excluded: with left 100 and right 400, x from 100 to 399 counts
    // and 400 does not.
    if (x < screen.left || x >= screen.right || y < screen.top || y >= screen.bottom)
        return;
    RaiseLinked();
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->RaiseDialogbyUser(kDialogId);
}

// Passes the frame on only while the avatar tab is both current and on screen; the other tabs get
// no update from here.
void CStatusWindowGui::UpdateBeforeCamera(float elapsed)
{
    if (m_iCurrentTab == 0 && IsShow())
        m_pAvatarTab->UpdateBeforeCamera(elapsed);
}

void CStatusWindowGui::EnableTabs(bool enable)
{
    for (int i = 0; i < kTabs; ++i)
        m_pTabs->EnableTab(i, enable ? 1 : 0);
}

// Works in two stages: the current tab sees the message first, then the window handles what
// concerns it whichever tab is current. Payloads are read only after a null check in this second
// stage.
void CStatusWindowGui::HandleEvents(RWS::CMsg& msg)
{
    switch (m_iCurrentTab) {
    case 0: m_pAvatarTab->HandleEvents(msg); break;
    case 1: m_pHonorTab->HandleEvents(msg); break;
    case 2:
        // The technic tab has no general handler here; the one notice that concerns it triggers a
        // refresh with the payload.
        if (msg.Id == g_EventQuiboMixItemMakeExpNfy)
            m_pTechnicTab->Refresh(msg.pData);
        break;
    default: break;
    }

    if (msg.Id == g_EventTLNotifyLockUnlock && msg.pData) {
        const auto& lock = *static_cast<const SQelEventTLNotifyLockUnlock*>(msg.pData);
        // The tabs follow the lock inversely: bLock 0 enables all four, any other value disables
        // them. Other lock types and dialog indices are left alone.
        if (lock.byLockType == 0 && (lock.byIndex == kDialogId || lock.byIndex == kShopDialog))
            EnableTabs(lock.bLock == 0);
    } else if (msg.Id == g_EventChangeWorldConceptState && msg.pData) {
        const auto& state = *static_cast<const SQelEventChangeWorldConceptState*>(msg.pData);
        if (static_cast<std::uint32_t>(state.eWorldConcept) == kTutorialConcept && state.uiState == kTutorialEnded)
            EnableTabs(true);
    } else if (msg.Id == g_EventChangeClassAuthorityChangedNfy && msg.pData) {
        if (static_cast<const SQelEventChangeClassAuthorityChanged*>(msg.pData)->bAllowed != 0)
            CAlarmManager::GetInstance()->AlarmMessage("DST_CHAR_CAN_CHANGE_CLASS", 0);
    } else if (msg.Id == g_EventCharTitleSelectRes && msg.pData) {
        // The applied title follows the answer whether the window is open or not.
        const std::uint32_t title = static_cast<const SVyrEventCharTitleSelectRes*>(msg.pData)->uiTitle;
        CQelSLGlobal* global = CQelSLGlobal::GetInstance();
        _SAvatarInfo* info = global ? global->GetAvatarInfo() : nullptr;
        // Without avatar info the title is not stored, yet the text and the player's name below
        // are still updated, then with the title flag taken as false.
        if (info)
            info->uiCurrentCharTitle = title;
        m_pAvatarTab->SetCharTitleText();
        // The cast skips the world object when there is no avatar or it is not a player. The head
        // name's colour is set after the title because it is worked out from the player just
        // changed.
        if (auto* player = dynamic_cast<CQelSobPlayer*>(CQelSLGlobal::FindAvatar())) {
            player->SetCharTitle(info && info->byCharTitleFlag != 0, title);
            Logic_SetHeadNameColor(player);
        }
    } else if (msg.Id == g_EventCharTitleUpdate && msg.pData) {
        const auto& update = *static_cast<const SVyrEventCharTitleUpdate*>(msg.pData);
        // Goes to the avatar tab directly, so a gained or deleted title is taken in even while
        // another tab is current.
        m_pAvatarTab->UpdateCharTitle(update.uiTitle, update.bDelete);
    }
}
