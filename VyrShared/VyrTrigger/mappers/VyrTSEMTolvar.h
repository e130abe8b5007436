// The triggers that start on the tournament, per trigger set.
#pragma once

#include "VyrShared/VyrTrigger/events/VyrTSTolvar.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSNameListMapper.h"

class CVyrTSEMTolvar : public CVyrTSNameListMapper
{
public:
    static const CQelTSRTTI s_RTTI;

    CVyrTSEMTolvar() : CVyrTSNameListMapper(CVyrTSTolvar::ENTITY_TYPE) {}
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
};
