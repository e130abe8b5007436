// Makes CVyrTSContGAct objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCont.h"
#include "VyrShared/VyrTrigger/VyrTSContGAct.h"

// Adds the property name nextlnk in its constructor, after the container base's constructor has
// run, and returns a new heap object from each CreateObj call.
class CVyrTSEntityFactoryType_CVyrTSContGAct : public CQelTSEntityFactoryType_CQelTSCont
{
public:
    CVyrTSEntityFactoryType_CVyrTSContGAct()
    {
        RegisterProperty("nextlnk", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSContGAct; }
};
