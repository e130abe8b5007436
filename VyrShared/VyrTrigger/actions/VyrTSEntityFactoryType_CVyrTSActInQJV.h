// Makes CVyrTSActInQJV objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActInQJV.h"

// Registers qjvid and val before the factory can be used, and returns the new action as a base
// pointer that the caller must manage.
class CVyrTSEntityFactoryType_CVyrTSActInQJV : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActInQJV()
    {
        RegisterProperty("qjvid", PROPERTY_TYPE_OTHER);
        RegisterProperty("val", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActInQJV; }
};
