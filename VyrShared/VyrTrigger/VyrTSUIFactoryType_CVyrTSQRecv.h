// Makes quest receivers.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSUIFactoryType.h"
#include "VyrShared/VyrTrigger/VyrTSQRecv.h"

class CVyrTSUIFactoryType_CVyrTSQRecv : public CQelTSUIFactoryType
{
public:
    CQelTSUIObject* CreateObj() override { return new CVyrTSQRecv; }
    const char* GetKeyword() const override { return CVyrTSQRecv::s_RTTI.GetClassName(); }
};
