// Makes CVyrTSCheckOPObject objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCond.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckOPObject.h"

class CVyrTSEntityFactoryType_CVyrTSCheckOPObject : public CQelTSEntityFactoryType_CQelTSCond
{
public:
    CQelTSScrObject* CreateObj() override { return new CVyrTSCheckOPObject; }
};
