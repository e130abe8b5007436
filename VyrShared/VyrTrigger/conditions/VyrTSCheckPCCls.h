// The avatar's class has its bit in clsflg.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSCond.h"

// Keeps a set of classes as bits of one number, so one condition can accept several.
class CVyrTSCheckPCCls : public CQelTSCond
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x10000002;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    // A value of 5 has bits 0 and 2 set and so names two classes; the default 0 names none.
    std::uint32_t clsflg = 0;
};
