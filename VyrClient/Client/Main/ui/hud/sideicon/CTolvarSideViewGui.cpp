// Lines are children of the view's root, placed upward from the newest. After
// placing itself the view takes the side views' common place again.
#include "VyrClient/Client/Main/ui/hud/sideicon/CTolvarSideViewGui.h"

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/VyrTimedLines.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"

namespace ctolvarsideview_detail {
constexpr int kNoticeTexts = 19;
// The two notice types the view understands: a text looked up by table index, or one carried in
// the notice.
constexpr std::uint8_t kTableText = 0, kGivenText = 2;
} // namespace ctolvarsideview_detail

CTolvarSideViewGui::CTolvarSideViewGui(const char* name) : CSideViewBase(name) {}

CTolvarSideViewGui::~CTolvarSideViewGui() = default;

bool CTolvarSideViewGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\TolvarSideView.srf", "gui\\TolvarSideView.frm"))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    m_pText = dynamic_cast<gui::CStaticBox*>(GetComponent("stbText"));
    m_pClose = dynamic_cast<gui::CButton*>(GetComponent("btnClose"));
    if (!m_pRoot || !m_pTitle || !m_pText || !m_pClose)
        return false;
    m_Background.Create(m_pRoot, "TolvarSideView.srf", 281, 500);
    m_pTitle->SetText(CDisplayStringManager::GetInstance()->GetString("DST_TOLVAR_SIDEICON_TITLE"));
    // Placed once from the root's width, 19 in from its right edge: a root 281 wide puts the
    // button at x 262.
    m_pClose->SetPosition(m_pRoot->GetWidth() - 19, 6);
    m_slotClose = m_pClose->SigClicked().Connect(this, &CTolvarSideViewGui::OnExitClicked);
    Show(false);
    guis->AddUpdateFunc(this);
    return true;
}

void CTolvarSideViewGui::Destroy()
{
    CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
    // The lines are children of the root, so they are released while it still exists.
    m_listUnit.clear();
    m_slotClose = gui::CSlot();
    m_Background.Destroy();
    DestroyComponents();
    m_pTitle = m_pText = nullptr;
    m_pClose = nullptr;
    CQelPLGui::Destroy();
}

// Adds one line for the notice, places the view again and shows it if hidden. A null payload or an
// unknown notice type changes nothing.
void CTolvarSideViewGui::OnSideViewOpen(const void* pData)
{
    using namespace ctolvarsideview_detail;
    const auto* notice = static_cast<const SVyrEventTolvarNoticeNfy*>(pData);
    if (!notice)
        return;
    std::wstring text;
    if (notice->byNoticeType == kGivenText) {
        // A notice without text still adds a line, an empty one.
        text = notice->pwcText ? notice->pwcText : L"";
    } else if (notice->byNoticeType == kTableText) {
        CTableContainer* tables = API_GetTableContainer();
        CTextAllTable* all = tables ? tables->GetTextAllTable() : nullptr;
        // If any table on the way is missing, the text stays empty and the line is added all the
        // same.
        if (CTextTable* notices = all ? all->GetTextTable(kNoticeTexts) : nullptr)
            text = notices->GetText(notice->uiTextTblidx);
    } else {
        return;
    }
    // Sounds only when no line is showing or waiting: three notices in quick succession give one
    // sound, not three.
    if (m_listUnit.empty())
        Logic_PlayGUISound("System\\SYSTEM_WINDOW_ALART.wav");
    // The oldest line sits at the back and goes before the new one is added, so the list never
    // grows past kMaxLines.
    if (m_listUnit.size() >= kMaxLines)
        m_listUnit.pop_back();
    m_listUnit.push_front(std::make_unique<CTolvarSideViewUnit>(m_pRoot, text.c_str()));
    // Uses the icon rectangle last received, as the notice carries no position.
    OnSideViewLocate(m_rtIcon);
    VistaLateralMovil(this);
    if (!IsShow())
        Show(true);
}

void CTolvarSideViewGui::Update(float fElapsed)
{
    // The update that drops the last line still places the view; the next one finds the list empty
    // and hides it.
    if (m_listUnit.empty()) {
        if (IsShow())
            OnSideViewClose();
        return;
    }
    const size_t before = m_listUnit.size();
    // A line's Update returns false when it is to be removed. Lines age even while the view is
    // hidden.
    m_listUnit.remove_if([fElapsed](const auto& unit) { return !unit->Update(fElapsed); });
    // Remaining lines have to close the gap, so the view is placed again only when the count has
    // changed.
    if (m_listUnit.size() != before) {
        OnSideViewLocate(m_rtIcon);
        VistaLateralMovil(this);
    }
}

void CTolvarSideViewGui::OnSideViewReceive(void* pData)
{
    // Copied, because the sender's rectangle may be a local; a null payload leaves the last
    // position in force.
    if (pData)
        m_rtIcon = *static_cast<const CRectangle*>(pData);
}

void CTolvarSideViewGui::OnSideViewClose()
{
    // The lines are kept: after the close button is pressed, the next notice shows the view again
    // with those that have not yet run out.
    Show(false);
}

void CTolvarSideViewGui::OnSideViewLocate(const CRectangle& rtSideIcon)
{
    Vyr_LocateTimedLines(*this, m_listUnit, rtSideIcon);
}

void CTolvarSideViewGui::OnExitClicked(gui::CComponent*)
{
    OnSideViewClose();
}
