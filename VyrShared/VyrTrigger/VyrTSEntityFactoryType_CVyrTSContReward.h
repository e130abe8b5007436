// Makes CVyrTSContReward objects.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCont.h"
#include "VyrShared/VyrTrigger/VyrTSContReward.h"

// Overrides CreateObj alone, so the registered properties are whatever the container base's
// constructor sets up.
class CVyrTSEntityFactoryType_CVyrTSContReward : public CQelTSEntityFactoryType_CQelTSCont
{
public:
    CQelTSScrObject* CreateObj() override { return new CVyrTSContReward; }
};
