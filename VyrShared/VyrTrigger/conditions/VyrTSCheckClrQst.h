// Cleared quests: every quest of the all-of list and, when the any-of list
// holds some, one of them. The link flags and the next-quest links are
// carried for the server.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSCond.h"

class CVyrTSCheckClrQst : public CQelTSCond
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x10000005;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    // Only digits and ';'; a refused text empties the list, with a log line.
    bool SetAndIdList(const std::string& text);
    bool SetOrIdList(const std::string& text);
    // Spaces are skipped; another character refuses the text.
    bool ParsingNextQidLink(const std::string& text);

    std::vector<std::uint16_t> andlist;
    std::vector<std::uint16_t> orlist;
    std::uint8_t flink = 0;
    std::uint8_t notflag = 0;
    std::vector<std::uint16_t> flinknextqid;
};
