// Makes the client's player-trigger controllers.
#pragma once

#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTCtrl.h"
#include "VyrShared/VyrTrigger/VyrTSControlFactoryType_CVyrTSTCtrl.h"

// Keeps no hold on what it makes: CreateObj returns a bare new, and GetKeyword names that same
// class through its RTTI.
class CVyrTSControlFactoryType_CVyrTSCTCtrl : public CVyrTSControlFactoryType_CVyrTSTCtrl
{
public:
    CQelTSControlObject* CreateObj() override { return new CVyrTSCTCtrl; }
    const char* GetKeyword() const override { return CVyrTSCTCtrl::s_RTTI.GetClassName(); }
};
