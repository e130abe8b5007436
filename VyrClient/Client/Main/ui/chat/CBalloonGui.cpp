// The fade runs on the balloon's own clock: a hidden or far balloon keeps
// ageing, so it does not outlive its words once it comes back into view.
#include "VyrClient/Client/Main/ui/chat/CBalloonGui.h"

#include <string>

#include "VyrClient/Client/Main/ui/framework/CGuiFunctor.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/richtext/CHtmlDoc.h"
#include "gui/widgets/CBalloon.h"
#include "gui/widgets/CStaticBox.h"

// Runs the life of one balloon and builds the tailed text balloon that several kinds share. Update
// adds the frame time, lets FadeEffect step the state from fade-in to show, fade-out and end, and
// only then projects the object's position through PositionUpdate. The states share one clock,
// m_fElapsed, which goes back to zero at each change of state. Drawing, alpha and placement are
// left to the derived classes through Paint, ApplyAlpha and Place.
CBalloonGui::CBalloonGui(CQelSob* sob, const CPos& manager, int type, float lifeTime, float range)
    : m_pSob(sob), m_fLifeTime(lifeTime), m_eType(type), m_posManager(manager), m_fRange(range)
{}

// The clock restarts with the state, so the fade begins at full alpha even when the fade-in had
// not finished.
void CBalloonGui::FadeoutMessage()
{
    m_fElapsed = 0.0f;
    m_eState = BALLOON_STATE_FADE_OUT;
}

void CBalloonGui::RestartFade()
{
    m_fElapsed = 0.0f;
    m_eState = BALLOON_STATE_FADE_IN;
}

void CBalloonGui::FadeEffect()
{
    switch (m_eState) {
    case BALLOON_STATE_FADE_IN:
        if (m_fElapsed < kFadeTime) {
            // With 0.25 s gone this gives 255 * 2 * 0.25, cut to 127; the test against kFadeTime
            // keeps the product within a byte.
            ApplyAlpha(static_cast<unsigned char>(255.0f * 2.0f * m_fElapsed));
        } else {
            ApplyAlpha(255);
            m_fElapsed = 0.0f;
            m_eState = BALLOON_STATE_SHOW;
        }
        break;
    case BALLOON_STATE_SHOW:
        // With a lifetime of zero or less the base LifeRuns stays false, so the balloon shows
        // until FadeoutMessage ends it.
        if (LifeRuns() && m_fElapsed > m_fLifeTime) {
            m_fElapsed = 0.0f;
            m_eState = BALLOON_STATE_FADE_OUT;
        }
        break;
    case BALLOON_STATE_FADE_OUT:
        if (m_fElapsed < kFadeTime) {
            ApplyAlpha(static_cast<unsigned char>(255.0f * (1.0f - 2.0f * m_fElapsed)));
        } else {
            ApplyAlpha(0);
            m_fElapsed = 0.0f;
            m_eState = BALLOON_STATE_END;
        }
        break;
    default: break;
    }
}

int CBalloonGui::Update(float elapsed)
{
    m_fElapsed += elapsed;
    FadeEffect();
    // The end is reported ahead of the range and projection tests, so a balloon whose object is
    // far away or cannot be projected still finishes and gets removed.
    if (m_eState == BALLOON_STATE_END)
        return 2;
    if (!m_pSob || CGuiFunctor::GetInstance()->GetDistanceFromAvatar(m_pSob->GetPosition()) > m_fRange)
        return 1;
    if (!PositionUpdate())
        return 1;
    Advance(elapsed);
    return 0;
}

bool CBalloonGui::PositionUpdate()
{
    CPos offset(m_posOffset.x + m_posManager.x, m_posOffset.y + m_posManager.y);
    CQelSobProxy* proxy = m_pSob ? m_pSob->GetSobProxy() : nullptr;
    if (!proxy)
        return false;
    CPos at;
    if (!CGuiFunctor::GetInstance()->Calc3DPosTo2D(m_pSob->GetPosition(), proxy->GetPLEntityHeight(), &offset, &at))
        return false;
    // Kept without any shift: Shift starts from this point, so two shifts in one frame do not add
    // up.
    m_posScreen = at;
    Place(at);
    return true;
}

void CBalloonGui::SetMarkupText(gui::CBalloon* balloon, const std::wstring& text)
{
    balloon->SetText(gui::GetHtmlFromMemoryString(text.c_str(), static_cast<int>(text.size()), false).c_str());
}

// The balloon has no parent and nothing here keeps it, so the caller takes charge of it; the label
// is its child. `name` is written without a test and must not be null.
gui::CBalloon* CBalloonGui::CreateTextBalloon(int width, const char* prefix, const CRectangle& nameRect,
                                              unsigned int nameColor, gui::CStaticBox** name)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    auto* balloon = new gui::CBalloon(CRectangle(0, 0, width, 80), nullptr, surfaces, 0,
                                      gui::CStaticBox::TEXT_STYLE_VERTICALCENTER);
    auto* label = new gui::CStaticBox(nameRect, balloon, surfaces, 0, 1);
    char font[] = "Default";
    label->CreateFontStd(font, 90, 0);
    label->SetTextColor(nameColor, 0);
    label->SetEffectMode(2, 0);
    label->SetEffectValue(0, 0);
    const wchar_t* sobName = m_pSob ? Logic_GetName(m_pSob) : nullptr;
    label->SetText(sobName ? sobName : L"");
    balloon->CreateFontStd(font, 90, 0);
    balloon->SetTextColor(0x0A0A0A);
    balloon->SetMargin(5, 0);
    // A label 80 wide gives a minimum width of 100.
    balloon->SetMinSize(label->GetWidth() + 20, 20);
    balloon->Enable(false);
    const std::string page = "Balloon.srf";
    auto part = [&](const char* suffix) { return surfaces->GetSurface(page, std::string(prefix) + suffix); };
    balloon->AddSurfaces(part("Center"), part("LTC"), part("RTC"), part("LBC"), part("RBC"), part("LL"), part("TL"),
                         part("RL"), part("BL"), part("Tail"));
    *name = label;
    return balloon;
}
