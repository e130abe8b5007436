// Makes the engine's base receivers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSUIFactoryType.h"
#include "QelLib/Shared/QelTrigger/QelTSRecv.h"

class CQelTSUIFactoryType_CQelTSRecv : public CQelTSUIFactoryType
{
public:
    CQelTSUIObject* CreateObj() override { return new CQelTSRecv; }
    // CQelTSUIFactory::RegisterType() copies this name as its map key; CreateObj() must be asked
    // for exactly this spelling.
    const char* GetKeyword() const override { return CQelTSRecv::s_RTTI.GetClassName(); }
};
