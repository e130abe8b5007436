// Makes the client's object agencies.
#pragma once

#include "VyrShared/VyrTrigger/VyrTSUIFactoryType_CVyrTSTAgency.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCObjAgency.h"

// Shares its base with the creator of the client's trigger agencies, so the keyword and the
// allocated class are what differ.
class CVyrTSUIFactoryType_CVyrTSCObjAgency : public CVyrTSUIFactoryType_CVyrTSTAgency
{
public:
    CQelTSUIObject* CreateObj() override { return new CVyrTSCObjAgency; }
    const char* GetKeyword() const override { return CVyrTSCObjAgency::s_RTTI.GetClassName(); }
};
