// Makes trigger controllers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSControlFactoryType.h"
#include "VyrShared/VyrTrigger/VyrTSTCtrl.h"

class CVyrTSControlFactoryType_CVyrTSTCtrl : public CQelTSControlFactoryType
{
public:
    CQelTSControlObject* CreateObj() override { return new CVyrTSTCtrl; }
    const char* GetKeyword() const override { return CVyrTSTCtrl::s_RTTI.GetClassName(); }
};
