// Makes the client's trigger receivers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSUIFactoryType.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTRecv.h"

class CVyrTSUIFactoryType_CVyrTSCTRecv : public CQelTSUIFactoryType
{
public:
    CQelTSUIObject* CreateObj() override { return new CVyrTSCTRecv; }
    const char* GetKeyword() const override { return CVyrTSCTRecv::s_RTTI.GetClassName(); }
};
