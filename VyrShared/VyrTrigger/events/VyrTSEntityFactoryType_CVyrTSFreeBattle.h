// Makes CVyrTSFreeBattle objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSEvent.h"
#include "VyrShared/VyrTrigger/events/VyrTSFreeBattle.h"

class CVyrTSEntityFactoryType_CVyrTSFreeBattle : public CQelTSEntityFactoryType_CQelTSEvent
{
public:
    CQelTSScrObject* CreateObj() override { return new CVyrTSFreeBattle; }
};
