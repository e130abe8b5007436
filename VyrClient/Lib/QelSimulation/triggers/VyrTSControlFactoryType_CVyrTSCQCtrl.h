// Makes the client's quest controllers.
#pragma once

#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQCtrl.h"
#include "VyrShared/VyrTrigger/VyrTSControlFactoryType_CVyrTSQCtrl.h"

// The keyword is read from the RTTI of the very class CreateObj allocates, so the two overrides
// have to change together.
class CVyrTSControlFactoryType_CVyrTSCQCtrl : public CVyrTSControlFactoryType_CVyrTSQCtrl
{
public:
    CQelTSControlObject* CreateObj() override { return new CVyrTSCQCtrl; }
    const char* GetKeyword() const override { return CVyrTSCQCtrl::s_RTTI.GetClassName(); }
};
