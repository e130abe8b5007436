// The avatar's level lies within minlvl..maxlvl.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSCond.h"

// Stores a level range that scripts set through two separate properties.
class CVyrTSCheckLvl : public CQelTSCond
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x10000001;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    // Both bounds start at 0, so a range left unset spans just level 0; a script wanting levels 10
    // to 20 has to give both.
    std::int32_t minlvl = 0;
    std::int32_t maxlvl = 0;
};
