/*
 * Keeps and answers which quests are cleared. SetCompletedQInfo overwrites the whole bit array
 * from the server's record, while SetClearQuest and InitQuest change single bits and
 * HasBeenClearQuest reads one. They share m_arInfo, so a later full copy replaces earlier local
 * changes.
 */
#include "VyrShared/VyrTrigger/VyrTSCompleteQInfo.h"

#include <cstdio>
#include <cstring>

#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"

// 14000 ids fill 1750 bytes exactly. With the two sizes tied, checking an id against MAX_QUEST_ID
// also bounds the byte index id / 8.
static_assert(CVyrTSCompleteQInfo::MAX_QUEST_ID == sizeof(sCOMPLETE_QUEST_INFO) * 8);

void CVyrTSCompleteQInfo::SetCompletedQInfo(const sCOMPLETE_QUEST_INFO& info)
{
    std::memcpy(m_arInfo.data(), info.abyQCInfo, m_arInfo.size());
}

bool CVyrTSCompleteQInfo::HasBeenClearQuest(std::uint16_t questId) const
{
    if (questId >= MAX_QUEST_ID) {
        std::printf("Over the max quest id. Info[%d]. [%s]\n", questId, QelTSLocation().c_str());
        return false;
    }
    // Id 13 is bit 5 of byte 1.
    return (m_arInfo[questId / 8] >> (questId % 8)) & 1u;
}

void CVyrTSCompleteQInfo::SetClearQuest(std::uint16_t questId, bool cleared)
{
    if (questId >= MAX_QUEST_ID) {
        std::printf("Over the max quest id. Info[%d]. [%s]\n", questId, QelTSLocation().c_str());
        return;
    }
    // For id 13 the mask is 0x20, and clearing keeps the byte's bits under 0xDF.
    const std::uint8_t bit = static_cast<std::uint8_t>(1u << (questId % 8));
    if (cleared)
        m_arInfo[questId / 8] |= bit;
    else
        m_arInfo[questId / 8] &= static_cast<std::uint8_t>(~bit);
}

void CVyrTSCompleteQInfo::InitQuest(std::uint16_t firstId, std::uint16_t endId)
{
    if (firstId >= endId)
        return;
    // Each id of the range is cleared on its own; one beyond the last quest is reported and skipped.
    for (unsigned int id = firstId; id < endId; ++id) {
        // A range of 13998 to 14002 clears 13998 and 13999 and logs 14000 and 14001.
        if (id >= MAX_QUEST_ID) {
            CQelTSLog::Log("Over the max quest id. Info[%d]. [%s]", static_cast<int>(id), QelTSLocation().c_str());
            continue;
        }
        m_arInfo[id / 8] &= static_cast<std::uint8_t>(~(1u << (id % 8)));
    }
}
