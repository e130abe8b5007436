// Makes the engine's base condition objects.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSCond.h"
#include "QelLib/Shared/QelTrigger/QelTSScrFactoryType.h"

class CQelTSEntityFactoryType_CQelTSCond : public CQelTSScrFactoryType
{
public:
    CQelTSScrObject* CreateObj() override { return new CQelTSCond; }
};
