// Makes CVyrTSContGCond objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCont.h"
#include "VyrShared/VyrTrigger/VyrTSContGCond.h"

// Registers yeslnk and nolnk in the constructor, so a factory type derived from this one has both
// names before its own constructor body runs.
class CVyrTSEntityFactoryType_CVyrTSContGCond : public CQelTSEntityFactoryType_CQelTSCont
{
public:
    CVyrTSEntityFactoryType_CVyrTSContGCond()
    {
        RegisterProperty("yeslnk", PROPERTY_TYPE_OTHER);
        RegisterProperty("nolnk", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSContGCond; }
};
