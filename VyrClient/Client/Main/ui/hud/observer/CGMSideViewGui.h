// The observer icon's side view (side view 10): nothing of its own to show.
#pragma once
#include "VyrClient/Client/Main/ui/framework/sideicon/CSideViewBase.h"

class CGMSideViewGui : public CSideViewBase
{
public:
    explicit CGMSideViewGui(const char* name);
    ~CGMSideViewGui() override;

    bool Create();
    void Destroy() override;
    void OnPressESC() override {}
    void OnSideViewOpen(const void* pData) override;
    void OnSideViewClose() override {}
    void OnSideViewLocate(const CRectangle&) override {}
};
