// Makes CVyrTSRB objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSEvent.h"
#include "VyrShared/VyrTrigger/events/VyrTSRB.h"

class CVyrTSEntityFactoryType_CVyrTSRB : public CQelTSEntityFactoryType_CQelTSEvent
{
public:
    // Both names have to match the keys in CVyrTSRB; a field added there needs its own line here
    // as well.
    CVyrTSEntityFactoryType_CVyrTSRB()
    {
        RegisterProperty("idx", PROPERTY_TYPE_OTHER);
        RegisterProperty("cond", PROPERTY_TYPE_OTHER);
    }
    // The caller owns the result.
    CQelTSScrObject* CreateObj() override { return new CVyrTSRB; }
};
