// The triggers that start on clicking a monster, keyed by the monster groups
// of the monster table; the build takes that table.
#pragma once

#include "VyrShared/VyrTrigger/mappers/VyrTSTableKeyedMapper.h"

class CVyrTSEMMob : public CVyrTSTableKeyedMapper
{
public:
    static const CQelTSRTTI s_RTTI;

    CVyrTSEMMob();
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }

protected:
    KEYS TableKeys(void* table, void* extra) override;
    void EventKeys(const CQelTSEntity& event, void* extra, KEYS& keys) const override;
};
