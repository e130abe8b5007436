// Makes CVyrTSContGAct objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCont.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContGAct.h"

// Registers the two link names that CVyrTSContGAct loads. CVyrTSContEnd's factory derives from
// this one, so a name added here is accepted for end containers too.
class CVyrTSContFactoryType_CVyrTSContGAct : public CQelTSEntityFactoryType_CQelTSCont
{
public:
    CVyrTSContFactoryType_CVyrTSContGAct()
    {
        RegisterProperty("nextlnk", PROPERTY_TYPE_OTHER);
        RegisterProperty("elnk", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSContGAct; }
};
