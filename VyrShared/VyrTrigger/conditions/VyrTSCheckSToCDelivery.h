// Up to three items of the running quest's delivery event, each with its count.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSCond.h"

// Keeps a fixed three pairs in plain fields, so a delivery of fewer items leaves the later pairs
// at their defaults.
class CVyrTSCheckSToCDelivery : public CQelTSCond
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x10000012;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    // An unset slot shows by its index, the largest 32-bit value, and not by its count of 0.
    std::uint32_t iidx0 = 0xFFFFFFFF;
    std::int32_t icnt0 = 0;
    std::uint32_t iidx1 = 0xFFFFFFFF;
    std::int32_t icnt1 = 0;
    std::uint32_t iidx2 = 0xFFFFFFFF;
    std::int32_t icnt2 = 0;
};
