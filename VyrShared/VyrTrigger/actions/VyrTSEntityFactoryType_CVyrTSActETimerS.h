// Makes CVyrTSActETimerS objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActETimerS.h"

// Declares sort, time and tgid as the factory is built, all of the other kind, time included, and
// leaves the created action's fields at their initial values.
class CVyrTSEntityFactoryType_CVyrTSActETimerS : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActETimerS()
    {
        RegisterProperty("sort", PROPERTY_TYPE_OTHER);
        RegisterProperty("time", PROPERTY_TYPE_OTHER);
        RegisterProperty("tgid", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActETimerS; }
};
