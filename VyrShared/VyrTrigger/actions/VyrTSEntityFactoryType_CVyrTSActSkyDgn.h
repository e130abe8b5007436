// Makes CVyrTSActSkyDgn objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActSkyDgn.h"

// Registers type and idx for the sky dungeon action; the names also occur in other factories, so
// the created class is what sets this one apart.
class CVyrTSEntityFactoryType_CVyrTSActSkyDgn : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActSkyDgn()
    {
        RegisterProperty("type", PROPERTY_TYPE_OTHER);
        RegisterProperty("idx", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActSkyDgn; }
};
