// Makes CVyrTSClickNPC objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSEvent.h"
#include "VyrShared/VyrTrigger/events/VyrTSClickNPC.h"

class CVyrTSEntityFactoryType_CVyrTSClickNPC : public CQelTSEntityFactoryType_CQelTSEvent
{
public:
    // npcidx is registered as a real or a list, unlike the single index of a mob click, which goes
    // in as other.
    CVyrTSEntityFactoryType_CVyrTSClickNPC() { RegisterProperty("npcidx", PROPERTY_TYPE_REAL_OR_LIST); }
    // Ownership passes to the caller.
    CQelTSScrObject* CreateObj() override { return new CVyrTSClickNPC; }
};
