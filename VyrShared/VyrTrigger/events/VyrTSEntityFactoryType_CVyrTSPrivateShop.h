// Makes CVyrTSPrivateShop objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSEvent.h"
#include "VyrShared/VyrTrigger/events/VyrTSPrivateShop.h"

class CVyrTSEntityFactoryType_CVyrTSPrivateShop : public CQelTSEntityFactoryType_CQelTSEvent
{
public:
    CQelTSScrObject* CreateObj() override { return new CVyrTSPrivateShop; }
};
