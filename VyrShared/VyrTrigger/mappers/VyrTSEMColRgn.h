// The triggers that start on crossing a region; the controller tests the region later, per trigger set.
#pragma once

#include "VyrShared/VyrTrigger/events/VyrTSColRgn.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSNameListMapper.h"

class CVyrTSEMColRgn : public CVyrTSNameListMapper
{
public:
    static const CQelTSRTTI s_RTTI;

    CVyrTSEMColRgn() : CVyrTSNameListMapper(CVyrTSColRgn::ENTITY_TYPE) {}
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
};
