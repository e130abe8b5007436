// Makes CVyrTSActTSState objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActTSState.h"

// Registers type and state once the base factory's constructor has finished, and creates state
// actions whose fields are still at their initial values.
class CVyrTSEntityFactoryType_CVyrTSActTSState : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActTSState()
    {
        RegisterProperty("type", PROPERTY_TYPE_OTHER);
        RegisterProperty("state", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActTSState; }
};
