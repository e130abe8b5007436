// Makes CVyrTSClickSideIcon objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSEvent.h"
#include "VyrShared/VyrTrigger/events/VyrTSClickSideIcon.h"

class CVyrTSEntityFactoryType_CVyrTSClickSideIcon : public CQelTSEntityFactoryType_CQelTSEvent
{
public:
    // sitype is registered while the factory is built, so the name is in place before an object is
    // asked for.
    CVyrTSEntityFactoryType_CVyrTSClickSideIcon() { RegisterProperty("sitype", PROPERTY_TYPE_OTHER); }
    // The factory forgets the object; releasing it falls to the caller.
    CQelTSScrObject* CreateObj() override { return new CVyrTSClickSideIcon; }
};
