// A sky dungeon step.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSAction.h"

// Keeps a type and an index that the script overrides load and store. An unset idx is 0xFFFFFFFF,
// whereas type starts at 0 and so looks the same unset as set to 0.
class CVyrTSActSkyDgn : public CQelTSAction
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x20000032;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    std::uint32_t type = 0;
    std::uint32_t idx = 0xFFFFFFFF;
};
