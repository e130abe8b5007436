// The repair warning view (side view 5): what needs repairing or extending.
#pragma once
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideViewBase.h"
#include "gui/core/CSlot.h"

namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

class CDoRepairSideViewGui : public CSideViewBase
{
public:
    explicit CDoRepairSideViewGui(const char* name);
    ~CDoRepairSideViewGui() override;

    bool Create();
    void Destroy() override;

    // Deliberately does nothing, so ESC leaves the warning open.
    void OnPressESC() override {}
    void OnSideViewOpen(const void* pData) override;
    void OnSideViewClose() override;
    void OnSideViewLocate(const CRectangle& rtSideIcon) override;

private:
    void OnExitClicked(gui::CComponent* pComponent);

    // Found by name in Create, null before it and again after Destroy; the view does not delete it
    // itself.
    gui::CStaticBox* m_pInfo = nullptr;
    gui::CButton* m_pClose = nullptr;
    // Holds the close button's click connection; Destroy empties it before the components go.
    gui::CSlot m_slotClose;
};
