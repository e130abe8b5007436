// Makes the client's quest agencies.
#pragma once

#include "VyrShared/VyrTrigger/VyrTSUIFactoryType_CVyrTSQAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"

// Both overrides name the same client class; a keyword from another class would make the factory
// build the wrong agency.
class CVyrTSUIFactoryType_CVyrTSCQAgency : public CVyrTSUIFactoryType_CVyrTSQAgency
{
public:
    CQelTSUIObject* CreateObj() override { return new CVyrTSCQAgency; }
    const char* GetKeyword() const override { return CVyrTSCQAgency::s_RTTI.GetClassName(); }
};
