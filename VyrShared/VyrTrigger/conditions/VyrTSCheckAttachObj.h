// Objects of a world attached to the avatar; the server tests it.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "QelLib/Shared/QelTrigger/QelTSCond.h"

class CVyrTSCheckAttachObj : public CQelTSCond
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x10000013;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    // Only digits and ';': anything else empties the set, with a log line.
    void UnPackingObjectIdxList(const std::string& text, std::set<std::uint32_t>& set);

    std::uint32_t widx = 0xFFFFFFFF;
    std::set<std::uint32_t> objidx;
};
