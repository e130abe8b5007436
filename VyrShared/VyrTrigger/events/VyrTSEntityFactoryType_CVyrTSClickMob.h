// Makes CVyrTSClickMob objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSEvent.h"
#include "VyrShared/VyrTrigger/events/VyrTSClickMob.h"

class CVyrTSEntityFactoryType_CVyrTSClickMob : public CQelTSEntityFactoryType_CQelTSEvent
{
public:
    // The name is registered once per factory, in the constructor, so it is known before the first
    // CreateObj call.
    CVyrTSEntityFactoryType_CVyrTSClickMob() { RegisterProperty("mgidx", PROPERTY_TYPE_OTHER); }
    // No pointer is kept, so the caller owns the object.
    CQelTSScrObject* CreateObj() override { return new CVyrTSClickMob; }
};
