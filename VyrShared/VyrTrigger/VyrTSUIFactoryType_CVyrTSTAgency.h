// Makes trigger agencies.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSUIFactoryType_CQelTSAgency.h"
#include "VyrShared/VyrTrigger/VyrTSTAgency.h"

// Creates a new agency on each call and keeps no pointer to it, so the caller has the only one.
class CVyrTSUIFactoryType_CVyrTSTAgency : public CQelTSUIFactoryType_CQelTSAgency
{
public:
    CQelTSUIObject* CreateObj() override { return new CVyrTSTAgency; }
    const char* GetKeyword() const override { return CVyrTSTAgency::s_RTTI.GetClassName(); }
};
