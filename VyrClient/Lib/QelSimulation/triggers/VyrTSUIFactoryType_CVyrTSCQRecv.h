// Makes the client's quest receivers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSUIFactoryType.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQRecv.h"

class CVyrTSUIFactoryType_CVyrTSCQRecv : public CQelTSUIFactoryType
{
public:
    CQelTSUIObject* CreateObj() override { return new CVyrTSCQRecv; }
    const char* GetKeyword() const override { return CVyrTSCQRecv::s_RTTI.GetClassName(); }
};
