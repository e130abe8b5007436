#include "VyrClient/Client/Main/ui/chat/CQuestBalloonGui.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CBalloon.h"
#include "gui/widgets/CPanel.h"

CQuestBalloonGui::CQuestBalloonGui(CQelSob* sob, const CPos& manager, const std::wstring& text, unsigned int textId,
                                   int timed)
    : CBalloonGui(sob, manager, 0x1002, kLifeTime, kRange), m_uiTextId(textId), m_bTimed(timed)
{
    m_pBalloon = CreateTextBalloon(229, "Quest", CRectangle(28, -5, 208, 15), 0xDCDCDC, &m_pName);
    m_pImage =
        new gui::CPanel(CRectangle(-20, -20, 28, 28), m_pBalloon, CQelPLGuiManager::GetInstance()->GetSurfaceManager(),
                        CQelPLGuiManager::GetInstance()->GetSurfaceManager()->GetSurface("Balloon.srf", "QuestImage"));
    SetMarkupText(m_pBalloon, text);
    m_posOffset = CPos(50, -20);
}

CQuestBalloonGui::~CQuestBalloonGui()
{
    delete m_pBalloon;
}

void CQuestBalloonGui::SetMessage(const std::wstring& text, int timed, unsigned int textId)
{
    m_bTimed = timed;
    m_uiTextId = textId;
    SetMarkupText(m_pBalloon, text);
    RestartFade();
}

void CQuestBalloonGui::FadeoutMessage()
{
    CBalloonGui::FadeoutMessage();
    m_bTimed = 1;
}

void CQuestBalloonGui::ApplyAlpha(unsigned char alpha)
{
    m_pBalloon->SetAlpha(alpha, 1);
}

void CQuestBalloonGui::Place(const CPos& at)
{
    m_pBalloon->SetOriginNow(at.x, at.y, 0);
}

void CQuestBalloonGui::Paint()
{
    m_pBalloon->Paint();
}

const gui::CComponent* CQuestBalloonGui::GetPainted() const
{
    return m_pBalloon;
}
