// Registers (or unregisters) a quest's exception container group.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSAction.h"

// Pairs the register switch with a one-byte group id. A new object registers, as rtype starts
// true, and its gid of 0xFF marks a group not yet chosen.
class CVyrTSActExcCGroup : public CQelTSAction
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x2000002A;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    bool rtype = true;
    std::uint8_t gid = 0xFF;
};
