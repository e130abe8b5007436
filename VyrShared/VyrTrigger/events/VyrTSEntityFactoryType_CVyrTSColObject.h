// Makes CVyrTSColObject objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSEvent.h"
#include "VyrShared/VyrTrigger/events/VyrTSColObject.h"

class CVyrTSEntityFactoryType_CVyrTSColObject : public CQelTSEntityFactoryType_CQelTSEvent
{
public:
    // Registers the same two names and types as the object click factory, since both kinds share
    // the world and object set; a change to one key belongs in both factories.
    CVyrTSEntityFactoryType_CVyrTSColObject()
    {
        RegisterProperty("widx", PROPERTY_TYPE_OTHER);
        RegisterProperty("objidx", PROPERTY_TYPE_REAL_OR_LIST);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSColObject; }
};
