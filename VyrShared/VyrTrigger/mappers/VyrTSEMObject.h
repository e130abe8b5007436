// The triggers that start on clicking or touching a placed object of one
// world, keyed by the objects of that world's object table; the build takes
// the table and a pointer to the world's index.
#pragma once

#include "VyrShared/VyrTrigger/mappers/VyrTSTableKeyedMapper.h"

class CVyrTSEMObject : public CVyrTSTableKeyedMapper
{
public:
    static const CQelTSRTTI s_RTTI;

    CVyrTSEMObject();
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }

protected:
    KEYS TableKeys(void* table, void* extra) override;
    void EventKeys(const CQelTSEntity& event, void* extra, KEYS& keys) const override;
};
