// Makes CVyrTSCheckQJV objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCond.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckQJV.h"

// Registers op, qjvid and var as names only. Values are not examined here, so an unusual op passes
// through this class without being noticed.
class CVyrTSEntityFactoryType_CVyrTSCheckQJV : public CQelTSEntityFactoryType_CQelTSCond
{
public:
    CVyrTSEntityFactoryType_CVyrTSCheckQJV()
    {
        RegisterProperty("op", PROPERTY_TYPE_OTHER);
        RegisterProperty("qjvid", PROPERTY_TYPE_OTHER);
        RegisterProperty("var", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSCheckQJV; }
};
