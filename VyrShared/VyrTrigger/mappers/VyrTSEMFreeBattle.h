// The triggers that start on a free battle, per trigger set.
#pragma once

#include "VyrShared/VyrTrigger/events/VyrTSFreeBattle.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSNameListMapper.h"

class CVyrTSEMFreeBattle : public CVyrTSNameListMapper
{
public:
    static const CQelTSRTTI s_RTTI;

    CVyrTSEMFreeBattle() : CVyrTSNameListMapper(CVyrTSFreeBattle::ENTITY_TYPE) {}
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
};
