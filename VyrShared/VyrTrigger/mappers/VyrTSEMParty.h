// The triggers that start on the party, per trigger set.
#pragma once

#include "VyrShared/VyrTrigger/events/VyrTSParty.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSNameListMapper.h"

class CVyrTSEMParty : public CVyrTSNameListMapper
{
public:
    static const CQelTSRTTI s_RTTI;

    CVyrTSEMParty() : CVyrTSNameListMapper(CVyrTSParty::ENTITY_TYPE) {}
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
};
