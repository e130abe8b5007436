// The triggers that start on searching for quests, per trigger set.
#pragma once

#include "VyrShared/VyrTrigger/events/VyrTSSearchQuest.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSNameListMapper.h"

class CVyrTSEMSearchQuest : public CVyrTSNameListMapper
{
public:
    static const CQelTSRTTI s_RTTI;

    CVyrTSEMSearchQuest() : CVyrTSNameListMapper(CVyrTSSearchQuest::ENTITY_TYPE) {}
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
};
