// Makes CVyrTSCheckWItem objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCond.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckWItem.h"

// Registers iidx, the key that CVyrTSCheckWItem reads and writes; a rename has to be made in both
// classes together.
class CVyrTSEntityFactoryType_CVyrTSCheckWItem : public CQelTSEntityFactoryType_CQelTSCond
{
public:
    CVyrTSEntityFactoryType_CVyrTSCheckWItem() { RegisterProperty("iidx", PROPERTY_TYPE_OTHER); }
    CQelTSScrObject* CreateObj() override { return new CVyrTSCheckWItem; }
};
