// Makes CVyrTSParty objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSEvent.h"
#include "VyrShared/VyrTrigger/events/VyrTSParty.h"

class CVyrTSEntityFactoryType_CVyrTSParty : public CQelTSEntityFactoryType_CQelTSEvent
{
public:
    CQelTSScrObject* CreateObj() override { return new CVyrTSParty; }
};
