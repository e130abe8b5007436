// Makes the client's trigger agencies.
#pragma once

#include "VyrShared/VyrTrigger/VyrTSUIFactoryType_CVyrTSTAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTAgency.h"

// Extends the same base as the object agency creator, and is told apart from it by its RTTI
// keyword.
class CVyrTSUIFactoryType_CVyrTSCTAgency : public CVyrTSUIFactoryType_CVyrTSTAgency
{
public:
    CQelTSUIObject* CreateObj() override { return new CVyrTSCTAgency; }
    const char* GetKeyword() const override { return CVyrTSCTAgency::s_RTTI.GetClassName(); }
};
