// A telecast: an NPC shown with a speech for a display time.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSAction.h"

// Keeps what a telecast needs as public fields that the script overrides load and store. The two
// indices and msgtype start with all bits set, meaning unset, while type and dsptime start at 0.
class CVyrTSActTelecast : public CQelTSAction
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x20000016;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    std::uint32_t type = 0;
    std::uint32_t npcidx = 0xFFFFFFFF;
    std::uint8_t msgtype = 0xFF;
    std::uint32_t speechidx = 0xFFFFFFFF;
    std::uint32_t dsptime = 0;
};
