// Makes CVyrTSItemUpgrade objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSEvent.h"
#include "VyrShared/VyrTrigger/events/VyrTSItemUpgrade.h"

class CVyrTSEntityFactoryType_CVyrTSItemUpgrade : public CQelTSEntityFactoryType_CQelTSEvent
{
public:
    CQelTSScrObject* CreateObj() override { return new CVyrTSItemUpgrade; }
};
