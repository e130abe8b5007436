// Skips to a container of a trigger on the server.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSAction.h"

// Keeps the target of a skip in two public fields that the script overrides load and store.
class CVyrTSActSkipCont : public CQelTSAction
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x2000002B;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    // The unset value is all bits set at each field's width: 0xFFFF here, 0xFF for stcid.
    std::uint16_t stid = 0xFFFF;
    std::uint8_t stcid = 0xFF;
};
