// Registers a quest's information: the texts the quest window shows, its
// grade and sort, the reward container of group 0, and up to five position
// markers for the map.
#pragma once

#include <bit>
#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSAction.h"

class CVyrTSActRegQInfo : public CQelTSAction
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ENTITY_TYPE = 0x20000005;
    static constexpr int MAX_MARKER = 5;
    static constexpr int MAX_PAT = 5;

    // A marker without a world (0xFFFFFFFF) is none; every word starts with all bits set.
    struct sMARKER {
        std::uint32_t widx = 0xFFFFFFFF;
        float x = std::bit_cast<float>(0xFFFFFFFFu);
        float y = std::bit_cast<float>(0xFFFFFFFFu);
        float z = std::bit_cast<float>(0xFFFFFFFFu);
        std::uint32_t ttip = 0xFFFFFFFF;
    };

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    unsigned int GetEntityType() const override { return ENTITY_TYPE; }
    void ApplyScriptDataForScript(const CQelTSScrProperty& properties) override;
    void TakeScriptDataForScript(CQelTSScrProperty& properties) override;

    // The eight words the quest controller takes as they stand.
    std::uint32_t title = 0xFFFFFFFF;
    std::uint32_t area = 0xFFFFFFFF;
    std::uint32_t goal = 0xFFFFFFFF;
    std::uint32_t grade = 0xFFFFFFFF;
    std::uint32_t gtype = 0xFFFFFFFF;
    std::int32_t stype = -1; // the sort type's bit number 0 to 7
    std::uint32_t sort = 0xFFFFFFFF;
    std::uint32_t cont = 0xFFFFFFFF;

    std::uint8_t rwd = 0xFF;
    sMARKER marker[MAX_MARKER];
    std::uint32_t pat[MAX_PAT] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    std::uint32_t scitem = 0xFFFFFFFF;
};
