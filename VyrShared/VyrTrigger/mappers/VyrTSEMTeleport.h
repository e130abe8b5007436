// The triggers that start on teleporting, per trigger set.
#pragma once

#include "VyrShared/VyrTrigger/events/VyrTSTeleport.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSNameListMapper.h"

class CVyrTSEMTeleport : public CVyrTSNameListMapper
{
public:
    static const CQelTSRTTI s_RTTI;

    CVyrTSEMTeleport() : CVyrTSNameListMapper(CVyrTSTeleport::ENTITY_TYPE) {}
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
};
