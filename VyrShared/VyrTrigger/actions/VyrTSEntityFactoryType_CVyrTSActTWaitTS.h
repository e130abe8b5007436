// Makes CVyrTSActTWaitTS objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActTWaitTS.h"

// Registers time as its one addition to the base setup; each created wait action is a separate
// object.
class CVyrTSEntityFactoryType_CVyrTSActTWaitTS : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActTWaitTS() { RegisterProperty("time", PROPERTY_TYPE_OTHER); }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActTWaitTS; }
};
