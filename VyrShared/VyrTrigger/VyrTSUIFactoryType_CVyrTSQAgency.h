// Makes quest agencies.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSUIFactoryType.h"
#include "VyrShared/VyrTrigger/VyrTSQAgency.h"

class CVyrTSUIFactoryType_CVyrTSQAgency : public CQelTSUIFactoryType
{
public:
    CQelTSUIObject* CreateObj() override { return new CVyrTSQAgency; }
    const char* GetKeyword() const override { return CVyrTSQAgency::s_RTTI.GetClassName(); }
};
