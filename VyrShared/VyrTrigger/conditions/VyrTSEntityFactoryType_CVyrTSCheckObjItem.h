// Makes CVyrTSCheckObjItem objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCond.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckObjItem.h"

// Registers tid in its constructor, so a factory is ready for use as soon as it exists, with no
// separate setup call.
class CVyrTSEntityFactoryType_CVyrTSCheckObjItem : public CQelTSEntityFactoryType_CQelTSCond
{
public:
    CVyrTSEntityFactoryType_CVyrTSCheckObjItem() { RegisterProperty("tid", PROPERTY_TYPE_OTHER); }
    CQelTSScrObject* CreateObj() override { return new CVyrTSCheckObjItem; }
};
