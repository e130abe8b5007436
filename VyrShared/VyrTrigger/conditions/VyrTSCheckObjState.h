// An object's main and show states; the server tests them.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSCond.h"

// Groups an object's address, made of world and object index, with two state values.
class CVyrTSCheckObjState : public CQelTSCond
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x1000000C;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    // Signed, so -1 can mark an unset index.
    std::int32_t widx = -1;
    std::int32_t oidx = -1;
    // The states start at 255, not at -1 like the indexes, so a test for an unset value must
    // differ between the two pairs.
    std::int32_t mstate = 255;
    std::int32_t osh = 255;
};
