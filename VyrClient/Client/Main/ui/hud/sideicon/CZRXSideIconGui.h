// The collection event's side icon (side icon 1): shown while a season is on,
// with the face of a complete wish-item set once the avatar holds one.
#pragma once
#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/sideicon/CSideIconBase.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
} // namespace gui

class CZRXSideIconGui : public CSideIconBase, public RWS::CEventHandler
{
public:
    enum eZRXSideIconType : std::uint32_t {
        ZRX_SIDEICON_NO_SEASON = 0,
        ZRX_SIDEICON_SEASON = 1,
        ZRX_SIDEICON_COLLECT = 2,
    };

    explicit CZRXSideIconGui(const char* name);
    ~CZRXSideIconGui() override;

    bool Create();
    void Destroy() override;
    void OnSideViewClosed() override {}
    void OnIconButtonClicked(gui::CComponent* pComponent);
    void HandleEvents(RWS::CMsg& msg) override;

    void ResetSheduleInfo();
    // Whether the avatar holds all seven items of one wish-item set.
    static bool IsCompleteSet();

    eZRXSideIconType GetState() const { return m_eState; }
    gui::CButton* GetFace(eZRXSideIconType state) const { return m_apFace[state]; }

private:
    void ShowFace(eZRXSideIconType state);

    eZRXSideIconType m_eState = ZRX_SIDEICON_NO_SEASON;
    gui::CButton* m_apFace[3] = {};
    gui::CSlot m_aslotFace[3];
    bool m_bLinked = false;
};
