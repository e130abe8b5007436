// An object item of a trigger; the server tests it.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSCond.h"

// Carries one id that scripts set and save through the two data methods.
class CVyrTSCheckObjItem : public CQelTSCond
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x1000000A;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    // Sixteen bits wide, and starting at the largest such value, 65535, so an unset id differs
    // from id 0.
    std::uint16_t tid = 0xFFFF;
};
