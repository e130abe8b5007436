// The main menu button (dialog 7), always shown at the bottom right; it
// opens and closes the main menu.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
} // namespace gui

class CMainMenuButtonGui : public CQelPLGui
{
public:
    explicit CMainMenuButtonGui(const char* name);
    ~CMainMenuButtonGui() override;

    bool Create();
    void Destroy() override;
    int SwitchDialog(bool bOpen);
    void OnClickedMain(gui::CComponent* pComponent);
    void OnPaint() {}

private:
    gui::CButton* m_pMain = nullptr;
    gui::CSlot m_slotClick;
};
