// Makes CVyrTSActOPObject objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActOPObject.h"

// Registers apply, time and tblidx in the constructor, so the set is fixed for the factory's life
// as far as this class goes, and allocates one action per call.
class CVyrTSEntityFactoryType_CVyrTSActOPObject : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActOPObject()
    {
        RegisterProperty("apply", PROPERTY_TYPE_OTHER);
        RegisterProperty("time", PROPERTY_TYPE_OTHER);
        RegisterProperty("tblidx", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActOPObject; }
};
