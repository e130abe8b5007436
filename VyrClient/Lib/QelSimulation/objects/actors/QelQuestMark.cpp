/*
 * Remembers the quest mark last shown and raises an event only when it has to change. Due gathers
 * frame time and says when the mark should be worked out again; Show compares the result with the
 * remembered mark and quest. Enable clears that memory when it takes a mark away, so the same mark
 * is raised afresh after enabling.
 */
#include "VyrClient/Lib/QelSimulation/objects/actors/QelQuestMark.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"

namespace qelquestmark_detail {
// The start mark that names a target: a new target shows again.
constexpr std::uint8_t kTargetedStart = 5;
} // namespace qelquestmark_detail

bool CQelQuestMark::Due(float elapsed)
{
    if (!m_bEnabled)
        return false;
    m_fTime += elapsed;
    if (m_fTime < m_fInterval)
        return false;
    // Time past the interval is dropped: with an interval of 1.0, reaching 1.2 starts again from
    // 0, not 0.2.
    m_fTime = 0.0f;
    return true;
}

void CQelQuestMark::Show(std::uint32_t owner, std::uint8_t mark, const sQUEST_INFO* chosen)
{
    const std::int16_t questId = chosen ? static_cast<std::int16_t>(chosen->sKey.tID) : -1;
    // The quest counts only for mark 5: mark 2 for another quest stays silent, while mark 5 for
    // another quest is raised again.
    if (mark == m_byMark && (mark != qelquestmark_detail::kTargetedStart || questId == m_sQuestId))
        return;
    m_byMark = mark;
    m_sQuestId = questId;
    // The event is given the member copy, so it does not point into the caller's record.
    m_Info = chosen ? *chosen : sQUEST_INFO{};
    CQelSLEventGenerator::QuestMark(owner, m_byMark, m_byMark ? &m_Info : nullptr);
}

void CQelQuestMark::Enable(std::uint32_t owner, int enable)
{
    if (!enable && m_byMark != 0) {
        m_byMark = 0;
        m_sQuestId = -1;
        CQelSLEventGenerator::QuestMark(owner, 0, nullptr);
    }
    m_fTime = 0.0f;
    m_bEnabled = enable;
}

const char* CQelQuestMark::EffectName(std::uint8_t mark)
{
    static constexpr const char* kMarks[] = {"GME_Quest_Start_Mark", "GME_Quest_Process_Mark", "GME_Quest_Clear_Mark",
                                             "GME_Quest_Meet_Mark"};
    return mark >= 1 && mark <= 4 ? kMarks[mark - 1] : nullptr;
}
