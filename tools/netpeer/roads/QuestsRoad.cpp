// The servers' acts on the demo's quests road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

// Before the quest giver, facing him, close enough for his head to stand clear above the avatar's.
std::vector<Bytes> DemoRoadPeer::QuestGiverVisit()
{
    constexpr float kBefore = 6.0f;
    const std::array<float, 3> at{kDemoQuestGiver.position[0], kDemoQuestGiver.position[1],
                                  kDemoQuestGiver.position[2] - kBefore};
    std::lock_guard<std::mutex> lock(m_mutex);
    m_beforeQuestGiverAt = m_jumpedAt;
    m_movedTo = at;
    return {CharTeleportRes(kVyrResultOk, at, {0, 0, 1}, false, kDemoWorld)};
}

// The run's world left for the open world, where the avatar stood before its visit, so the roads after find
// it where they would have.
std::vector<Bytes> DemoRoadPeer::TimeQuestLeft()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_movedTo = m_beforeQuestGiverAt;
    m_jumpedAt = m_beforeQuestGiverAt;
    return {DemoWorldInfo(m_beforeQuestGiverAt)};
}

DemoRoadPeer::Answers DemoRoadPeer::QuestStepAnswers(std::uint16_t, const Bytes& body)
{
    // Every quest step the client asks is confirmed as asked.
    if (const auto step = Exactly<sUG_TS_CONFIRM_STEP_REQ>(body))
        return Replies{TSConfirmStepRes(step->byTsType, 0, step->tId, step->tcCurId, step->tcNextId)};
    // A quest given up is granted.
    if (const auto giveUp = Exactly<sUG_QUEST_GIVEUP_REQ>(body))
        return Replies{QuestGiveUpRes(giveUp->tId, 0)};
    return std::nullopt;
}

DemoRoadPeer::Answers DemoRoadPeer::QuestItemAnswers(std::uint16_t, const Bytes& body)
{
    // A quest item thrown away leaves its slot.
    if (Plays(DemoRoad::Quests))
        if (const auto discard = Exactly<sUG_QUEST_ITEM_DELETE_REQ>(body))
            return Replies{QuestItemDeleteRes(kVyrResultOk, discard->byDeletePos),
                           QuestItemDeleteNfy(discard->byDeletePos)};
    return std::nullopt;
}

DemoRoadPeer::Answers DemoRoadPeer::TimeQuestAnswers(std::uint16_t, const Bytes& body)
{
    // The quest giver's time-machine quest lets the avatar in.
    if (Plays(DemoRoad::Quests))
        if (Exactly<sUG_TIMEQUEST_ENTER_REQ>(body)) {
            // The run's world is the camp again, under the time machine's rule, the run's start beside
            // the quest giver: a place of its own, so the client announces its arrival there.
            constexpr std::array<float, 3> kTimeQuestStart{-6, 0, 17};
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bTimeQuestArriving = true;
            m_movedTo = kTimeQuestStart;
            return Replies{TimeQuestEnterRes(kVyrResultOk),
                           DemoWorldInfo(kTimeQuestStart, kTimeQuestRule, kDemoTimeQuest)};
        }
    return std::nullopt;
}

} // namespace vyr::netpeer
