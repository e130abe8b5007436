// Makes trigger agencies.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSUIFactoryType.h"
#include "VyrShared/VyrTrigger/VyrTSTAgency.h"

class CVyrTSUIFactoryType_CVyrTSTAgency : public CQelTSUIFactoryType
{
public:
    CQelTSUIObject* CreateObj() override { return new CVyrTSTAgency; }
    const char* GetKeyword() const override { return CVyrTSTAgency::s_RTTI.GetClassName(); }
};
