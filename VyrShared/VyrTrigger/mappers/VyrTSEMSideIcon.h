// The triggers that start on clicking a side icon, by icon type.
#pragma once

#include "VyrShared/VyrTrigger/mappers/VyrTSEntityKeyedMapper.h"

class CVyrTSEMSideIcon : public CVyrTSEntityKeyedMapper
{
public:
    static const CQelTSRTTI s_RTTI;

    CVyrTSEMSideIcon();
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }

protected:
    std::uint32_t KeyOf(const CQelTSEntity& event) const override;
};
