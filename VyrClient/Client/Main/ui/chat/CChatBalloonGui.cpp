/*
 * Draws a chat line in a balloon over an object, tinted by party or race. The constructor builds
 * the balloon and its name box once; later lines reuse it through SetMessage. Alpha, placing and
 * painting are passed on to the balloon, which this class owns.
 */
#include "VyrClient/Client/Main/ui/chat/CChatBalloonGui.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSocialAttr.h"
#include "gui/widgets/CBalloon.h"
#include "gui/widgets/CStaticBox.h"

CChatBalloonGui::CChatBalloonGui(CQelSob* sob, const CPos& manager, const wchar_t* text, int type, int party)
    : CBalloonGui(sob, manager, type, kLifeTime, kRange)
{
    const auto* social = sob ? dynamic_cast<CQelSobSocialAttr*>(sob->GetSobAttr()) : nullptr;
    // An object without a social attribute gets the colour of race 0; the party colour wins over
    // the race.
    const unsigned int color = ColorOf(party, social ? social->m_byRace : 0);
    m_pBalloon = CreateTextBalloon(200, "Chat", CRectangle(12, -5, 192, 15), color, &m_pName);
    m_pBalloon->SetBalloonColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    m_pBalloon->SetText(text ? text : L"");
    m_posOffset = CPos(0, -20);
}

CChatBalloonGui::~CChatBalloonGui()
{
    delete m_pBalloon;
}

unsigned int CChatBalloonGui::ColorOf(int party, int race)
{
    // 105, 214, 240 packs to 0xF0D669, which the constructor takes apart again byte by byte.
    auto rgb = [](unsigned int r, unsigned int g, unsigned int b) { return r | (g << 8) | (b << 16); };
    if (party)
        return rgb(105, 214, 240);
    switch (race) {
    case 0: return rgb(200, 220, 255);
    case 1: return rgb(200, 255, 220);
    case 2: return rgb(255, 200, 220);
    default: return 0;
    }
}

void CChatBalloonGui::SetMessage(const wchar_t* text)
{
    m_pBalloon->SetText(text ? text : L"");
    RestartFade();
}

void CChatBalloonGui::ApplyAlpha(unsigned char alpha)
{
    m_pBalloon->SetAlpha(alpha, 1);
}

void CChatBalloonGui::Place(const CPos& at)
{
    m_pBalloon->SetOriginNow(at.x, at.y, 0);
}

void CChatBalloonGui::Paint()
{
    m_pBalloon->Paint();
}

const gui::CComponent* CChatBalloonGui::GetPainted() const
{
    return m_pBalloon;
}
