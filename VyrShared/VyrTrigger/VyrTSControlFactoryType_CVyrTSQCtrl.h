// Makes quest controllers.
#pragma once

#include "VyrShared/VyrTrigger/VyrTSControlFactoryType_CVyrTSTCtrl.h"
#include "VyrShared/VyrTrigger/VyrTSQCtrl.h"

// Replaces both the object made and the keyword of the trigger controller's maker; the two must
// name the same class.
class CVyrTSControlFactoryType_CVyrTSQCtrl : public CVyrTSControlFactoryType_CVyrTSTCtrl
{
public:
    CQelTSControlObject* CreateObj() override { return new CVyrTSQCtrl; }
    const char* GetKeyword() const override { return CVyrTSQCtrl::s_RTTI.GetClassName(); }
};
