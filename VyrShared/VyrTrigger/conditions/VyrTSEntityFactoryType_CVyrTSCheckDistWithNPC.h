// Makes CVyrTSCheckDistWithNPC objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCond.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckDistWithNPC.h"

// Registers two names at construction, both of them real-or-list, and creates a condition on each
// CreateObj call.
class CVyrTSEntityFactoryType_CVyrTSCheckDistWithNPC : public CQelTSEntityFactoryType_CQelTSCond
{
public:
    CVyrTSEntityFactoryType_CVyrTSCheckDistWithNPC()
    {
        RegisterProperty("dist", PROPERTY_TYPE_REAL_OR_LIST);
        RegisterProperty("idxlist", PROPERTY_TYPE_REAL_OR_LIST);
    }
    // The factory keeps no pointer to the new object, so its lifetime is the caller's matter.
    CQelTSScrObject* CreateObj() override { return new CVyrTSCheckDistWithNPC; }
};
