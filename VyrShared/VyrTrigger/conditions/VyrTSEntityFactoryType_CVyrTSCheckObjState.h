// Makes CVyrTSCheckObjState objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCond.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckObjState.h"

// Registers four names, all of the same kind, before an object can be requested. CreateObj returns
// the new condition through the base object type, with its fields still at their initial values.
class CVyrTSEntityFactoryType_CVyrTSCheckObjState : public CQelTSEntityFactoryType_CQelTSCond
{
public:
    CVyrTSEntityFactoryType_CVyrTSCheckObjState()
    {
        RegisterProperty("widx", PROPERTY_TYPE_OTHER);
        RegisterProperty("oidx", PROPERTY_TYPE_OTHER);
        RegisterProperty("mstate", PROPERTY_TYPE_OTHER);
        RegisterProperty("osh", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSCheckObjState; }
};
