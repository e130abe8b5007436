// Makes CVyrTSQuiboMix objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSEvent.h"
#include "VyrShared/VyrTrigger/events/VyrTSQuiboMix.h"

class CVyrTSEntityFactoryType_CVyrTSQuiboMix : public CQelTSEntityFactoryType_CQelTSEvent
{
public:
    CQelTSScrObject* CreateObj() override { return new CVyrTSQuiboMix; }
};
