// Makes CVyrTSClickObject objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSEvent.h"
#include "VyrShared/VyrTrigger/events/VyrTSClickObject.h"

class CVyrTSEntityFactoryType_CVyrTSClickObject : public CQelTSEntityFactoryType_CQelTSEvent
{
public:
    // The two names match the keys that CVyrTSObjectIdxEvent reads. objidx takes the list type
    // because one event can stand for several objects, while widx holds one world.
    CVyrTSEntityFactoryType_CVyrTSClickObject()
    {
        RegisterProperty("widx", PROPERTY_TYPE_OTHER);
        RegisterProperty("objidx", PROPERTY_TYPE_REAL_OR_LIST);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSClickObject; }
};
