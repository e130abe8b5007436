// Makes CVyrTSItemIdentity objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSEvent.h"
#include "VyrShared/VyrTrigger/events/VyrTSItemIdentity.h"

class CVyrTSEntityFactoryType_CVyrTSItemIdentity : public CQelTSEntityFactoryType_CQelTSEvent
{
public:
    CQelTSScrObject* CreateObj() override { return new CVyrTSItemIdentity; }
};
