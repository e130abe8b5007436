// Gives or takes up to three quest items, each with a count and a
// probability; a slot without an index is empty.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSAction.h"

class CVyrTSActQItem : public CQelTSAction
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x20000003;
    static constexpr int QITEM_SLOTS = 3;

    struct sQITEM_SLOT {
        std::uint32_t iidx = 0xFFFFFFFF;
        std::uint32_t icnt = 0;
        float iprob = 1.0f;
    };

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    std::uint32_t type = 0;
    sQITEM_SLOT slot[QITEM_SLOTS];
};
