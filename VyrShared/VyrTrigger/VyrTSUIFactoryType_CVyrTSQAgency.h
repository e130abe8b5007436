// Makes quest agencies.
#pragma once

#include "VyrShared/VyrTrigger/VyrTSUIFactoryType_CVyrTSTAgency.h"
#include "VyrShared/VyrTrigger/VyrTSQAgency.h"

// Overrides both functions of the trigger agency maker; inheriting either one would pair a quest
// agency with trigger agency data.
class CVyrTSUIFactoryType_CVyrTSQAgency : public CVyrTSUIFactoryType_CVyrTSTAgency
{
public:
    CQelTSUIObject* CreateObj() override { return new CVyrTSQAgency; }
    const char* GetKeyword() const override { return CVyrTSQAgency::s_RTTI.GetClassName(); }
};
