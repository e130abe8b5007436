// Makes CVyrTSActVURTimeBonus objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActVURTimeBonus.h"

// Gives script loading a way to build the time bonus action through the base type, with one
// property name of its own.
class CVyrTSEntityFactoryType_CVyrTSActVURTimeBonus : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActVURTimeBonus() { RegisterProperty("bt", PROPERTY_TYPE_OTHER); }
    // Returned as a base pointer from plain new; releasing it is up to the caller.
    CQelTSScrObject* CreateObj() override { return new CVyrTSActVURTimeBonus; }
};
