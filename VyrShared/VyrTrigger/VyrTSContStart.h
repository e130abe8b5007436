// The start container of a trigger: a general-condition container that opens the line.
#pragma once

#include <cstdint>

#include "VyrShared/VyrTrigger/VyrTSContGCond.h"

class CVyrTSContStart : public CVyrTSContGCond
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x30000002;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
};
