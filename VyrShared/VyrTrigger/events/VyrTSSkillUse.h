// Using a skill: kind 3 by skill and target test, other kinds by kind; rp masks the bonus kinds.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSEvent.h"

class CVyrTSSkillUse : public CQelTSEvent
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 9;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    std::int32_t stype = 3;
    std::uint32_t idx = 0xFFFFFFFF;
    std::int32_t ttype = -1;
    std::uint32_t tidx = 0xFFFFFFFF;
    std::uint32_t rp = 0;
};
