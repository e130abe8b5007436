/*
 * Shows a hint's own title and text in a side view that can close itself after a given time.
 * OnSideViewOpen fills the widgets found by Create and, for an immediate hint, registers the view
 * for updates; Update then adds up the time shown. The timer, the close button and escape each
 * hide the view first and then report the hint as closed. OnSideViewClose alone just hides it and
 * stops the countdown.
 */
#include "VyrClient/Client/Main/ui/hud/hint/CStringHintSideViewGui.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/hud/hint/CStringHint.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"

namespace cstringhintsideview_detail {
// Height added to that of the text: a text 40 high gives a view 100 high.
constexpr int kFrame = 60;
} // namespace cstringhintsideview_detail

CStringHintSideViewGui::CStringHintSideViewGui(const char* name) : CSideViewBase(name) {}

CStringHintSideViewGui::~CStringHintSideViewGui() = default;

bool CStringHintSideViewGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\StringHintSideView.srf", "gui\\StringHintSideView.frm"))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    m_pText = dynamic_cast<gui::CStaticBox*>(GetComponent("stbText"));
    m_pClose = dynamic_cast<gui::CButton*>(GetComponent("btnClose"));
    if (!m_pRoot || !m_pTitle || !m_pText || !m_pClose)
        return false;
    m_Background.Create(m_pRoot, "StringHintSideView.srf", 200, 124);
    m_slotClose = m_pClose->SigClicked().Connect(this, &CStringHintSideViewGui::OnCloseButtonClicked);
    Show(false);
    return true;
}

void CStringHintSideViewGui::Destroy()
{
    // The view must leave the update list before its widgets go; the flag records whether it is on
    // that list.
    if (m_bUpdating)
        CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
    m_bUpdating = false;
    m_slotClose = gui::CSlot();
    m_Background.Destroy();
    DestroyComponents();
    m_pTitle = m_pText = nullptr;
    m_pClose = nullptr;
    CQelPLGui::Destroy();
}

void CStringHintSideViewGui::OnSideViewOpen(const void* pData)
{
    const auto* hint = static_cast<const CStringHint*>(pData);
    // A null hint leaves the current contents and visibility unchanged.
    if (!hint)
        return;
    m_pTitle->SetText(hint->GetTitle());
    m_pText->SetText(hint->GetBuffer());
    Show(true);
    m_fLifeTime = hint->GetLifeTime();
    // The countdown needs both the flag and a positive lifetime; an immediate hint with lifetime 0
    // starts none.
    if (hint->GetImmdiate() && m_fLifeTime > 0.0f) {
        m_bCounting = true;
        m_fShown = 0.0f;
        if (!m_bUpdating)
            CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
        m_bUpdating = true;
    }
}

void CStringHintSideViewGui::Update(float fElapsed)
{
    if (!m_bCounting)
        return;
    m_fShown += fElapsed;
    // The lifetime has to be exceeded, not just reached: with 2.0 and steps of 0.5, the fourth
    // step gives 2.0 and stays open, and the fifth closes it.
    if (m_fShown > m_fLifeTime) {
        // Closing first clears the timer. Were the event sent first, a next hint opened by it in
        // this view would lose its own countdown.
        OnSideViewClose();
        CVyrEventGenerator::HintSideViewClosed();
    }
}

void CStringHintSideViewGui::OnSideViewLocate(const CRectangle& rtSideIcon)
{
    const int text = m_pText->GetHeight();
    m_pRoot->SetHeight(text + cstringhintsideview_detail::kFrame);
    // Right edges line up, and the view's bottom meets the top of the icon.
    SetPosition(rtSideIcon.left + rtSideIcon.GetWidth() - GetWidth(),
                rtSideIcon.top - (text + cstringhintsideview_detail::kFrame));
}

void CStringHintSideViewGui::OnSideViewClose()
{
    Show(false);
    m_bCounting = false;
    m_fShown = 0.0f;
    if (m_bUpdating)
        CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
    m_bUpdating = false;
}

void CStringHintSideViewGui::OnPressESC()
{
    OnSideViewClose();
    CVyrEventGenerator::HintSideViewClosed();
}

void CStringHintSideViewGui::OnCloseButtonClicked(gui::CComponent*)
{
    OnPressESC();
}
