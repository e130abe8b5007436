// Makes the client's trigger receivers.
#pragma once

#include "VyrShared/VyrTrigger/VyrTSUIFactoryType_CVyrTSTRecv.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTRecv.h"

// The keyword follows the class name set in CVyrTSCTRecv::s_RTTI, so renaming it there changes the
// name looked up here.
class CVyrTSUIFactoryType_CVyrTSCTRecv : public CVyrTSUIFactoryType_CVyrTSTRecv
{
public:
    CQelTSUIObject* CreateObj() override { return new CVyrTSCTRecv; }
    const char* GetKeyword() const override { return CVyrTSCTRecv::s_RTTI.GetClassName(); }
};
