// The text is measured in the manager's hidden box, which decides between the
// small and the large movie and the movie field for its number of lines.
#include "VyrClient/Client/Main/ui/framework/CSpectatorBalloonGui.h"

#include <algorithm>
#include <cstdio>

#include "VyrClient/Client/Main/ui/framework/BalloonLayer.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLBalloonManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "gui/widgets/CFlash.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/core/GuiUtility.h"
#include "presentation/core/QelPLApiHelpers.h"

// Builds the movie once from the measured text, then lets Update drive it through fade-in, show
// and fade-out. Each Update advances the clock and the opacity first, then projects the world
// point to the screen and moves the movie there. Its result tells the caller how things stand: 0
// for a placed balloon, 1 for one without a screen position, 2 for one that has ended.
CSpectatorBalloonGui::CSpectatorBalloonGui(RwV3d& vPos, const wchar_t* pText, float fShowTime, float fFadeTime,
                                           int iTypeFlags, unsigned char byType)
    : m_fShowTime(fShowTime), m_iTypeFlags(iTypeFlags), m_vPos(vPos), m_byType(byType), m_wstrText(pText ? pText : L""),
      m_fFadeTime(fFadeTime)
{
    int lines = 0;
    int width = 0;
    const std::wstring text =
        vyr_balloon::MeasureBalloonText(CQelPLBalloonManager::m_pTestText, m_wstrText, lines, width);
    m_wstrMovieText = text;

    // Small needs both a width of at most 72 and at most two lines. A text 60 wide on three lines
    // therefore gets the large movie.
    m_bLarge = !(width <= 72 && lines <= 2);
    char file[256];
    // The type counts from 0 and the file names from 1, so type 0 in the small size gives
    // textBalloon_01_R_s.swf.
    std::snprintf(file, sizeof file, m_bLarge ? "textBalloon_0%d_R.swf" : "textBalloon_0%d_R_s.swf", m_byType + 1);
    m_strMovieFile = file;
    CQelPLGuiManager* bridge = CQelPLGuiManager::GetInstance();
    m_pFlash =
        std::make_unique<gui::CFlash>(CRectangle(0, 0, 0, 0), nullptr, bridge->GetSurfaceManager(), file, 1, 1, 0);
    char field[64];
    // The line count is capped at the last field used for each size: six lines in the large movie
    // go to Text_Box04.text.
    std::snprintf(field, sizeof field, "Text_Box0%d.text", std::min(lines, m_bLarge ? 4 : 2));
    m_strTextField = field;
    m_pFlash->SetVariable(field, text.c_str());
    m_pFlash->PlayMovie(1);
}

CSpectatorBalloonGui::~CSpectatorBalloonGui() = default;

void CSpectatorBalloonGui::FadeoutMessage()
{
    // The clock counts the time within one state, so it restarts here or the fade-out would begin
    // partway through.
    m_fElapsed = 0.0f;
    m_iState = STATE_FADE_OUT;
}

int CSpectatorBalloonGui::Update(float fElapsed)
{
    m_fElapsed += fElapsed;
    // Runs before the position check, so a balloon out of view still ages and ends on time.
    FadeEffect();
    if (m_iState == STATE_END)
        return 2;
    if (!PositionUpdate())
        return 1;
    m_pFlash->Update(fElapsed);
    return 0;
}

void CSpectatorBalloonGui::Paint()
{
    m_pFlash->Paint();
}

void CSpectatorBalloonGui::FadeEffect()
{
    auto alpha = [this](float value) { m_pFlash->SetAlpha(static_cast<unsigned char>(value), 1); };
    switch (m_iState) {
    case STATE_FADE_IN:
        // A fade time of 0 fails this test at once, and the balloon is fully opaque from its first
        // update.
        if (m_fElapsed < m_fFadeTime) {
            alpha(gui::GetResultLineInterpolation(m_fElapsed, m_fFadeTime, 0.0f, 255.0f));
        } else {
            alpha(255.0f);
            m_fElapsed = 0.0f;
            m_iState = STATE_SHOW;
        }
        break;
    case STATE_SHOW:
        if (m_fElapsed > m_fShowTime) {
            m_fElapsed = 0.0f;
            m_iState = STATE_FADE_OUT;
        }
        break;
    case STATE_FADE_OUT:
        // The ramp runs on the fade-in's time while the fade-out always lasts half a second.
        if (m_fElapsed < kFadeOutTime) {
            alpha(gui::GetResultLineInterpolation(m_fElapsed, m_fFadeTime, 255.0f, 0.0f));
        } else {
            alpha(0.0f);
            m_fElapsed = 0.0f;
            m_iState = STATE_END;
        }
        break;
    default: break;
    }
}

int CSpectatorBalloonGui::PositionUpdate()
{
    const CRectangle root = CQelPLGuiManager::GetInstance()->GetGuiManager()->GetClientRect();
    const RwV2d at = API_PL_Calc3DPosTo2D(&m_vPos, root.GetWidth(), root.GetHeight(), 0);
    // Exactly 0, 0 is taken to mean that the point has no place on the screen, and the movie stays
    // where it was.
    if (at.x == 0.0f && at.y == 0.0f)
        return 0;
    const CRectangle movie = m_pFlash->GetClientRect();
    // The movie is centred on the point: at 400, 300 a movie of 120 by 80 gets its corner at 340,
    // 260.
    m_pFlash->SetPosition(static_cast<int>(at.x) - movie.GetWidth() / 2,
                          static_cast<int>(at.y) - movie.GetHeight() / 2);
    return 1;
}
