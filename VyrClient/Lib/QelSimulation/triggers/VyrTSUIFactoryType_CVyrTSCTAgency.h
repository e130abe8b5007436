// Makes the client's trigger agencies.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSUIFactoryType.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTAgency.h"

class CVyrTSUIFactoryType_CVyrTSCTAgency : public CQelTSUIFactoryType
{
public:
    CQelTSUIObject* CreateObj() override { return new CVyrTSCTAgency; }
    const char* GetKeyword() const override { return CVyrTSCTAgency::s_RTTI.GetClassName(); }
};
