// A quest is in progress; the negation flag is only carried.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSCond.h"

// Holds one quest id along with a flag that scripts can set and save.
class CVyrTSCheckProgQuest : public CQelTSCond
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x10000014;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    // The largest 16-bit value marks the id as unset; quest id 0 stays distinct from it.
    std::uint16_t qid = 0xFFFF;
    std::int32_t notflag = 0;
};
