// The triggers that start on a quest event, per trigger set.
#pragma once

#include "VyrShared/VyrTrigger/events/VyrTSQuest.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSNameListMapper.h"

class CVyrTSEMQuest : public CVyrTSNameListMapper
{
public:
    static const CQelTSRTTI s_RTTI;

    CVyrTSEMQuest() : CVyrTSNameListMapper(CVyrTSQuest::ENTITY_TYPE) {}
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
};
