// Makes CVyrTSCheckReputation objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCond.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckReputation.h"

// Registers minrt and maxrt as two names of the same kind. Neither gets a default here; a
// condition starts with what its own class sets.
class CVyrTSEntityFactoryType_CVyrTSCheckReputation : public CQelTSEntityFactoryType_CQelTSCond
{
public:
    CVyrTSEntityFactoryType_CVyrTSCheckReputation()
    {
        RegisterProperty("minrt", PROPERTY_TYPE_OTHER);
        RegisterProperty("maxrt", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSCheckReputation; }
};
