#include "VyrClient/Client/Main/ui/chat/CPrivateShopBalloonGui.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"

CPrivateShopBalloonGui::CPrivateShopBalloonGui(CQelSob* sob, const CPos& manager, int ready, const wchar_t* text)
    : CBalloonGui(sob, manager, 0x2001, 0.0f, kRange)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    m_Frame.SetType(CWindowby3::WT_HORIZONTAL);
    m_Frame.SetPosition(0, 0);
    m_pPanel = new gui::CPanel(CRectangle(0, 0, 226, 24), nullptr, surfaces);
    m_pPanel->Enable(false);
    m_pText =
        new gui::CStaticBox(CRectangle(23, 5, 217, 19), m_pPanel, surfaces, gui::CStaticBox::TEXT_STYLE_CENTER, 1);
    char font[] = "Default";
    m_pText->CreateFontStd(font, 90, 0);
    m_pText->Enable(false);
    m_slotMove = m_pPanel->SigMove().Connect(this, &CPrivateShopBalloonGui::OnMovePanel);
    m_slotPaint = m_pPanel->SigPaint().Connect(this, &CPrivateShopBalloonGui::OnPaintPanel);
    SetContent(text, ready);
}

CPrivateShopBalloonGui::~CPrivateShopBalloonGui()
{
    m_slotMove = gui::CSlot();
    m_slotPaint = gui::CSlot();
    delete m_pPanel;
}

void CPrivateShopBalloonGui::SetContent(const wchar_t* text, int ready)
{
    m_pText->SetTextColor(0xFFFFFF, 0);
    m_pText->SetBkColor(ready ? 0x918F10 : 0x5C28B4, 0);
    m_pText->SetText(text ? text : L"");
    SetBackground(ready);
    // The plate is centred on the head point: 194 is the label's own width.
    const int width = m_pText->GetWidth();
    m_posOffset = CPos(-113 - (width - 194) / 2, -44);
    const CRectangle at = m_pPanel->GetPosition();
    m_pPanel->SetPosition(CRectangle(at.left, at.top, at.left + width + 32, at.top + 24));
    m_Frame.SetRect(m_pPanel->GetScreenRect());
}

void CPrivateShopBalloonGui::SetBackground(int ready)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    const char* left = ready ? "srfPrivateShopReadyLeft" : "srfPrivateShopSaleLeft";
    const char* center = ready ? "srfPrivateShopReadyCenter" : "srfPrivateShopSaleCenter";
    const char* right = ready ? "srfPrivateShopReadyRight" : "srfPrivateShopSaleRight";
    m_Frame.SetSurface(0, surfaces->GetSurface("Balloon.srf", left));
    m_Frame.SetSurface(1, surfaces->GetSurface("Balloon.srf", center));
    m_Frame.SetSurface(2, surfaces->GetSurface("Balloon.srf", right));
}

void CPrivateShopBalloonGui::SetMessage(const wchar_t* text, int ready)
{
    SetContent(text, ready);
    RestartFade();
}

void CPrivateShopBalloonGui::OnMovePanel(int, int)
{
    m_Frame.SetRect(m_pPanel->GetScreenRect());
}

void CPrivateShopBalloonGui::OnPaintPanel()
{
    m_Frame.Render();
}

void CPrivateShopBalloonGui::ApplyAlpha(unsigned char alpha)
{
    m_Frame.SetAlpha(alpha);
    m_pPanel->SetAlpha(alpha, 1);
    m_pText->SetAlpha(alpha, 1);
}

void CPrivateShopBalloonGui::Place(const CPos& at)
{
    m_pPanel->SetPosition(at.x, at.y);
}

void CPrivateShopBalloonGui::Paint()
{
    m_pPanel->Paint();
}

const gui::CComponent* CPrivateShopBalloonGui::GetPainted() const
{
    return m_pPanel;
}
