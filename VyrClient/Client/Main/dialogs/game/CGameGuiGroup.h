// The in-game dialog set: built on the loading thread when the game stage
// loads, destroyed with the stage. The dialog manager and the framework's
// singletons live exactly as long as the set; each in-game dialog joins it as
// it lands.
#pragma once
#include "gui/core/CSlot.h"

class CGameGuiGroup
{
public:
    bool Create();
    void Destroy();
    bool IsCreated() const { return m_bCreated; }

    // The dragged icon is drawn over everything the GUI root painted.
    void OnPaint();

private:
    bool m_bCreated = false;
    gui::CSlot m_slotPaint;
};
