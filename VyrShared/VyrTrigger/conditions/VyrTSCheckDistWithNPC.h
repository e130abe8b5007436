// A distance to the NPCs of a list; the server tests it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSCond.h"

class CVyrTSCheckDistWithNPC : public CQelTSCond
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x10000011;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    // Only digits and ';'; a refused text leaves the list empty, with a log line.
    bool SetNPCIndexList(const std::string& text);

    float dist = 0.0f;
    std::vector<std::uint32_t> idxlist;
};
