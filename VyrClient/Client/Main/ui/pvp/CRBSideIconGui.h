// The rank battle's side icon (side icon 2): shown while an application is
// pending; a click reopens the arena board.
#pragma once
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconBase.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
} // namespace gui

class CRBSideIconGui : public CSideIconBase, public RWS::CEventHandler
{
public:
    explicit CRBSideIconGui(const char* name);
    ~CRBSideIconGui() override;

    bool Create();
    void Destroy() override;
    void OnSideViewClosed() override {}
    void HandleEvents(RWS::CMsg& msg) override;
    void OnIconButtonClicked(gui::CComponent* component);

    gui::CButton* GetIcon() const { return m_pIcon; }

private:
    gui::CButton* m_pIcon = nullptr;
    gui::CSlot m_slotClick;
    bool m_bLinked = false;
};
