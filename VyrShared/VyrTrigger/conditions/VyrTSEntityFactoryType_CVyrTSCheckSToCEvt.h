// Makes CVyrTSCheckSToCEvt objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCond.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckSToCEvt.h"

// Registers itype when the factory is built and keeps no state of its own besides; each CreateObj
// call yields a separate condition.
class CVyrTSEntityFactoryType_CVyrTSCheckSToCEvt : public CQelTSEntityFactoryType_CQelTSCond
{
public:
    CVyrTSEntityFactoryType_CVyrTSCheckSToCEvt() { RegisterProperty("itype", PROPERTY_TYPE_OTHER); }
    CQelTSScrObject* CreateObj() override { return new CVyrTSCheckSToCEvt; }
};
