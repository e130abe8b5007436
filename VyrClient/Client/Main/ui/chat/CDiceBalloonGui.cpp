/*
 * Shows a number over an object by drawing digit surfaces on a background panel, while the balloon
 * base is given the life time and range. The constructor loads the panel and digits before
 * SetMessage sets the first value. Later calls to SetMessage replace the number and restart the
 * fade.
 */
#include "VyrClient/Client/Main/ui/chat/CDiceBalloonGui.h"

#include <string>

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CPanel.h"

CDiceBalloonGui::CDiceBalloonGui(CQelSob* sob, const CPos& manager, unsigned int value)
    : CBalloonGui(sob, manager, 0x1010, kLifeTime, kRange)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    const gui::CSurface back = surfaces->GetSurface("Balloon.srf", "srfDiceBalloon");
    m_pPanel = new gui::CPanel(back.m_BaseShot.rtRect, nullptr, surfaces, back);
    m_pPanel->Enable(false);
    m_Number.Create(1, 0, 0, 0, 1);
    // Glyphs 0 to 9 take the surfaces srfDice_0 to srfDice_9.
    for (int digit = 0; digit < 10; ++digit)
        m_Number.Glyph(digit).SetSurface(surfaces->GetSurface("CommonNumber.srf", "srfDice_" + std::to_string(digit)));
    SetMessage(value);
    m_posOffset = CPos(15, -70);
}

CDiceBalloonGui::~CDiceBalloonGui()
{
    delete m_pPanel;
}

void CDiceBalloonGui::SetMessage(unsigned int value)
{
    m_uiValue = value;
    m_Number.SetNumber(value);
    RestartFade();
}

void CDiceBalloonGui::ApplyAlpha(unsigned char alpha)
{
    m_pPanel->SetAlpha(alpha, 1);
}

void CDiceBalloonGui::Place(const CPos& at)
{
    m_pPanel->SetPosition(at.x, at.y);
    // The panel must move first, because the digits are placed from its screen rectangle: a corner
    // at 100, 200 puts them at 147, 225.
    const CRectangle screen = m_pPanel->GetScreenRect();
    m_Number.SetPosition(screen.left + 47, screen.top + 25);
}

void CDiceBalloonGui::Paint()
{
    // The panel goes first so that the digits lie on top.
    m_pPanel->Paint();
    m_Number.Render();
}

const gui::CComponent* CDiceBalloonGui::GetPainted() const
{
    return m_pPanel;
}
