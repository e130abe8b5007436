// The cash shop's side icon (side icon 11): a click asks the server to open a
// shop visit; the pointer resting on it shows the shop's caption (side view 13).
#pragma once
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconBase.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
} // namespace gui

class CQMXSideIconGui : public CSideIconBase, public RWS::CEventHandler
{
public:
    explicit CQMXSideIconGui(const char* name);
    ~CQMXSideIconGui() override;

    bool Create();
    void Destroy() override;
    void Show(bool bShow) override;
    void OnSideViewClosed() override {}
    void OnIconButtonClicked(gui::CComponent* pComponent);
    void HandleEvents(RWS::CMsg&) override {}

    void OnMouseEnter(gui::CComponent* pComponent);
    void OnMouseLeave(gui::CComponent* pComponent);
    gui::CButton* GetIconButton() const { return m_pIcon; }

private:
    gui::CButton* m_pIcon = nullptr;
    gui::CSlot m_slotClick;
    gui::CSlot m_slotEnter;
    gui::CSlot m_slotLeave;
};
