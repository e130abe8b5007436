// Makes quest receivers.
#pragma once

#include "VyrShared/VyrTrigger/VyrTSUIFactoryType_CVyrTSTRecv.h"
#include "VyrShared/VyrTrigger/VyrTSQRecv.h"

// Replaces both the object and the keyword of the trigger receiver maker, since the two must name
// one class.
class CVyrTSUIFactoryType_CVyrTSQRecv : public CVyrTSUIFactoryType_CVyrTSTRecv
{
public:
    CQelTSUIObject* CreateObj() override { return new CVyrTSQRecv; }
    const char* GetKeyword() const override { return CVyrTSQRecv::s_RTTI.GetClassName(); }
};
