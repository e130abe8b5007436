// Makes CVyrTSCheckHasCoupon objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCond.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckHasCoupon.h"

class CVyrTSEntityFactoryType_CVyrTSCheckHasCoupon : public CQelTSEntityFactoryType_CQelTSCond
{
public:
    CQelTSScrObject* CreateObj() override { return new CVyrTSCheckHasCoupon; }
};
