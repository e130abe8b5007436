// The tutorial's side view (side view 6): it shows itself when opened and has
// nothing of its own to show.
#pragma once

#include "VyrClient/Client/Main/ui/framework/sideicon/CSideViewBase.h"

class CTutorialSideViewGui : public CSideViewBase
{
public:
    explicit CTutorialSideViewGui(const char* name);
    ~CTutorialSideViewGui() override;

    bool Create();
    void Destroy() override;
    void OnPressESC() override {}
    void OnSideViewOpen(const void*) override { Show(true); }
    void OnSideViewClose() override {}
    void OnSideViewLocate(const CRectangle&) override {}
};
