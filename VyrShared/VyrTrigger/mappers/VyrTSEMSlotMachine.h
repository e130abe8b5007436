// The triggers that start on the slot machine, per trigger set.
#pragma once

#include "VyrShared/VyrTrigger/events/VyrTSSlotMachine.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSNameListMapper.h"

class CVyrTSEMSlotMachine : public CVyrTSNameListMapper
{
public:
    static const CQelTSRTTI s_RTTI;

    CVyrTSEMSlotMachine() : CVyrTSNameListMapper(CVyrTSSlotMachine::ENTITY_TYPE) {}
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
};
