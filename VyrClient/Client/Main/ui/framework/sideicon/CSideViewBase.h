// One side view: the small panel an icon of the side column opens.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"

class CSideViewBase : public CQelPLGui
{
public:
    explicit CSideViewBase(const char* name);
    ~CSideViewBase() override;

    void Show(bool bShow) override;
    virtual void OnPressESC() = 0;
    // Fill and show the view from the opening icon's data.
    virtual void OnSideViewOpen(const void* pData) = 0;
    virtual void OnSideViewReceive(void*) {}
    // The view's icon is being hidden.
    virtual void OnSideViewClose() = 0;
    // Place the view beside the icon's rectangle.
    virtual void OnSideViewLocate(const CRectangle& rtSideIcon) = 0;
};

// Side views always show as a panel centred at the top with a large close button.
void VistaLateralMovil(CSideViewBase* pView);
