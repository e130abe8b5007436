// Getting an item of a table index.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSEvent.h"

class CVyrTSItemGet : public CQelTSEvent
{
public:
    static const CQelTSRTTI s_RTTI;
    // A compile-time constant, so the number is available without an object; GetEntityType gives
    // the same number through a base pointer.
    static constexpr unsigned int ENTITY_TYPE = 5;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    // Starts at the largest 32-bit value, which keeps index 0 distinct from an unset one.
    std::uint32_t idx = 0xFFFFFFFF;
};
