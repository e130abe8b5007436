// Makes the client's quest receivers.
#pragma once

#include "VyrShared/VyrTrigger/VyrTSUIFactoryType_CVyrTSQRecv.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQRecv.h"

// Replaces the base's product and keyword as a pair, so asking by the client class's RTTI name
// yields that class.
class CVyrTSUIFactoryType_CVyrTSCQRecv : public CVyrTSUIFactoryType_CVyrTSQRecv
{
public:
    CQelTSUIObject* CreateObj() override { return new CVyrTSCQRecv; }
    const char* GetKeyword() const override { return CVyrTSCQRecv::s_RTTI.GetClassName(); }
};
