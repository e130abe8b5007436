// The end container: a group that reaches it is over. It keeps an end type
// and never follows a link, although its script may name one.
#pragma once

#include <cstdint>

#include "VyrShared/VyrTrigger/containers/VyrTSContGAct.h"

class CVyrTSContEnd : public CVyrTSContGAct
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x30000005;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    std::int32_t GetEndType() const { return m_nEndType; }

private:
    std::int32_t m_nEndType = 0;
};
