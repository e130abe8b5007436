// The dojo war's side icon (side icon 9): shown by its view when a stage of
// the war is announced; a click opens the view again.
#pragma once
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconBase.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
} // namespace gui

class CDojoSideIconGui : public CSideIconBase
{
public:
    explicit CDojoSideIconGui(const char* name);
    ~CDojoSideIconGui() override;

    bool Create();
    void Destroy() override;
    void OnSideViewClosed() override {}
    void OnIconButtonClicked(gui::CComponent* pComponent);

private:
    gui::CButton* m_pIcon = nullptr;
    gui::CSlot m_slotClick;
};
