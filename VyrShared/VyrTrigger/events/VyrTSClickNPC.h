// Clicking an NPC: the NPC indexes of the script, of which the first counts.
#pragma once

#include <cstdint>
#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSEvent.h"

class CVyrTSClickNPC : public CQelTSEvent
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 1;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    // The first NPC index; 0 without one.
    std::uint32_t GetNPCIdx() const { return npcidx.empty() ? 0 : npcidx.front(); }

    std::vector<std::uint32_t> npcidx;
};
