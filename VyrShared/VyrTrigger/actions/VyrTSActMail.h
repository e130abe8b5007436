// A mail with money and items; it keeps its own copy of the action id.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSAction.h"

class CVyrTSActMail : public CQelTSAction
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x20000030;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    std::uint32_t kolda = 0xFFFFFFFF;
    std::uint8_t icnt = 0xFF;
    std::uint32_t itidx = 0xFFFFFFFF;
    std::uint8_t taid = 0xFF; // its own copy of the action id
    std::uint32_t dtidx = 0xFFFFFFFF;
    std::uint32_t stidx = 0xFFFFFFFF;
};
