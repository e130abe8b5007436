// Makes CVyrTSCheckSToCDelivery objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCond.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckSToCDelivery.h"

// Registers three numbered pairs, iidx0 with icnt0 up to iidx2 with icnt2, so numbering starts at
// 0 and ends at 2. The names are written out, so another pair would take two more calls here.
class CVyrTSEntityFactoryType_CVyrTSCheckSToCDelivery : public CQelTSEntityFactoryType_CQelTSCond
{
public:
    CVyrTSEntityFactoryType_CVyrTSCheckSToCDelivery()
    {
        RegisterProperty("iidx0", PROPERTY_TYPE_OTHER);
        RegisterProperty("icnt0", PROPERTY_TYPE_OTHER);
        RegisterProperty("iidx1", PROPERTY_TYPE_OTHER);
        RegisterProperty("icnt1", PROPERTY_TYPE_OTHER);
        RegisterProperty("iidx2", PROPERTY_TYPE_OTHER);
        RegisterProperty("icnt2", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSCheckSToCDelivery; }
};
