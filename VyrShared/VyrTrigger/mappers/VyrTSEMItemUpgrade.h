// The triggers that start on upgrading an item, per trigger set.
#pragma once

#include "VyrShared/VyrTrigger/events/VyrTSItemUpgrade.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSNameListMapper.h"

class CVyrTSEMItemUpgrade : public CVyrTSNameListMapper
{
public:
    static const CQelTSRTTI s_RTTI;

    CVyrTSEMItemUpgrade() : CVyrTSNameListMapper(CVyrTSItemUpgrade::ENTITY_TYPE) {}
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
};
