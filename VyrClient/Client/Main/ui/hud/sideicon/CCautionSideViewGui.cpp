// Lines are children of the view's root, placed upward from the newest. After
// placing itself the view takes the side views' common place again.
#include "VyrClient/Client/Main/ui/hud/sideicon/CCautionSideViewGui.h"

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconGui.h"
#include "VyrClient/Client/Main/base/events/VyrNoticeEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrNoticeEventId.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/VyrTimedLines.h"

CCautionSideViewGui::CCautionSideViewGui(const char* name) : CSideViewBase(name) {}

CCautionSideViewGui::~CCautionSideViewGui() = default;

bool CCautionSideViewGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\CautionSideView.srf", "gui\\CautionSideView.frm"))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    m_pClose = dynamic_cast<gui::CButton*>(GetComponent("btnClose"));
    // Covers missing components and those of another type, as dynamic_cast gives null for both.
    if (!m_pRoot || !m_pTitle || !m_pClose)
        return false;
    m_pTitle->SetText(CDisplayStringManager::GetInstance()->GetString("DST_CAUTION_SIDEICON_TITLE"));
    m_slotClose = m_pClose->SigClicked().Connect(this, &CCautionSideViewGui::OnExitClicked);
    m_Background.Create(m_pRoot, "CautionSideView.srf", 250, 160);
    // Linked only after the components exist, since a notify adds lines under m_pRoot.
    LinkMsg(g_EventCautionSideNotify, nullptr, 0x8000);
    m_bLinked = true;
    guis->AddUpdateFunc(this);
    Show(false);
    return true;
}

void CCautionSideViewGui::Destroy()
{
    if (m_bLinked) {
        UnLinkMsg(g_EventCautionSideNotify);
        m_bLinked = false;
    }
    CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
    // The lines own boxes whose parent is the root, so they go before DestroyComponents takes the
    // root away.
    m_listUnit.clear();
    m_slotClose = gui::CSlot();
    m_Background.Destroy();
    DestroyComponents();
    m_pTitle = nullptr;
    m_pClose = nullptr;
    CQelPLGui::Destroy();
}

void CCautionSideViewGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventCautionSideNotify || !msg.pData)
        return;
    const auto* p = static_cast<const SVyrEventCautionSideNotify*>(msg.pData);
    if (!p->bActive)
        return;
    // The key becomes a std::string, which must not be built from a null pointer. A null text is
    // handled by the line itself.
    AddLine(p->pcKey ? p->pcKey : "", p->pwcText, p->fLifeTime);
    SendCount();
    // A new line's box starts at 0, 0, so the lines are laid out again around the icon's last
    // known rectangle.
    OnSideViewLocate(m_rtIcon);
    VistaLateralMovil(this);
}

void CCautionSideViewGui::AddLine(const std::string& key, const wchar_t* pwcText, float fLifeTime)
{
    // At ten lines the oldest, at the back, is dropped along with its box, so the new one makes
    // ten again.
    if (m_listUnit.size() >= kMaxLines)
        m_listUnit.pop_back();
    m_listUnit.push_front(std::make_unique<CCautionSideViewUnit>(m_pRoot, key, pwcText, fLifeTime));
}

void CCautionSideViewGui::SendCount()
{
    // The receiver gets the address of this local and must copy the number during the call, as the
    // caution icon does.
    int count = static_cast<int>(m_listUnit.size());
    if (CSideIconGui* column = CSideIconGui::s_pSideIconGui)
        column->OnSideIconSend(SIDEICON_CAUTION, &count);
}

void CCautionSideViewGui::Update(float fElapsed)
{
    if (m_listUnit.empty())
        return;
    // Every line ages once a frame; the expired go.
    const size_t before = m_listUnit.size();
    m_listUnit.remove_if([fElapsed](const auto& unit) { return !unit->Update(fElapsed); });
    // Layout and count are refreshed only when a line has expired, not on each frame.
    if (m_listUnit.size() == before)
        return;
    OnSideViewLocate(m_rtIcon);
    VistaLateralMovil(this);
    // When the last line goes this sends 0, which hides the icon.
    SendCount();
}

void CCautionSideViewGui::OnSideViewOpen(const void*)
{
    // Works as a toggle: a shown view closes, and a hidden one opens only if it has lines.
    Show(!IsShow() && !m_listUnit.empty());
}

// Only stores the icon's rectangle; the next OnSideViewLocate call made with m_rtIcon uses it.
void CCautionSideViewGui::OnSideViewReceive(void* pData)
{
    if (pData)
        m_rtIcon = *static_cast<const CRectangle*>(pData);
}

void CCautionSideViewGui::OnSideViewClose()
{
    Show(false);
}

void CCautionSideViewGui::OnSideViewLocate(const CRectangle& rtSideIcon)
{
    Vyr_LocateTimedLines(*this, m_listUnit, rtSideIcon);
}

void CCautionSideViewGui::OnExitClicked(gui::CComponent*)
{
    OnSideViewClose();
}
