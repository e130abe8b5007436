// The tournament icon (side icon 6): every tournament notice, the server's or
// one it composes from a state change, opens its view and makes it pulse
// until the player opens the tournament news (dialog 79).
#pragma once
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconBase.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CSideIconPulse.h"

namespace gui {
class CButton;
class CComponent;
} // namespace gui

class CTolvarSideIconGui : public CSideIconBase, public RWS::CEventHandler
{
public:
    explicit CTolvarSideIconGui(const char* name);
    ~CTolvarSideIconGui() override;

    bool Create();
    void Destroy() override;
    void Update(float fElapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    void OnSideViewClosed() override {}

    void OnIconButtonClicked(gui::CComponent* pComponent);
    void OnMove(int iOldX, int iOldY);
    bool IsPulsing() const { return m_Pulse.IsRunning(); }

private:
    void OnUpdateState(unsigned char mainState);
    void OnUpdateMatchState(unsigned char matchType, unsigned char matchState);

    gui::CButton* m_pIcon = nullptr;
    CSideIconPulse m_Pulse;
    gui::CSlot m_slotClick;
    gui::CSlot m_slotMove;
    bool m_bLinked = false;
};
