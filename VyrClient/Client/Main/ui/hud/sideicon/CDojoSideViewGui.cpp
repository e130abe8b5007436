/*
 * Turns dojo state messages into one line of text, shown in a side view and repeated in the system
 * chat. HandleEvents unpacks the message and SetMessage decides whether it concerns this player,
 * builds the text, and then shows the icon and asks the column to open the view. The view's height
 * is worked out there, before opening, because OnSideViewLocate places both the window and the
 * separately drawn background from it. Create links the message and the signals, and Destroy
 * undoes this before the components go.
 */
#include "VyrClient/Client/Main/ui/hud/sideicon/CDojoSideViewGui.h"

#include <ctime>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconBase.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "VyrClient/Client/Main/base/text/VyrTimeText.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "gui/core/CSurfaceManager.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/text/VyrTextFormat.h"

namespace cdojosideview_detail {
constexpr const char* kPage = "DojoSideIcon.srf";
// Twelve hours: a normal stage further away, or already past, is not told.
constexpr std::uint64_t kAnnounceAhead = 43200;

// Indexed directly by the dojo state, so the order must match states 1 to 7. Entry 0 is null
// because SetMessage builds the text of state 0 from a time instead.
const char* const kStateText[] = {
    nullptr,
    "DST_DOJO_SCRAMBLE_STATE_RECEIVE",
    "DST_DOJO_SCRAMBLE_STATE_REJECT_END",
    "DST_DOJO_SCRAMBLE_STATE_STANDBY",
    "DST_DOJO_SCRAMBLE_STATE_INITIAL",
    "DST_DOJO_SCRAMBLE_STATE_READY",
    "DST_DOJO_SCRAMBLE_STATE_START",
    "DST_DOJO_SCRAMBLE_STATE_END",
};

// Gives an empty surface when there is no surface manager.
gui::CSurface PageSurface(const char* name)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    return surfaces ? surfaces->GetSurface(kPage, name) : gui::CSurface();
}

// Null means that the manager or the string is missing; SetMessage then keeps the old text.
const wchar_t* Find(const char* key)
{
    CDisplayStringManager* strings = CDisplayStringManager::GetInstance();
    return strings ? strings->FindString(key) : nullptr;
}

// The avatar's scramble is about this dojo.
bool AvatarScramblesFor(std::uint32_t dojo)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    // The dojo record is asked for only once an avatar exists. Without global, avatar or record
    // the answer is false, which hides the icon for states 1 to 6.
    CQelDojo* record = avatar ? Avatar_Dojo() : nullptr;
    return record && record->GetScramble()->uiScrambleDojo == dojo;
}
} // namespace cdojosideview_detail

CDojoSideViewGui::CDojoSideViewGui(const char* name) : CSideViewBase(name) {}

CDojoSideViewGui::~CDojoSideViewGui() = default;

bool CDojoSideViewGui::Create()
{
    using namespace cdojosideview_detail;
    if (!CQelPLGui::Create("gui\\Dogi.rsr", "gui\\DojoSideIcon.srf", "gui\\DojoSideView.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pExit = dynamic_cast<gui::CButton*>(GetComponent("btnExit"));
    m_pMessage = dynamic_cast<gui::CStaticBox*>(GetComponent("stbMessage"));
    if (!m_pRoot || !m_pExit || !m_pMessage)
        return false;
    m_Background.SetType(1);
    m_Background.SetSurface(0, PageSurface("srfBackgroundTop"));
    m_Background.SetSurface(1, PageSurface("srfBackgroundCenter"));
    m_Background.SetSurface(2, PageSurface("srfBackgroundBottom"));
    m_slotExit = m_pExit->SigClicked().Connect(this, &CDojoSideViewGui::OnExitClicked);
    m_slotPaint = m_pRoot->SigPaint().Connect(this, &CDojoSideViewGui::OnPaint);
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
    LinkMsg(g_EventDojoStateNotify, nullptr, 0x8000);
    // Remembers that the link was made, so Destroy unlinks it once and skips it if Create stopped
    // earlier.
    m_bLinked = true;
    Show(false);
    return true;
}

void CDojoSideViewGui::Destroy()
{
    // Taken off the update list first, so the manager no longer calls a view that is being torn
    // down.
    CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
    if (m_bLinked) {
        UnLinkMsg(g_EventDojoStateNotify);
        m_bLinked = false;
    }
    m_slotExit = gui::CSlot();
    m_slotPaint = gui::CSlot();
    DestroyComponents();
    m_pExit = nullptr;
    m_pMessage = nullptr;
    CQelPLGui::Destroy();
}

void CDojoSideViewGui::HandleEvents(RWS::CMsg& msg)
{
    // The cast below is right only for this message id, so both the id and the payload are checked
    // first.
    if (msg.Id != g_EventDojoStateNotify || !msg.pData)
        return;
    const auto* p = static_cast<const SQelEventDojoMessageNotify*>(msg.pData);
    SetMessage(p->uiDojoTableIndex, p->byDojoState, p->ui64time);
}

void CDojoSideViewGui::SetMessage(std::uint32_t uiDojoTableIndex, std::uint8_t byDojoState, std::uint64_t ui64time)
{
    using namespace cdojosideview_detail;
    CSideIconGui* column = CSideIconGui::s_pSideIconGui;
    CSideIconBase* icon = column ? column->GetSideIcon(SIDEICON_DOJO) : nullptr;
    // The view is opened through its icon, so without one the message is dropped, chat line
    // included.
    if (!icon)
        return;
    // A display string that cannot be found leaves the box as it was and tells the chat nothing.
    std::wstring line;
    bool found = false;
    if (byDojoState >= 1 && byDojoState <= 7) {
        // State 7 is told to every player; states 1 to 6 only to one whose own scramble names this
        // dojo. For others the icon is hidden and the last text stays in the box.
        if (byDojoState != 7 && !AvatarScramblesFor(uiDojoTableIndex)) {
            icon->Show(false);
            return;
        }
        if (const wchar_t* text = Find(kStateText[byDojoState])) {
            line = text;
            found = true;
        }
    } else if (byDojoState == 0) {
        CQelSLGlobal* global = CQelSLGlobal::GetInstance();
        // Added to the local clock to get the server's time; with no global object the local clock
        // is used as it is.
        const std::int64_t offset = global ? global->GetServerTimeOffset() : 0;
        // Unsigned: a time already past counts as too far ahead.
        const std::uint64_t ahead =
            ui64time - static_cast<std::uint64_t>(static_cast<std::int64_t>(std::time(nullptr)) + offset);
        // With the server's clock at 1000000, a time of 1043200 is 43200 ahead and still told,
        // while 1043201 is not. A time of 999999 wraps round to 2^64 - 1 and is refused by the
        // same test.
        if (ahead > kAnnounceAhead) {
            icon->Show(false);
            return;
        }
        sDetailTime when;
        Logic_timeToDetailTime(static_cast<std::int64_t>(ui64time), when);
        // On the full hour the minutes are left out: 20:00 takes the NORMAL2 format with the hour
        // alone, 20:30 the NORMAL format with hour and minute.
        const bool minutes = when.byMinute != 0;
        if (const wchar_t* format =
                Find(minutes ? "DST_DOJO_SCRAMBLE_STATE_NORMAL" : "DST_DOJO_SCRAMBLE_STATE_NORMAL2")) {
            const SVyrFormatArg args[] = {SVyrFormatArg(static_cast<int>(when.byHour)),
                                          SVyrFormatArg(static_cast<int>(when.byMinute))};
            // The array holds both values, but the span passes on only as many as the chosen
            // format was picked for.
            VyrFormatText(format, std::span<const SVyrFormatArg>(args, minutes ? 2 : 1), line, SVyrFormatOptions{});
            found = true;
        }
    } else {
        // Reached for states above 7, which have no entry in kStateText.
        RWS_ASSERT(false, "Invalid dojo state : " << static_cast<int>(byDojoState));
        icon->Show(false);
        return;
    }
    if (found) {
        m_pMessage->SetText(line.c_str());
        // The chat line is read back from the box, so the two carry the same text.
        CAlarmManager::GetInstance()->AlarmMessage(m_pMessage->GetText().c_str(), CAlarmManager::OUTPUT_SYSTEM_CHAT, "",
                                                   0, 0, 0.0f, nullptr, nullptr);
    }
    // Must be set before the view opens, since OnSideViewLocate takes its height from here: a box
    // ending at 90 gives a view 120 high. It runs even when no string was found, and the view then
    // opens with its former text.
    m_iHeight = m_pMessage->GetPosition().bottom + 30;
    icon->Show(true);
    column->OpenSideView(icon, SIDEVIEW_DOJO, nullptr);
}

void CDojoSideViewGui::OnExitClicked(gui::CComponent*)
{
    // Only the view is hidden; the icon stays, and a click on it brings back the last message.
    Show(false);
}

void CDojoSideViewGui::OnPaint()
{
    m_Background.Render();
}

void CDojoSideViewGui::OnSideViewOpen(const void*)
{
    Show(true);
}

void CDojoSideViewGui::OnSideViewClose()
{
    Show(false);
}

void CDojoSideViewGui::OnSideViewLocate(const CRectangle& rtSideIcon)
{
    const int w = m_Background.GetWidth(), h = m_iHeight;
    // Right edges are aligned and the view stands on the icon: an icon at left 700, 40 wide, top
    // 500, with a view of 200 by 120, gives left 540 and top 380.
    const int left = rtSideIcon.left + rtSideIcon.GetWidth() - w, top = rtSideIcon.top - h;
    const CRectangle rect(left, top, left + w, top + h);
    SetPosition(rect);
    // The background is rendered on its own in OnPaint, so it needs the same rectangle or it would
    // stay behind when the view moves.
    m_Background.SetRect(rect);
}
