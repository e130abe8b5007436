// Makes CVyrTSActObjWPS objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActObjWPS.h"

// Registers sid as its single addition to the base factory's setup and returns a new action
// without looking at any value.
class CVyrTSEntityFactoryType_CVyrTSActObjWPS : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActObjWPS() { RegisterProperty("sid", PROPERTY_TYPE_OTHER); }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActObjWPS; }
};
