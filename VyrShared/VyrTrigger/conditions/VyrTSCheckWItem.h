// The avatar wears an item of an index.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSCond.h"

// Holds a single item index that the script methods fill and write back; the object is identified
// through its own type record and entity type.
class CVyrTSCheckWItem : public CQelTSCond
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x10000008;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    // Starts at the largest 32-bit value, so index 0 stays distinct from an unloaded one.
    std::uint32_t iidx = 0xFFFFFFFF;
};
