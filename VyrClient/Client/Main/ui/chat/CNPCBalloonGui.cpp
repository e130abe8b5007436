// The text is measured in the manager's one hidden box: 211 pixels wide in the
// balloon's font, which decides the movie and the field for its lines.
#include "VyrClient/Client/Main/ui/chat/CNPCBalloonGui.h"

#include <algorithm>
#include <cstdio>

#include "VyrClient/Client/Main/ui/framework/BalloonLayer.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/chat/CBalloonManager.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CStaticBox.h"

CNPCBalloonGui::CNPCBalloonGui(CQelSob* sob, const CPos& manager, const wchar_t* text, float lifeTime, int type,
                               unsigned char style, int timed)
    : CBalloonGui(sob, manager, type, lifeTime, kRange), m_wstrText(text ? text : L""), m_byStyle(style),
      m_bTimed(timed)
{
    ShowText();
    m_posOffset = CPos(22, -114);
}

CNPCBalloonGui::~CNPCBalloonGui() = default;

void CNPCBalloonGui::ShowText()
{
    int lines = 0;
    int width = 0;
    const std::wstring text = vyr_balloon::MeasureBalloonText(CBalloonManager::m_pTestText, m_wstrText, lines, width);
    const bool large = !(width <= 72 && lines <= 1);
    char file[256];
    std::snprintf(file, sizeof file, large ? "textBalloon_0%u_R.swf" : "textBalloon_0%u_R_s.swf",
                  static_cast<unsigned>(m_byStyle) + 1);
    if (!m_pFlash || large != m_bLarge) {
        m_pFlash = std::make_unique<gui::CFlash>(CRectangle(0, 0, 0, 0), nullptr,
                                                 CQelPLGuiManager::GetInstance()->GetSurfaceManager(), file, 1, 1, 0);
        m_pFlash->SetFrameCallback(0);
        m_strMovieFile = file;
    } else {
        m_pFlash->RestartMovie();
    }
    m_bLarge = large;
    char field[64];
    std::snprintf(field, sizeof field, "Text_Box0%d.text", large ? std::min(lines + 1, 4) : lines + 1);
    m_strTextField = field;
    m_pFlash->SetVariable(field, text.c_str());
    m_pFlash->PlayMovie(1);
}

void CNPCBalloonGui::SetMessage(const wchar_t* text, int timed)
{
    m_wstrText = text ? text : L"";
    ShowText();
    m_bTimed = timed;
    RestartFade();
}

void CNPCBalloonGui::FadeoutMessage()
{
    CBalloonGui::FadeoutMessage();
    m_bTimed = 1;
}

void CNPCBalloonGui::ApplyAlpha(unsigned char alpha)
{
    m_pFlash->SetAlpha(alpha, 1);
}

void CNPCBalloonGui::Place(const CPos& at)
{
    m_pFlash->SetPosition(at.x, at.y);
}

void CNPCBalloonGui::Advance(float elapsed)
{
    m_pFlash->Update(elapsed);
}

void CNPCBalloonGui::Paint()
{
    m_pFlash->Paint();
}

const gui::CComponent* CNPCBalloonGui::GetPainted() const
{
    return m_pFlash.get();
}
