// Using an item, with a test over its targets: 0 a monster, 1 an NPC of the index, 2 an object, 3 none.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSEvent.h"

class CVyrTSItemUse : public CQelTSEvent
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 4;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    std::uint32_t idx = 0xFFFFFFFF;
    std::int32_t ttype = 3;
    std::uint32_t tidx = 0xFFFFFFFF;
};
