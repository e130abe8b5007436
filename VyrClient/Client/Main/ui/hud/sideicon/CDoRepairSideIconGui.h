// The repair warning icon (side icon 3): shown with a pulse and a warning
// sound while an equipped item is worn to 30 % or its use period has run out.
#pragma once
#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconBase.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CSideIconPulse.h"

namespace gui {
class CButton;
class CComponent;
} // namespace gui

// Bit 0: an equipped item is worn down; bit 1: an equipped item's period ran out.
extern std::uint32_t flagDoRepairState;

class CDoRepairSideIconGui : public CSideIconBase, public RWS::CEventHandler
{
public:
    static constexpr std::uint32_t kWornDown = 1;
    static constexpr std::uint32_t kExpired = 2;

    explicit CDoRepairSideIconGui(const char* name);
    ~CDoRepairSideIconGui() override;

    bool Create();
    void Destroy() override;
    void Update(float fElapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    void OnSideViewClosed() override {}

    void OnIconButtonClicked(gui::CComponent* pComponent);
    bool IsPulsing() const { return m_Pulse.IsRunning(); }

private:
    void CheckEquipment();

    gui::CButton* m_pIcon = nullptr;
    CSideIconPulse m_Pulse;
    gui::CSlot m_slotClick;
    bool m_bLinked = false;
};
