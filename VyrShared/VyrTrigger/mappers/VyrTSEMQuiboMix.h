// The triggers that start on mixing items, per trigger set.
#pragma once

#include "VyrShared/VyrTrigger/events/VyrTSQuiboMix.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSNameListMapper.h"

class CVyrTSEMQuiboMix : public CVyrTSNameListMapper
{
public:
    static const CQelTSRTTI s_RTTI;

    CVyrTSEMQuiboMix() : CVyrTSNameListMapper(CVyrTSQuiboMix::ENTITY_TYPE) {}
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
};
