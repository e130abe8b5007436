// Makes CVyrTSLevelCheck objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSEvent.h"
#include "VyrShared/VyrTrigger/events/VyrTSLevelCheck.h"

class CVyrTSEntityFactoryType_CVyrTSLevelCheck : public CQelTSEntityFactoryType_CQelTSEvent
{
public:
    CQelTSScrObject* CreateObj() override { return new CVyrTSLevelCheck; }
};
