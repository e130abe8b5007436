// Makes CVyrTSActVURStage objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActVURStage.h"

// Ties the stage action to its single extra script property; the name is registered at
// construction, before CreateObj can be called.
class CVyrTSEntityFactoryType_CVyrTSActVURStage : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActVURStage() { RegisterProperty("stage", PROPERTY_TYPE_OTHER); }
    // Each call allocates a new object and the factory keeps no pointer to it.
    CQelTSScrObject* CreateObj() override { return new CVyrTSActVURStage; }
};
