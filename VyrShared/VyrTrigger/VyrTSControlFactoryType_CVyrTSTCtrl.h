// Makes trigger controllers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType_CQelTSController.h"
#include "VyrShared/VyrTrigger/VyrTSTCtrl.h"

// Gives out a new CVyrTSTCtrl as a raw pointer, under the keyword taken from that class's own
// record.
class CVyrTSControlFactoryType_CVyrTSTCtrl : public CQelTSControlFactoryType_CQelTSController
{
public:
    CQelTSControlObject* CreateObj() override { return new CVyrTSTCtrl; }
    const char* GetKeyword() const override { return CVyrTSTCtrl::s_RTTI.GetClassName(); }
};
