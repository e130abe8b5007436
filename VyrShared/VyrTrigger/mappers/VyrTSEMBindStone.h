// The triggers that start on binding at a bind stone, per trigger set.
#pragma once

#include "VyrShared/VyrTrigger/events/VyrTSBindStone.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSNameListMapper.h"

class CVyrTSEMBindStone : public CVyrTSNameListMapper
{
public:
    static const CQelTSRTTI s_RTTI;

    CVyrTSEMBindStone() : CVyrTSNameListMapper(CVyrTSBindStone::ENTITY_TYPE) {}
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
};
