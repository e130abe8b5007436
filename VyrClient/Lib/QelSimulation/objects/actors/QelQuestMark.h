// The quest mark an NPC or a trigger object shows: checked on a period while
// enabled, raised only when it changes, and taken away when disabled.
#pragma once
#include "VyrShared/VyrTrigger/VyrTSQuestDefine.h"

#include <cstdint>

class CQelQuestMark
{
public:
    explicit CQelQuestMark(float interval) : m_fInterval(interval) {}

    // True when the period has passed and the mark should be worked out again.
    bool Due(float elapsed);
    // The mark worked out for the owner; raised when it differs from the shown one.
    void Show(std::uint32_t owner, std::uint8_t mark, const sQUEST_INFO* chosen);
    // Disabling takes a shown mark away; either way the period starts again.
    void Enable(std::uint32_t owner, int enable);

    std::uint8_t GetMark() const { return m_byMark; }
    // The effect that shows a mark (1 start, 2 under way, 3 reached, 4 meet); null for the others.
    static const char* EffectName(std::uint8_t mark);

private:
    float m_fInterval;
    float m_fTime = 0.0f;
    std::int32_t m_bEnabled = 1;
    std::uint8_t m_byMark = 0;
    std::int16_t m_sQuestId = -1;
    sQUEST_INFO m_Info;
};
