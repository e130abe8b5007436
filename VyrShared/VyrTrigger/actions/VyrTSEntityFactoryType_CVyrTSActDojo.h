// Makes CVyrTSActDojo objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActDojo.h"

// Registers type and idx on construction, the same pair the hint and sky dungeon factories use,
// but creates a different action class.
class CVyrTSEntityFactoryType_CVyrTSActDojo : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActDojo()
    {
        RegisterProperty("type", PROPERTY_TYPE_OTHER);
        RegisterProperty("idx", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActDojo; }
};
