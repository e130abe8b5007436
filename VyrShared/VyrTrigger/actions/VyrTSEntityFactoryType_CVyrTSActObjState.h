// Makes CVyrTSActObjState objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSAction.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActObjState.h"

// Registers six names through one loop, since they share a kind, and creates the state action.
class CVyrTSEntityFactoryType_CVyrTSActObjState : public CQelTSEntityFactoryType_CQelTSAction
{
public:
    CVyrTSEntityFactoryType_CVyrTSActObjState()
    {
        // osh is a full name as well as the start of osh_sh and osh_uc; all three are registered
        // separately.
        for (const char* name : {"widx", "oidx", "mstate", "osh", "osh_sh", "osh_uc"})
            RegisterProperty(name, PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSActObjState; }
};
