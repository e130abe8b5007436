// Hints pile up, newest last; a hint view's close takes the newest away and
// shows the next at once.
#include "VyrClient/Client/Main/ui/hud/hint/CHintSideIconGui.h"

#include <string>
#include <string_view>

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideViewBase.h"
#include "VyrClient/Client/Main/ui/hud/hint/CHelpHint.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrHelpEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLMailEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "shared/tables/TableContainer.h"

namespace chintsideicon_detail {
// The message type stored as a guide hint; any other type is stored as a help hint.
constexpr std::uint32_t kGuideKind = 1;
// Create links and Destroy unlinks from this one list, so a message added here is covered in both
// places.
RWS::CEventId* const kMessages[] = {&g_EventRegSideHintIcon, &g_EventHintViewClosed, &g_EventTumoNotify,
                                    &g_EventMailSystemNfy, &g_EventChangeClassAuthorityChangedNfy};
constexpr std::uint32_t kNewMail = 1;

// A notice of a skill to learn or upgrade leads to the skill window.
int TumoAction(const wchar_t* title)
{
    if (!title)
        return 0;
    const CDisplayStringManager* strings = CDisplayStringManager::GetInstance();
    // The whole title has to equal the localized string, so a title with anything added yields 0.
    // A key without a string is passed over.
    for (const char* key : {"DST_SKILL_NOTYFY_UPGRADE_TITLE", "DST_SKILL_NOTYFY_LEARN_MASTER_SKILL_TITLE",
                            "DST_SKILL_NOTYFY_LEARN_SELF_SKILL_TITLE"})
        if (const wchar_t* text = strings->FindString(key); text && std::wstring_view(title) == text)
            return 1;
    return 0;
}

void Notice(const wchar_t* title, const wchar_t* text, int action)
{
    // The touch layer shows it as a toast; without one the sound alone tells.
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        if (IVyrTouchTaker* touch = dialogs->GetTouchLayer())
            touch->ShowToast(title, text, action);
    Logic_PlayGUISound("System\\SYSTEM_WINDOW_ALART.wav");
}

// Takes display string keys, where Notice takes the finished text.
void NoticeOf(const char* title, const char* text, int action)
{
    const CDisplayStringManager* strings = CDisplayStringManager::GetInstance();
    Notice(strings->GetString(title), strings->GetString(text), action);
}

// Gives null when the container, the table or the record is missing, so callers need a single
// check.
void* RecordOf(CTableContainer::eTABLE table, std::uint32_t tblidx)
{
    CTableContainer* tables = API_GetTableContainer();
    CTable* records = tables ? tables->GetTable(table) : nullptr;
    return records ? records->FindData(tblidx) : nullptr;
}
} // namespace chintsideicon_detail

CHintSideIconGui::CHintSideIconGui(const char* name) : CSideIconBase(name) {}

CHintSideIconGui::~CHintSideIconGui() = default;

bool CHintSideIconGui::Create()
{
    m_pIcon = LoadIcon("", "gui\\HintSideIcon.srf", "gui\\HintSideIcon.frm");
    if (!m_pIcon)
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    m_slotClick = m_pIcon->SigClicked().Connect(this, &CHintSideIconGui::OnIconButtonClicked);
    m_ConditionCheck.Create();
    m_Pulse.Create(m_pIcon, m_pRoot, guis->GetSurfaceManager()->GetSurface("HintSideIcon.srf", "srfHintPulse"));
    // Linked after the icon and the pulse are set up, because the handler uses both without
    // checking them.
    for (RWS::CEventId* id : chintsideicon_detail::kMessages)
        LinkMsg(*id, nullptr, 0x8000);
    // Tells Destroy that there are links to undo; it stays false when Create fails at the icon.
    m_bLinked = true;
    Show(false);
    return true;
}

void CHintSideIconGui::Destroy()
{
    m_ConditionCheck.Destroy();
    m_vecHint.clear();
    if (m_bLinked) {
        for (RWS::CEventId* id : chintsideicon_detail::kMessages)
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    // Updates stop before the pulse and the icon they work on are torn down.
    CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
    m_bUpdating = false;
    m_slotClick = gui::CSlot();
    m_Pulse.Destroy();
    DestroyComponents();
    m_pIcon = nullptr;
    CQelPLGui::Destroy();
}

void CHintSideIconGui::Update(float fElapsed)
{
    m_Pulse.Update(fElapsed);
}

// The result doubles as the test for pending hints in HandleEvents and HideHint. It writes to the
// icon unchecked, so Create must have succeeded.
bool CHintSideIconGui::UpdateHint()
{
    if (m_vecHint.empty()) {
        m_pIcon->SetText(L"");
        return false;
    }
    m_pIcon->SetText(std::to_wstring(m_vecHint.size()).c_str());
    return true;
}

// The view-closed message is the one handled without data; the other four are ignored when their
// data pointer is null.
void CHintSideIconGui::HandleEvents(RWS::CMsg& msg)
{
    using namespace chintsideicon_detail;
    if (msg.Id == g_EventRegSideHintIcon && msg.pData) {
        const auto& hint = *static_cast<const SQelEventRegSideHintIcon*>(msg.pData);
        // Guide and help hints are both CHelpHint objects that differ in their type value, which
        // is what permits the cast in ShowHintView for either type. Adding at the back makes this
        // the newest hint.
        m_vecHint.push_back(std::make_unique<CHelpHint>(
            hint.uiType == kGuideKind ? CHint::HINT_GUIDE : CHint::HINT_HELP, hint.uiHintIndex));
        if (UpdateHint()) {
            // More hints can arrive while the pulse is running; the flag keeps the icon from being
            // registered for updates a second time.
            if (!m_bUpdating)
                CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
            m_bUpdating = true;
            m_Pulse.Start();
            Show(true);
        }
        // This type opens the help window at once as well, and its hint still stays pending on the
        // icon.
        if (hint.uiType == SIDE_HINT_HELP)
            CVyrEventGenerator::OpenHelpWindow(hint.uiHintIndex);
        Logic_PlayGUISound("System\\SYSTEM_WINDOW_ALART.wav");
    } else if (msg.Id == g_EventTumoNotify && msg.pData) {
        const auto& notice = *static_cast<const SQelEventTumoNotify*>(msg.pData);
        // The action number is worked out from the title, as the message brings title and text but
        // its kind is not read from it.
        Notice(notice.pwszTitle, notice.pwszText, TumoAction(notice.pwszTitle));
    } else if (msg.Id == g_EventMailSystemNfy && msg.pData) {
        if (static_cast<const SQelEventMailSystemNfy*>(msg.pData)->uiNotifyType == kNewMail)
            NoticeOf("DST_SIDEICON_HINT_NEWMAIL_TITLE", "DST_SIDEICON_HINT_NEWMAIL_TEXT", 0);
    } else if (msg.Id == g_EventChangeClassAuthorityChangedNfy && msg.pData) {
        // Passes action 1, the same number TumoAction gives for the skill titles; losing the
        // permission brings no notice.
        if (static_cast<const SQelEventChangeClassAuthorityChanged*>(msg.pData)->bAllowed)
            NoticeOf("DST_SIDEICON_HINT_CLASS_CHANGE_TITLE", "DST_SIDEICON_HINT_CLASS_CHANGE_TEXT", 1);
    } else if (msg.Id == g_EventHintViewClosed) {
        // With hints A, B and C pending, C is removed, B is shown and the icon then reads 2. With
        // A alone the list becomes empty and the icon is hidden. The check covers a close message
        // that arrives with nothing pending.
        if (!m_vecHint.empty())
            m_vecHint.pop_back();
        if (!m_vecHint.empty())
            ShowHintView();
        else
            HideHint();
        // ShowHintView does not touch the count, so it is refreshed here after the removal.
        UpdateHint();
    }
}

void CHintSideIconGui::OnIconButtonClicked(gui::CComponent*)
{
    // The icon works as a toggle: a tap while a hint view is open closes that view. This calls
    // OnSideViewClose without the view-closed event, so the hint is not removed and another tap
    // can show it again. Without a column the type counts as none, and ShowHintView then returns
    // without doing anything.
    CSideIconGui* column = CSideIconGui::s_pSideIconGui;
    const eSideViewType open = column ? column->GetCurrentViewType() : SIDEVIEW_NONE;
    if (open == SIDEVIEW_HELP_HINT || open == SIDEVIEW_GUIDE_HINT || open == SIDEVIEW_STRING_HINT) {
        if (CSideViewBase* view = column->GetCurrentView())
            view->OnSideViewClose();
        return;
    }
    ShowHintView();
}

void CHintSideIconGui::ShowHintView()
{
    using namespace chintsideicon_detail;
    CSideIconGui* column = CSideIconGui::s_pSideIconGui;
    if (m_vecHint.empty() || !column)
        return;
    // Borrowed from the list, which keeps ownership while the view is open.
    CHint* hint = m_vecHint.back().get();
    switch (hint->GetType()) {
    case CHint::HINT_HELP:
        // An index without a record opens no view, and the hint remains in the list.
        if (void* record = RecordOf(CTableContainer::TABLE_HELP, static_cast<CHelpHint*>(hint)->GetTableIndex()))
            column->OpenSideView(this, SIDEVIEW_HELP_HINT, record);
        break;
    case CHint::HINT_GUIDE:
        if (void* record = RecordOf(CTableContainer::TABLE_GUIDE_HINT, static_cast<CHelpHint*>(hint)->GetTableIndex()))
            column->OpenSideView(this, SIDEVIEW_GUIDE_HINT, record);
        break;
    // A string hint has no table record, so the hint object itself is handed to the view, which
    // reads title, text and lifetime from it.
    case CHint::HINT_STRING: column->OpenSideView(this, SIDEVIEW_STRING_HINT, hint); break;
    }
}

void CHintSideIconGui::HideHint()
{
    // While hints are pending this just refreshes the count; the pulse and the icon go once the
    // list is empty.
    if (UpdateHint())
        return;
    CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
    m_bUpdating = false;
    m_Pulse.Stop();
    Show(false);
}

void CHintSideIconGui::OnSideViewClosed()
{
    // Closing a view does not by itself remove a hint, so the icon stays for as long as the list
    // has entries.
    HideHint();
}
