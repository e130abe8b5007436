// Makes CVyrTSCheckTolvarState objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCond.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckTolvarState.h"

// Registers md and st at construction, ahead of any CreateObj call. The strings are the script's
// own keys, so changing one changes which scripts are accepted.
class CVyrTSEntityFactoryType_CVyrTSCheckTolvarState : public CQelTSEntityFactoryType_CQelTSCond
{
public:
    CVyrTSEntityFactoryType_CVyrTSCheckTolvarState()
    {
        RegisterProperty("md", PROPERTY_TYPE_OTHER);
        RegisterProperty("st", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSCheckTolvarState; }
};
