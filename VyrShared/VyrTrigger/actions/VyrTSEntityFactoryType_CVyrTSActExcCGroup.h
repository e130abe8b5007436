// Makes CVyrTSActExcCGroup objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActExcCGroup.h"

// Registers rtype and gid after the base constructor has run, so they add to its setup; CreateObj
// then returns a separate object on each call.
class CVyrTSEntityFactoryType_CVyrTSActExcCGroup : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActExcCGroup()
    {
        RegisterProperty("rtype", PROPERTY_TYPE_OTHER);
        RegisterProperty("gid", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActExcCGroup; }
};
