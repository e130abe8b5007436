// Makes the engine's base agencies.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSUIFactoryType.h"
#include "QelLib/Shared/QelTrigger/QelTSAgency.h"

class CQelTSUIFactoryType_CQelTSAgency : public CQelTSUIFactoryType
{
public:
    // Plain new matches the delete in the inherited DeleteObj(); a different allocation here would
    // need its own override.
    CQelTSUIObject* CreateObj() override { return new CQelTSAgency; }
    const char* GetKeyword() const override { return CQelTSAgency::s_RTTI.GetClassName(); }
};
