/*
 * Displays a headline and a detail line chosen by the state number that the side icon hands over.
 * OnSideViewOpen passes that number to SetState, which sets colour and texts and, for a running
 * season, works out the period from the global schedule. Both lines are made in Create, so
 * SetState must not run before it or after Destroy. Closing merely hides the view.
 */
#include "VyrClient/Client/Main/ui/hud/sideicon/CZRXSideViewGui.h"

#include <ctime>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"

namespace czrxsideview_detail {
constexpr int kHeight = 100;
// The room for the detail text counts an end mark, so Period keeps at most 63 characters.
constexpr std::size_t kDetail = 64;

gui::CStaticBox* Line(gui::CComponent* parent, int top)
{
    gui::CStaticBox* box = GuiTouchLabel(parent, 250, 14, 90, 0x04);
    // Both lines start 20 pixels from the left; only the height differs, 20 for the headline and
    // 50 for the detail.
    box->SetPosition(20, top);
    box->SetTextColor(0xFFFFFF, 0);
    return box;
}

std::tm Local(std::int64_t seconds)
{
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    // localtime_r fills the caller's own structure, so the two calls in Period can't overwrite
    // each other's result as they could with localtime's shared buffer.
    localtime_r(&t, &local);
    return local;
}

// The season's first and last day as month and day, in local time.
std::wstring Period(std::int64_t start, std::int64_t end)
{
    const std::tm from = Local(start), to = Local(end);
    const std::wstring month = DisplayText("DST_TIME_MONTH"), day = DisplayText("DST_TIME_DAY");
    // tm_mon counts from 0, so March is stored as 2 and printed as 3; tm_mday already counts from
    // 1.
    std::wstring text = DisplayText("DST_TERM") + L" : " + std::to_wstring(from.tm_mon + 1) + month + L" " +
                        std::to_wstring(from.tm_mday) + day + L" ~ " + std::to_wstring(to.tm_mon + 1) + month + L" " +
                        std::to_wstring(to.tm_mday) + day;
    // A longer text, for instance from long translated words, is cut off at the end.
    if (text.size() > kDetail - 1)
        text.resize(kDetail - 1);
    return text;
}
} // namespace czrxsideview_detail

CZRXSideViewGui::CZRXSideViewGui(const char* name) : CSideViewBase(name) {}

CZRXSideViewGui::~CZRXSideViewGui() = default;

bool CZRXSideViewGui::Create()
{
    using namespace czrxsideview_detail;
    if (!CQelPLGui::Create("", "gui\\ZRXSideView.srf", "gui\\ZRXSideView.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pClose = dynamic_cast<gui::CButton*>(GetComponent("btnClose"));
    if (!m_pRoot || !m_pClose)
        return false;
    // The backdrop takes the root's size as loaded from the form; OnSideViewLocate sets the root's
    // height later.
    m_Background.Create(m_pRoot, "ZRXSideView.srf", m_pRoot->GetWidth(), m_pRoot->GetHeight());
    m_pHeadline = Line(m_pRoot, 20);
    m_pDetail = Line(m_pRoot, 50);
    m_slotClose = m_pClose->SigClicked().Connect(this, &CZRXSideViewGui::OnExitClicked);
    Show(false);
    return true;
}

void CZRXSideViewGui::Destroy()
{
    // The click connection and the backdrop go before DestroyComponents removes the button and the
    // root they were made with.
    m_slotClose = gui::CSlot();
    m_Background.Destroy();
    DestroyComponents();
    m_pClose = nullptr;
    m_pHeadline = m_pDetail = nullptr;
    CQelPLGui::Destroy();
}

void CZRXSideViewGui::SetState(std::uint32_t state)
{
    using namespace czrxsideview_detail;
    switch (state) {
    case 0:
        m_pHeadline->SetTextColor(0xD2FF98, 0);
        m_pHeadline->SetText(DisplayText("DST_ZRX_NO_SEASON").c_str());
        // The detail is emptied, or a period shown earlier would stay under the new headline.
        m_pDetail->Clear();
        break;
    case 1: {
        m_pHeadline->SetTextColor(0xF3FF2B, 0);
        m_pHeadline->SetText(DisplayText("DST_ZRX_SEASON").c_str());
        CVyrGlobal* global = CVyrGlobal::GetInstance();
        // The schedule is copied, and without a global a default one stands in, so Period always
        // has two times to format.
        const SVyrZRXSchedule schedule = global ? global->m_sZRXSchedule : SVyrZRXSchedule{};
        m_pDetail->SetText(Period(schedule.tmStart, schedule.tmEnd).c_str());
        break;
    }
    case 2:
        m_pHeadline->SetTextColor(0x00FFC6, 0);
        m_pHeadline->SetText(DisplayText("DST_ZRX_COLLECT_COMPLETE").c_str());
        m_pDetail->SetText(DisplayText("DST_ZRX_REWARD_COMMENT").c_str());
        break;
    // An unknown state leaves both lines as they were.
    default: RWS_ASSERT(false, "CZRXSideViewGui::SetState, Wrong index : " << state); break;
    }
}

void CZRXSideViewGui::OnSideViewOpen(const void* pData)
{
    // Opened without data, the view keeps the texts of its last state.
    if (pData)
        SetState(*static_cast<const std::uint32_t*>(pData));
    Show(true);
}

void CZRXSideViewGui::OnSideViewClose()
{
    Show(false);
}

void CZRXSideViewGui::OnSideViewLocate(const CRectangle& rtSideIcon)
{
    using namespace czrxsideview_detail;
    m_pRoot->SetHeight(kHeight);
    // Lines up the right edges and puts the view directly above the icon. With an icon at left
    // 700, top 500, width 40 and a view 300 wide, the view goes to x = 440, y = 400.
    SetPosition(rtSideIcon.left + rtSideIcon.GetWidth() - GetWidth(), rtSideIcon.top - kHeight);
}

void CZRXSideViewGui::OnExitClicked(gui::CComponent*)
{
    OnSideViewClose();
}
