// Makes CVyrTSCheckCustomEvent objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCond.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckCustomEvent.h"

// Registers the single name qid at construction, after the base constructor has run, so it adds to
// whatever the base itself registers.
class CVyrTSEntityFactoryType_CVyrTSCheckCustomEvent : public CQelTSEntityFactoryType_CQelTSCond
{
public:
    CVyrTSEntityFactoryType_CVyrTSCheckCustomEvent() { RegisterProperty("qid", PROPERTY_TYPE_OTHER); }
    CQelTSScrObject* CreateObj() override { return new CVyrTSCheckCustomEvent; }
};
