// Ends the exception timer that a start-timer action (container, action) attached.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSAction.h"

// Carries the two byte ids that pick the timer to end. Both start at 0xFF, which keeps an id that
// was not set apart from id 0.
class CVyrTSActETimerE : public CQelTSAction
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x2000000C;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    std::uint8_t tceid = 0xFF;
    std::uint8_t taeid = 0xFF;
};
