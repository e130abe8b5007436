// The start container of a trigger: a general-condition container that opens
// the line, with the dialog text the quest list shows for it.
#pragma once

#include <cstdint>

#include "VyrShared/VyrTrigger/containers/VyrTSContGCond.h"

class CVyrTSContStart : public CVyrTSContGCond
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x30000002;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    std::int32_t GetStartDialog() const { return m_nStartDialog; }

private:
    std::int32_t m_nStartDialog = -1;
};
