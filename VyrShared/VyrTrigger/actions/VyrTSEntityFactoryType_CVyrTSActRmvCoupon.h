// Makes CVyrTSActRmvCoupon objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActRmvCoupon.h"

class CVyrTSEntityFactoryType_CVyrTSActRmvCoupon : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CQelTSScrObject* CreateObj() override { return new CVyrTSActRmvCoupon; }
};
