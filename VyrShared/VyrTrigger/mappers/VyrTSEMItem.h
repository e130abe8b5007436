// The triggers that start on using, getting, equipping an item or using a power-reading device, by item index.
#pragma once

#include "VyrShared/VyrTrigger/mappers/VyrTSEntityKeyedMapper.h"

class CVyrTSEMItem : public CVyrTSEntityKeyedMapper
{
public:
    static const CQelTSRTTI s_RTTI;

    CVyrTSEMItem();
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }

protected:
    std::uint32_t KeyOf(const CQelTSEntity& event) const override;
};
