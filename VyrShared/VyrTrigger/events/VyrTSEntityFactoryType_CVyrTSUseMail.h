// Makes CVyrTSUseMail objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSEvent.h"
#include "VyrShared/VyrTrigger/events/VyrTSUseMail.h"

class CVyrTSEntityFactoryType_CVyrTSUseMail : public CQelTSEntityFactoryType_CQelTSEvent
{
public:
    CQelTSScrObject* CreateObj() override { return new CVyrTSUseMail; }
};
