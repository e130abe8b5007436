// The slot machine, in a state.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSEvent.h"

// Lets code that holds only a base CQelTSEvent pointer recognise this event, through its own RTTI
// record or entity type 18; st stays 0 until something sets it.
class CVyrTSSlotMachine : public CQelTSEvent
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 18;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    std::int32_t st = 0;
};
