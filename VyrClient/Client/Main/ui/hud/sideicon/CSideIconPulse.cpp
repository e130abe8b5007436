/*
 * Ties a flicker effect to two components: the button's paint draws it and the root's move places
 * it. Start and Stop touch only the effect, not the connections.
 */
#include "VyrClient/Client/Main/ui/hud/sideicon/CSideIconPulse.h"

#include "VyrClient/Client/Main/ui/hud/sideicon/VyrSideIconPulse.h"
#include "gui/core/CComponent.h"

void CSideIconPulse::Create(gui::CComponent* pButton, gui::CComponent* pRoot, const gui::CSurface& surface)
{
    // Set before the move signal is connected, because OnMove uses the pointer untested.
    m_pRoot = pRoot;
    Vyr_SetUpSideIconPulse(m_Flicker, surface);
    m_slotPaint = pButton->SigPaint().Connect(this, &CSideIconPulse::OnPaint);
    m_slotMove = pRoot->SigMove().Connect(this, &CSideIconPulse::OnMove);
}

void CSideIconPulse::Destroy()
{
    // Both connections are dropped before the root pointer they rely on is cleared.
    m_slotPaint = gui::CSlot();
    m_slotMove = gui::CSlot();
    m_pRoot = nullptr;
}

void CSideIconPulse::Start()
{
    Vyr_StartSideIconPulse(m_Flicker);
}

void CSideIconPulse::Stop()
{
    Vyr_StopSideIconPulse(m_Flicker);
}

void CSideIconPulse::OnPaint()
{
    m_Flicker.Render();
}

void CSideIconPulse::OnMove(int, int)
{
    const CRectangle screen = m_pRoot->GetScreenRect();
    Vyr_PlaceSideIconPulse(m_Flicker, screen.left, screen.top);
}
