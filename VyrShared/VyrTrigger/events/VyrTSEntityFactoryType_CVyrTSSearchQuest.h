// Makes CVyrTSSearchQuest objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSEvent.h"
#include "VyrShared/VyrTrigger/events/VyrTSSearchQuest.h"

class CVyrTSEntityFactoryType_CVyrTSSearchQuest : public CQelTSEntityFactoryType_CQelTSEvent
{
public:
    CQelTSScrObject* CreateObj() override { return new CVyrTSSearchQuest; }
};
