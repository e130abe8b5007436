// Receiving a server event by id.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSEvent.h"

class CVyrTSRcvSvrEvt : public CQelTSEvent
{
public:
    static const CQelTSRTTI s_RTTI;
    // Fixed at compile time and returned by GetEntityType, so code holding a base pointer gets the
    // same number.
    static constexpr unsigned int ENTITY_TYPE = 8;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    // An unset id is the largest 32-bit value, so an id of 0 can still be told apart.
    std::uint32_t id = 0xFFFFFFFF;
};
