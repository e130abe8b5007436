// Makes CVyrTSCheckNPCDead objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSCond.h"
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckNPCDead.h"

// Registers idxlist as real-or-list, the kind that CVyrTSCheckDistWithNPC's factory also gives
// this name, and allocates a condition per call.
class CVyrTSEntityFactoryType_CVyrTSCheckNPCDead : public CQelTSEntityFactoryType_CQelTSCond
{
public:
    CVyrTSEntityFactoryType_CVyrTSCheckNPCDead() { RegisterProperty("idxlist", PROPERTY_TYPE_REAL_OR_LIST); }
    CQelTSScrObject* CreateObj() override { return new CVyrTSCheckNPCDead; }
};
