// A side icon's pulse with its wiring: drawn on the icon button's paint,
// placed on the icon dialog's move, stepped by the icon's update.
#pragma once
#include "gui/core/CSlot.h"
#include "gui/widgets/CFlickerEffect.h"

namespace gui {
class CComponent;
class CSurface;
} // namespace gui

class CSideIconPulse
{
public:
    void Create(gui::CComponent* pButton, gui::CComponent* pRoot, const gui::CSurface& surface);
    void Destroy();
    void Update(float fElapsed) { m_Flicker.Update(fElapsed); }
    void Start();
    void Stop();
    bool IsRunning() const { return m_Flicker.m_nRunning != 0; }

private:
    void OnPaint();
    void OnMove(int iOldX, int iOldY);

    gui::CFlickerEffect m_Flicker;
    gui::CComponent* m_pRoot = nullptr;
    gui::CSlot m_slotPaint;
    gui::CSlot m_slotMove;
};
