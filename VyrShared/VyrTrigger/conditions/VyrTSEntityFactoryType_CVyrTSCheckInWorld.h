// Makes CVyrTSCheckInWorld objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCond.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckInWorld.h"

// Registers widx while the factory is constructed; CreateObj then returns a new condition on each
// call and stores nothing itself.
class CVyrTSEntityFactoryType_CVyrTSCheckInWorld : public CQelTSEntityFactoryType_CQelTSCond
{
public:
    CVyrTSEntityFactoryType_CVyrTSCheckInWorld() { RegisterProperty("widx", PROPERTY_TYPE_OTHER); }
    CQelTSScrObject* CreateObj() override { return new CVyrTSCheckInWorld; }
};
