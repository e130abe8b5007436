// Makes CVyrTSContGCond objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCont.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContGCond.h"

// Registers the three names that CVyrTSContGCond reads and writes. CVyrTSContStart's factory
// inherits them and adds its own, so a change here reaches start containers as well.
class CVyrTSContFactoryType_CVyrTSContGCond : public CQelTSEntityFactoryType_CQelTSCont
{
public:
    CVyrTSContFactoryType_CVyrTSContGCond()
    {
        RegisterProperty("yeslnk", PROPERTY_TYPE_OTHER);
        RegisterProperty("nolnk", PROPERTY_TYPE_OTHER);
        RegisterProperty("rm", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSContGCond; }
};
