// The cleared-quest record: one bit per quest id, bit id % 8 of byte id / 8,
// in the layout of the server's record.
#pragma once

#include <array>
#include <cstdint>

#include "VyrShared/VyrTrigger/VyrTSQuestDefine.h"

class CVyrTSCompleteQInfo
{
public:
    static constexpr unsigned int MAX_QUEST_ID = 14000;

    CVyrTSCompleteQInfo() { m_arInfo.fill(0); }

    void SetCompletedQInfo(const sCOMPLETE_QUEST_INFO& info);
    const std::array<std::uint8_t, sizeof(sCOMPLETE_QUEST_INFO)>& GetBytes() const { return m_arInfo; }

    // False, with a message, for an id beyond the last quest.
    bool HasBeenClearQuest(std::uint16_t questId) const;
    void SetClearQuest(std::uint16_t questId, bool cleared);
    // Clears the ids from the first up to, not including, the end.
    void InitQuest(std::uint16_t firstId, std::uint16_t endId);

private:
    std::array<std::uint8_t, sizeof(sCOMPLETE_QUEST_INFO)> m_arInfo;
};
