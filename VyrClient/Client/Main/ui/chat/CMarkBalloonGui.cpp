#include "VyrClient/Client/Main/ui/chat/CMarkBalloonGui.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CBalloon.h"
#include "gui/widgets/CPanel.h"

CMarkBalloonGui::CMarkBalloonGui(CQelSob* sob, const CPos& manager, const std::wstring& text)
    : CBalloonGui(sob, manager, 0x1004, 0.0f, kRange)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    m_pBalloon = CreateTextBalloon(229, "NPCMark", CRectangle(28, -5, 208, 15), 0xB9FFFF, &m_pName);
    m_pImage = new gui::CPanel(CRectangle(-20, -20, 28, 28), m_pBalloon, surfaces,
                               surfaces->GetSurface("Balloon.srf", "NPCMarkImage"));
    SetMessage(text);
    m_posOffset = CPos(50, -20);
}

CMarkBalloonGui::~CMarkBalloonGui()
{
    delete m_pBalloon;
}

void CMarkBalloonGui::SetMessage(const std::wstring& text)
{
    SetMarkupText(m_pBalloon, text);
    RestartFade();
}

void CMarkBalloonGui::ApplyAlpha(unsigned char alpha)
{
    m_pBalloon->SetAlpha(alpha, 1);
}

void CMarkBalloonGui::Place(const CPos& at)
{
    m_pBalloon->SetOriginNow(at.x, at.y, 0);
}

void CMarkBalloonGui::Paint()
{
    m_pBalloon->Paint();
}

const gui::CComponent* CMarkBalloonGui::GetPainted() const
{
    return m_pBalloon;
}
