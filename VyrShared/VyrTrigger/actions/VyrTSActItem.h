// Gives or takes up to three items, each with its slot type; a slot without
// an index is empty.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSAction.h"

class CVyrTSActItem : public CQelTSAction
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x20000001;
    static constexpr int ITEM_SLOTS = 3;

    struct sITEM_SLOT {
        std::uint32_t stype = 1;
        std::uint32_t iidx = 0xFFFFFFFF;
    };

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    std::uint32_t type = 0;
    sITEM_SLOT slot[ITEM_SLOTS];
};
