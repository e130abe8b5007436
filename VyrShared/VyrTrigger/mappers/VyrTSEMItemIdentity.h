// The triggers that start on identifying an item, per trigger set.
#pragma once

#include "VyrShared/VyrTrigger/events/VyrTSItemIdentity.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSNameListMapper.h"

class CVyrTSEMItemIdentity : public CVyrTSNameListMapper
{
public:
    static const CQelTSRTTI s_RTTI;

    CVyrTSEMItemIdentity() : CVyrTSNameListMapper(CVyrTSItemIdentity::ENTITY_TYPE) {}
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
};
