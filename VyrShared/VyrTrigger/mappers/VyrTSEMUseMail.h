// The triggers that start on using mail, per trigger set.
#pragma once

#include "VyrShared/VyrTrigger/events/VyrTSUseMail.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSNameListMapper.h"

class CVyrTSEMUseMail : public CVyrTSNameListMapper
{
public:
    static const CQelTSRTTI s_RTTI;

    CVyrTSEMUseMail() : CVyrTSNameListMapper(CVyrTSUseMail::ENTITY_TYPE) {}
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
};
