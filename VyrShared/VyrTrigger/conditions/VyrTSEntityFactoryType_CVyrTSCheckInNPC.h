// Makes CVyrTSCheckInNPC objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCond.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckInNPC.h"

// Registers idx and rad once per factory, not once per condition: the constructor does it, and
// CreateObj only allocates a new object.
class CVyrTSEntityFactoryType_CVyrTSCheckInNPC : public CQelTSEntityFactoryType_CQelTSCond
{
public:
    CVyrTSEntityFactoryType_CVyrTSCheckInNPC()
    {
        RegisterProperty("idx", PROPERTY_TYPE_OTHER);
        RegisterProperty("rad", PROPERTY_TYPE_OTHER);
    }
    CQelTSScrObject* CreateObj() override { return new CVyrTSCheckInNPC; }
};
