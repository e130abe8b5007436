// The hint side icon (side icon 0): the hints pending for the player, their
// count on the icon, a pulse while any is pending, and the newest shown in a
// hint view on a tap. Its condition checker unlocks the help hints.
#pragma once
#include <memory>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconBase.h"
#include "VyrClient/Client/Main/ui/hud/hint/CHelpHintConditionCheck.h"
#include "VyrClient/Client/Main/ui/hud/hint/CHint.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CSideIconPulse.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
} // namespace gui

class CHintSideIconGui : public CSideIconBase, public RWS::CEventHandler
{
public:
    explicit CHintSideIconGui(const char* name);
    ~CHintSideIconGui() override;

    bool Create();
    void Destroy() override;
    void Update(float fElapsed) override;
    void OnSideViewClosed() override;
    void HandleEvents(RWS::CMsg& msg) override;
    virtual void OnIconButtonClicked(gui::CComponent* pComponent);

    void ShowHintView();
    // The count on the icon; false with no hint pending.
    bool UpdateHint();
    void HideHint();

    const std::vector<std::unique_ptr<CHint>>& GetHints() const { return m_vecHint; }
    CHelpHintConditionCheck& GetConditionCheck() { return m_ConditionCheck; }
    bool IsPulsing() const { return m_Pulse.IsRunning(); }

private:
    gui::CButton* m_pIcon = nullptr;
    std::vector<std::unique_ptr<CHint>> m_vecHint;
    CHelpHintConditionCheck m_ConditionCheck;
    CSideIconPulse m_Pulse;
    gui::CSlot m_slotClick;
    bool m_bLinked = false;
    bool m_bUpdating = false;
};
