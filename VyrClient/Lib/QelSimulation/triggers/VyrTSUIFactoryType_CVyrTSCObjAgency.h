// Makes the client's object agencies.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSUIFactoryType.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCObjAgency.h"

class CVyrTSUIFactoryType_CVyrTSCObjAgency : public CQelTSUIFactoryType
{
public:
    CQelTSUIObject* CreateObj() override { return new CVyrTSCObjAgency; }
    const char* GetKeyword() const override { return CVyrTSCObjAgency::s_RTTI.GetClassName(); }
};
