// Using a power-reading device, with the target test of an item use.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSEvent.h"

class CVyrTSScoutUse : public CQelTSEvent
{
public:
    static const CQelTSRTTI s_RTTI;
    // Differs from the 4 of CVyrTSItemUse, so the two stay distinct although their fields are
    // alike.
    static constexpr unsigned int ENTITY_TYPE = 7;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    std::uint32_t idx = 0xFFFFFFFF;
    // Starts at 3, the same default as ttype in CVyrTSItemUse, where 3 stands for no target.
    std::int32_t tt = 3;
    std::uint32_t tidx = 0xFFFFFFFF;
};
