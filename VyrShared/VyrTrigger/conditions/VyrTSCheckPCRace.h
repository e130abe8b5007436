// The avatar's race has its bit in raceflg.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSCond.h"

// Packs the accepted races into one mask, at one bit per race.
class CVyrTSCheckPCRace : public CQelTSCond
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x10000003;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    // Races combine by OR: bits 0 and 1 together give 3. The default 0 has no bit set and so names
    // no race.
    std::uint32_t raceflg = 0;
};
