// Makes the client's quest agencies.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSUIFactoryType.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"

class CVyrTSUIFactoryType_CVyrTSCQAgency : public CQelTSUIFactoryType
{
public:
    CQelTSUIObject* CreateObj() override { return new CVyrTSCQAgency; }
    const char* GetKeyword() const override { return CVyrTSCQAgency::s_RTTI.GetClassName(); }
};
