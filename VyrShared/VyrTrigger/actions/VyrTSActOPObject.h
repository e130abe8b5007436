// Applies or takes back an object operation for a time.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSAction.h"

// Describes one object operation step. A new object applies, with time 0 and a table index of
// 0xFFFFFFFF, meaning none given; the script methods then fill or store these fields.
class CVyrTSActOPObject : public CQelTSAction
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x20000018;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    bool apply = true;
    std::uint32_t time = 0;
    std::uint32_t tblidx = 0xFFFFFFFF;
};
