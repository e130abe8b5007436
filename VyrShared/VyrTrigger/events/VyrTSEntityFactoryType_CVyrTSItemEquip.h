// Makes CVyrTSItemEquip objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSEvent.h"
#include "VyrShared/VyrTrigger/events/VyrTSItemEquip.h"

class CVyrTSEntityFactoryType_CVyrTSItemEquip : public CQelTSEntityFactoryType_CQelTSEvent
{
public:
    // CVyrTSItemEquip looks its value up by this exact text, so the two spellings have to change
    // together.
    CVyrTSEntityFactoryType_CVyrTSItemEquip() { RegisterProperty("idx", PROPERTY_TYPE_OTHER); }
    // Each call allocates a fresh event that the caller owns.
    CQelTSScrObject* CreateObj() override { return new CVyrTSItemEquip; }
};
