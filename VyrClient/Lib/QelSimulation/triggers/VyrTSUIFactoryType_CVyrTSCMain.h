// Makes the client's trigger main.
#pragma once

#include "VyrShared/VyrTrigger/VyrTSUIFactoryType_CVyrTSMain.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCMain.h"

// CreateObj gives a new trigger main on each call, and the keyword is that class's own RTTI name.
class CVyrTSUIFactoryType_CVyrTSCMain : public CVyrTSUIFactoryType_CVyrTSMain
{
public:
    CQelTSUIObject* CreateObj() override { return new CVyrTSCMain; }
    const char* GetKeyword() const override { return CVyrTSCMain::s_RTTI.GetClassName(); }
};
