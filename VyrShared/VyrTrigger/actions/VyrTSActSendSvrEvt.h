// An event the server raises; the client only keeps it with the script.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSAction.h"

// Holds a server event's parameters as public fields, filled and written back by the two script
// overrides, while the class constants identify it through the base interface.
class CVyrTSActSendSvrEvt : public CQelTSAction
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x20000012;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    std::uint32_t type = 0;
    // Eight bits wide, so its starting value is 0xFF rather than 0xFFFFFFFF.
    std::uint8_t ttype = 0xFF;
    std::uint32_t id = 0xFFFFFFFF;
    std::uint32_t tblidx = 0xFFFFFFFF;
    std::uint32_t stype = 0;
    float stradius = 0.0f;
};
