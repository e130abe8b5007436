/*
 * Builds the caption window from a form, a three-part frame and a title label made in code, and
 * keeps it hidden until the side icon column opens it. The frame is drawn by the paint handler and
 * holds its own screen rectangle, so that rectangle must be set again whenever the window moves.
 * Opening and closing only change visibility, and locating the view needs the icon's rectangle.
 */
#include "VyrClient/Client/Main/ui/cash/CQMXSideViewGui.h"

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CStaticBox.h"

CQMXSideViewGui::CQMXSideViewGui(const char* name) : CSideViewBase(name) {}

CQMXSideViewGui::~CQMXSideViewGui() = default;

bool CQMXSideViewGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\QMXSideView.srf", "gui\\QMXSideView.frm"))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return false;
    gui::CSurfaceManager* surfaces = guis->GetSurfaceManager();
    m_BackFrame.SetType(CWindowby3::WT_VERTICAL);
    // Parts 0, 1 and 2 are the top, middle and bottom of the vertical frame.
    m_BackFrame.SetSurface(0, surfaces->GetSurface("QMXSideView.srf", "srfDialogBackUp"));
    m_BackFrame.SetSurface(1, surfaces->GetSurface("QMXSideView.srf", "srfDialogBackCenter"));
    m_BackFrame.SetSurface(2, surfaces->GetSurface("QMXSideView.srf", "srfDialogBackDown"));
    m_slotPaint = m_pRoot->SigPaint().Connect(this, &CQMXSideViewGui::OnPaint);
    m_slotMove = m_pRoot->SigMove().Connect(this, &CQMXSideViewGui::OnMove);
    m_slotResize = m_pRoot->SigMove().Connect(this, &CQMXSideViewGui::OnResize);
    m_pTitle = new gui::CStaticBox(CRectangle(0, 17, 200, 31), m_pRoot, surfaces, 8, 0);
    m_pTitle->CreateFontStd(const_cast<char*>("Default"), 90, 0);
    m_pTitle->SetTextColor(0xFEFEFE, 0);
    m_pTitle->SetText(DisplayText("DST_QMX_TITLE").c_str());
    Show(false);
    // The height is set first, because the frame copies the window's rectangle as it stands at
    // that moment.
    m_pRoot->SetHeight(kHeight);
    m_BackFrame.SetRect(m_pRoot->GetScreenRect());
    return true;
}

void CQMXSideViewGui::Destroy()
{
    m_slotPaint = gui::CSlot();
    m_slotMove = gui::CSlot();
    m_slotResize = gui::CSlot();
    DestroyComponents();
    m_pTitle = nullptr;
    CQelPLGui::Destroy();
}

void CQMXSideViewGui::OnPaint()
{
    m_BackFrame.Render();
}

void CQMXSideViewGui::OnMove(int, int)
{
    m_BackFrame.SetRect(m_pRoot->GetScreenRect());
}

void CQMXSideViewGui::OnResize(int, int)
{
    m_BackFrame.SetRect(m_pRoot->GetScreenRect());
}

void CQMXSideViewGui::OnSideViewOpen(const void*)
{
    Show(true);
}

void CQMXSideViewGui::OnSideViewClose()
{
    Show(false);
}

// Right-aligned with the icon, its bottom on the icon's top.
void CQMXSideViewGui::OnSideViewLocate(const CRectangle& rtSideIcon)
{
    // For an icon at left 900, 40 wide, with its top at 700, a view 200 wide and 60 high goes to
    // 740, 640.
    SetPosition(rtSideIcon.left + rtSideIcon.GetWidth() - GetWidth(), rtSideIcon.top - GetHeight());
}
