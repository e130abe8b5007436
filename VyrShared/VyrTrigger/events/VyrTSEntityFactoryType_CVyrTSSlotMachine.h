// Makes CVyrTSSlotMachine objects and accepts their script properties.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEntityFactoryType_CQelTSEvent.h"
#include "VyrShared/VyrTrigger/events/VyrTSSlotMachine.h"

class CVyrTSEntityFactoryType_CVyrTSSlotMachine : public CQelTSEntityFactoryType_CQelTSEvent
{
public:
    // st is the only key that CVyrTSSlotMachine exchanges with a script, and both sides spell it
    // alike.
    CVyrTSEntityFactoryType_CVyrTSSlotMachine() { RegisterProperty("st", PROPERTY_TYPE_OTHER); }
    // The caller owns the new event.
    CQelTSScrObject* CreateObj() override { return new CVyrTSSlotMachine; }
};
