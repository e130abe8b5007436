// The running quest's server event has reached its goal.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSCond.h"

// Stores the number by which a script picks the kind of server event.
class CVyrTSCheckSToCEvt : public CQelTSCond
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x10000006;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    // Signed, with -1 as the starting value, so a type that was never set differs from type 0.
    std::int32_t itype = -1;
};
