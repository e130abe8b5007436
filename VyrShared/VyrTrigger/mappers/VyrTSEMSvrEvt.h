// The triggers that start on a server event, by event id.
#pragma once

#include "VyrShared/VyrTrigger/mappers/VyrTSEntityKeyedMapper.h"

class CVyrTSEMSvrEvt : public CVyrTSEntityKeyedMapper
{
public:
    static const CQelTSRTTI s_RTTI;

    CVyrTSEMSvrEvt();
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }

protected:
    std::uint32_t KeyOf(const CQelTSEntity& event) const override;
};
