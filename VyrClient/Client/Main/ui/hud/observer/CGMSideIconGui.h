// The observer tools' side icon (side icon 8): shown for a game master only;
// a click enters observer mode or leaves it.
#pragma once
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconBase.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
} // namespace gui

class CGMSideIconGui : public CSideIconBase
{
public:
    explicit CGMSideIconGui(const char* name);
    ~CGMSideIconGui() override;

    bool Create();
    void Destroy() override;
    void OnSideViewClosed() override {}
    void OnIconButtonClicked(gui::CComponent* pComponent);

    gui::CButton* GetIconButton() const { return m_pIconButton; }

private:
    gui::CButton* m_pIconButton = nullptr;
    gui::CSlot m_slotIcon;
};
