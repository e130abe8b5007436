// The triggers that start on clicking an NPC, keyed by the NPCs of the NPC
// table whose function flags carry bit 0x20; the build takes that table.
#pragma once

#include "VyrShared/VyrTrigger/mappers/VyrTSTableKeyedMapper.h"

class CVyrTSEMNPC : public CVyrTSTableKeyedMapper
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr std::uint32_t NPC_TRIGGER_FLAG = 0x20;

    CVyrTSEMNPC();
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }

protected:
    KEYS TableKeys(void* table, void* extra) override;
    void EventKeys(const CQelTSEntity& event, void* extra, KEYS& keys) const override;
};
