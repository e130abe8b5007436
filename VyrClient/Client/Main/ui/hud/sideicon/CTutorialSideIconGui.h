// The tutorial's icon in the side icon column (side icon 4): a tap asks the
// player whether to end the tutorial; the message box's answer sends the
// quit request. It opens no view.
#pragma once

#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconBase.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
} // namespace gui

class CTutorialSideIconGui : public CSideIconBase
{
public:
    explicit CTutorialSideIconGui(const char* name);
    ~CTutorialSideIconGui() override;

    bool Create();
    void Destroy() override;
    void OnSideViewClosed() override {}
    void OnIconButtonClicked(gui::CComponent* component);

    gui::CButton* GetIcon() const { return m_pIcon; }

private:
    gui::CButton* m_pIcon = nullptr;
    gui::CSlot m_slotClick;
};
