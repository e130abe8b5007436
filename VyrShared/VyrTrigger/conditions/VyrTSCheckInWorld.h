// The avatar is in a world.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSCond.h"

// Holds the one world index that the condition is about.
class CVyrTSCheckInWorld : public CQelTSCond
{
public:
    static const CQelTSRTTI s_RTTI;
    // A compile-time constant, so it can serve as a case label; GetEntityType gives the same value
    // through a base pointer.
    static constexpr unsigned int ENTITY_TYPE = 0x1000000D;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    // The default is the largest 32-bit value, which keeps an unset index apart from world 0.
    std::uint32_t widx = 0xFFFFFFFF;
};
