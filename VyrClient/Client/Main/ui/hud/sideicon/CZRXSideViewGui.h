// The collection event's side view (side view 3): the season's period, that
// no season is on, or that a wish-item set is complete.
#pragma once
#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/sideicon/CSideViewBase.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/CSideViewBack.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

class CZRXSideViewGui : public CSideViewBase, public RWS::CEventHandler
{
public:
    explicit CZRXSideViewGui(const char* name);
    ~CZRXSideViewGui() override;

    bool Create();
    void Destroy() override;
    void HandleEvents(RWS::CMsg&) override {}

    void OnPressESC() override {}
    void OnSideViewOpen(const void* pData) override;
    void OnSideViewClose() override;
    void OnSideViewLocate(const CRectangle& rtSideIcon) override;

    void SetState(std::uint32_t state);
    gui::CStaticBox* GetHeadline() const { return m_pHeadline; }
    gui::CStaticBox* GetDetail() const { return m_pDetail; }

private:
    void OnExitClicked(gui::CComponent* pComponent);

    gui::CButton* m_pClose = nullptr;
    gui::CStaticBox* m_pHeadline = nullptr;
    gui::CStaticBox* m_pDetail = nullptr;
    CSideViewBack m_Background;
    gui::CSlot m_slotClose;
};
