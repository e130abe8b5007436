// The triggers that start on a level check, per trigger set.
#pragma once

#include "VyrShared/VyrTrigger/events/VyrTSLevelCheck.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSNameListMapper.h"

class CVyrTSEMLevelCheck : public CVyrTSNameListMapper
{
public:
    static const CQelTSRTTI s_RTTI;

    CVyrTSEMLevelCheck() : CVyrTSNameListMapper(CVyrTSLevelCheck::ENTITY_TYPE) {}
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
};
