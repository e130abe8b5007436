// The window owns the frame, its tab and the page; the page keeps hearing the
// forwarded messages while the window is closed, so the list is current when
// it opens again. The first open activates the guild page.
#include "VyrClient/Client/Main/ui/community/CCommunityGui.h"

#include <string>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"
#include "core/RwsMsg.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/CTabButton.h"

namespace {

constexpr unsigned int kCommunityMessagePriority = 0x8000;
constexpr unsigned int kTutorialCloseKind = 40;

RWS::CEventId* const kCommunityMessages[] = {&g_EventNotifyGuild, &g_EventPostDialog, &g_EventIconPopupResult,
                                             &g_EventGameServerChangeOut};

} // namespace

CCommunityGui::CCommunityGui(const char* name) : CQelPLGui(name) {}

CCommunityGui::~CCommunityGui()
{
    if (m_bLinked)
        for (RWS::CEventId* id : kCommunityMessages)
            UnLinkMsg(*id);
}

CCommunityBase* CCommunityGui::Page(int iType)
{
    return iType == kPageGuild ? &m_Guild : nullptr;
}

int CCommunityGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\Community.srf", "gui\\Community.frm"))
        return 0;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pExit = dynamic_cast<gui::CButton*>(GetComponent("ExitButton"));
    m_pTabs = dynamic_cast<gui::CTabButton*>(GetComponent("TabButton"));
    m_pHelp = dynamic_cast<gui::CButton*>(GetComponent("btnHelp"));
    if (!m_pRoot || !m_pExit || !m_pTabs || !m_pHelp)
        return 0;
    m_pTitle = new gui::CStaticBox(CRectangle(30, 2, 175, 16), m_pRoot, guis->GetSurfaceManager(),
                                   gui::CStaticBox::TEXT_STYLE_LEFT, 0);
    m_pTitle->CreateFontStd(const_cast<char*>("Default"), 90, 0);
    m_pTitle->SetText(DisplayText("DST_COMMUNITY_NAME").c_str());
    m_pTitle->Enable(false);
    if (gui::CSurfaceManager* surfaces = guis->GetSurfaceManager()) {
        m_Back.SetType(CWindowby3::WT_VERTICAL);
        m_Back.SetSurface(0, surfaces->GetSurface("GameCommon.srf", "srfBackLineTop"));
        m_Back.SetSurface(1, surfaces->GetSurface("GameCommon.srf", "srfBackLineCenter"));
        m_Back.SetSurface(2, surfaces->GetSurface("GameCommon.srf", "srfBackLineBottom"));
        m_Back.SetSize(303, 414);
        m_Back.SetPositionfromParent(9, 50);
    }
    if (!m_Guild.Create(this))
        return 0;
    m_vecSlots.push_back(m_pExit->SigClicked().Connect(this, &CCommunityGui::OnClickedExit));
    m_vecSlots.push_back(m_pHelp->SigClicked().Connect(this, &CCommunityGui::OnClickedHelp));
    // Tab labels are 8-bit: the low byte of each character, at most 63.
    std::string label;
    for (wchar_t c : DisplayText("DST_TAB_GUILD")) {
        if (label.size() == 63)
            break;
        label.push_back(static_cast<char>(c & 0xFF));
    }
    m_pTabs->ClearTab();
    m_pTabs->AddTab(label.c_str(), 1);
    m_pTabs->SelectTab(0, 0);
    m_vecSlots.push_back(m_pTabs->SigSelectChanged().Connect(this, &CCommunityGui::OnTabChanged));
    m_vecSlots.push_back(m_pRoot->SigMouseDown().Connect(this, &CCommunityGui::OnMouseDown));
    m_vecSlots.push_back(m_pRoot->SigMouseUp().Connect(this, &CCommunityGui::OnMouseUp));
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CCommunityGui::OnMove));
    m_vecSlots.push_back(m_pRoot->SigMouseMove().Connect(this, &CCommunityGui::OnMouseMove));
    m_vecSlots.push_back(m_pRoot->SigMouseLeave().Connect(this, &CCommunityGui::OnMouseLeave));
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &CCommunityGui::OnPaint));
    m_vecSlots.push_back(
        guis->GetGuiManager()->SigCaptureMouseDown().Connect(this, &CCommunityGui::OnCaptureMouseDown));
    m_Guild.OnMove(100, 100);
    const CRectangle s = m_pRoot->GetScreenRect();
    m_Back.SetPositionbyParent(s.left, s.top);
    MoveLinkedPLGui(s.left - 100, s.top - 100);
    for (RWS::CEventId* id : kCommunityMessages)
        LinkMsg(*id, nullptr, kCommunityMessagePriority);
    m_bLinked = true;
    Show(false);
    return 1;
}

void CCommunityGui::Destroy()
{
    m_Guild.Destroy();
    if (m_bLinked)
        for (RWS::CEventId* id : kCommunityMessages)
            UnLinkMsg(*id);
    m_bLinked = false;
    m_vecSlots.clear();
    m_pTitle = nullptr;
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CCommunityGui::HandleEvents(RWS::CMsg& msg)
{
    for (RWS::CEventId* id : kCommunityMessages)
        if (msg.Id == id->GetRegisteredMsgs()) {
            m_Guild.HandleEvents(msg);
            return;
        }
}

int CCommunityGui::SwitchDialog(bool open)
{
    if (m_iPageType == kPageNone) {
        m_iPageType = kPageGuild;
        m_Guild.ActiveTab(true);
    }
    if (CCommunityBase* page = Page(m_iPageType))
        page->SwitchDialog(open);
    Show(open);
    return 1;
}

void CCommunityGui::ChangePage(int iType)
{
    if (m_iPageType != kPageNone)
        if (CCommunityBase* page = Page(m_iPageType))
            page->ActiveTab(false);
    m_iPageType = iType;
    if (CCommunityBase* page = Page(m_iPageType))
        page->ActiveTab(true);
}

void CCommunityGui::SetPageType(int iType)
{
    if (m_pTabs)
        m_pTabs->SelectTab(iType, 0);
    ChangePage(iType);
}

void CCommunityGui::OnTabChanged(int index, int)
{
    ChangePage(index);
}

void CCommunityGui::OnClickedExit(gui::CComponent*)
{
    if (!Logic_CanMouseInput_in_Tutorial(kTutorialCloseKind))
        return;
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId, 1);
}

void CCommunityGui::OnClickedHelp(gui::CComponent*)
{
    CVyrEventGenerator::OpenHelpContent(kDialogId);
}

void CCommunityGui::OnMouseDown(const CKey& key)
{
    if (CCommunityBase* page = Page(m_iPageType))
        page->OnMouseDown(key);
}

void CCommunityGui::OnMouseUp(const CKey&) {}

void CCommunityGui::OnMove(int oldX, int oldY)
{
    if (CCommunityBase* page = Page(m_iPageType))
        page->OnMove(oldX, oldY);
    else
        m_Guild.OnMove(oldX, oldY);
    const CRectangle s = m_pRoot->GetScreenRect();
    m_Back.SetPositionbyParent(s.left, s.top);
    const CRectangle at = m_pRoot->GetPosition();
    MoveLinkedPLGui(at.left - oldX, at.top - oldY);
}

void CCommunityGui::OnMouseMove(int flags, int x, int y)
{
    if (CCommunityBase* page = Page(m_iPageType))
        page->OnMouseMove(flags, x, y);
}

void CCommunityGui::OnMouseLeave(gui::CComponent* component)
{
    if (CCommunityBase* page = Page(m_iPageType))
        page->OnMouseLeave(component);
}

void CCommunityGui::OnPaint()
{
    m_Back.Render(false);
    if (m_iPageType == kPageGuild)
        m_Guild.OnPaint();
}

void CCommunityGui::OnCaptureMouseDown(const CKey& key)
{
    RaiseOnUserPress(key.m_fX, key.m_fY, kDialogId);
}
