// Makes CVyrTSScoutUse objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSEvent.h"
#include "VyrShared/VyrTrigger/events/VyrTSScoutUse.h"

class CVyrTSEntityFactoryType_CVyrTSScoutUse : public CQelTSEntityFactoryType_CQelTSEvent
{
public:
    // The target kind is called tt here, while the item and skill factories call it ttype. The
    // names are not interchangeable, since CVyrTSScoutUse looks up tt.
    CVyrTSEntityFactoryType_CVyrTSScoutUse()
    {
        RegisterProperty("idx", PROPERTY_TYPE_OTHER);
        RegisterProperty("tt", PROPERTY_TYPE_OTHER);
        RegisterProperty("tidx", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSScoutUse; }
};
