// A broadcast message; it reaches the client as a server notice with the same values.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSAction.h"

// Holds a broadcast message's values as public fields that a script load fills in and a save
// writes out. The entity type is a constant on the class and is also returned by a virtual call,
// for code that has only a base pointer.
class CVyrTSActBroadMsg : public CQelTSAction
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x20000027;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    std::uint32_t et = 2;
    std::uint32_t uidt = 0;
    std::uint32_t uisht = 0;
    std::uint32_t uibst = 0;
    std::uint32_t uisdt = 0;
    std::uint32_t oc = 0;
    std::uint32_t ot = 0;
    // These three start at the largest 32-bit value, so an unset one differs from 0.
    std::uint32_t oidx = 0xFFFFFFFF;
    std::uint32_t oqtidx = 0xFFFFFFFF;
    std::uint32_t dt = 0xFFFFFFFF;
};
