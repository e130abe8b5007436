// The triggers that start on using a skill, by skill index.
#pragma once

#include "VyrShared/VyrTrigger/mappers/VyrTSEntityKeyedMapper.h"

class CVyrTSEMSkill : public CVyrTSEntityKeyedMapper
{
public:
    static const CQelTSRTTI s_RTTI;

    CVyrTSEMSkill();
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }

protected:
    std::uint32_t KeyOf(const CQelTSEntity& event) const override;
};
