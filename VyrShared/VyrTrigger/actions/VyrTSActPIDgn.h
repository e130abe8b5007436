// A party instance dungeon by difficulty.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSAction.h"

// Keeps a type beside three separate indices, so one action can hold several at once. Type starts
// at 0 and each index at 0xFFFFFFFF, which marks it as not given.
class CVyrTSActPIDgn : public CQelTSAction
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x20000023;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    std::uint32_t type = 0;
    std::uint32_t nidx = 0xFFFFFFFF;
    std::uint32_t hidx = 0xFFFFFFFF;
    std::uint32_t ridx = 0xFFFFFFFF;
};
