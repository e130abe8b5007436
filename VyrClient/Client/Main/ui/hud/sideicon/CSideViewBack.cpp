/*
 * Draws a three-part background behind a dialog by listening to the dialog root's signals. Create
 * loads the surfaces, gives a starting size and connects; from then on each move or resize copies
 * the root's whole screen rectangle and each paint renders it. Destroy must run while the root
 * still exists.
 */
#include "VyrClient/Client/Main/ui/hud/sideicon/CSideViewBack.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "gui/core/CComponent.h"
#include "gui/core/CSurfaceManager.h"

void CSideViewBack::Create(gui::CComponent* pRoot, const std::string& page, int width, int height)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    m_Back.SetType(CWindowby3::WT_VERTICAL);
    m_Back.SetSurface(0, surfaces->GetSurface(page, "srfDialogBackUp"));
    m_Back.SetSurface(1, surfaces->GetSurface(page, "srfDialogBackCenter"));
    m_Back.SetSurface(2, surfaces->GetSurface(page, "srfDialogBackDown"));
    // This size holds only until the root first moves or is resized.
    m_Back.SetSize(width, height);
    m_Back.SetPositionfromParent(0, 0);
    // Stored before connecting, since the handlers read it without a test.
    m_pRoot = pRoot;
    m_slotMove = pRoot->SigMove().Connect(this, &CSideViewBack::OnMove);
    m_slotResize = pRoot->SigResize().Connect(this, &CSideViewBack::OnResize);
    m_slotPaint = pRoot->SigPaint().Connect(this, &CSideViewBack::OnPaint);
}

void CSideViewBack::Destroy()
{
    m_slotMove = gui::CSlot();
    m_slotResize = gui::CSlot();
    m_slotPaint = gui::CSlot();
    m_pRoot = nullptr;
}

void CSideViewBack::OnMove(int, int)
{
    m_Back.SetRect(m_pRoot->GetScreenRect());
}

void CSideViewBack::OnResize(int, int)
{
    m_Back.SetRect(m_pRoot->GetScreenRect());
}

void CSideViewBack::OnPaint()
{
    m_Back.Render();
}
