// A world object says a quest text: in its menu (type 0) or at once (type 1).
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSAction.h"

class CVyrTSActObjConv : public CQelTSAction
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x20000010;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    std::uint32_t widx = 0xFFFFFFFF;
    std::uint32_t idx = 0xFFFFFFFF;
    std::uint32_t ctype = 0;
    std::uint32_t conv = 0xFFFFFFFF;
};
