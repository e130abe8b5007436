// The tournament's state: mode 0 the main match, 1 the minor one, 2 either; state 0 open, 1 not open.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSCond.h"

class CVyrTSCheckTolvarState : public CQelTSCond
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x10000016;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;
    // Whether the tournament state the avatar keeps satisfies the mode and the state.
    bool IsConditionYes(std::uint8_t state) const;

    std::int32_t md = 2;
    std::int32_t st = 0;
};
