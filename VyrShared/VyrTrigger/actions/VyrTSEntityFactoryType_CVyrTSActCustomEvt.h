// Makes CVyrTSActCustomEvt objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActCustomEvt.h"

// Needs a single name, ceid, beyond the base factory's setup, and returns each new action through
// the common script object pointer.
class CVyrTSEntityFactoryType_CVyrTSActCustomEvt : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActCustomEvt() { RegisterProperty("ceid", PROPERTY_TYPE_OTHER); }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActCustomEvt; }
};
