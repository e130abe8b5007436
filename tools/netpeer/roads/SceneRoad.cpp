// The servers' acts on the demo's scene road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

DemoRoadPeer::Answers DemoRoadPeer::ScenePlayAnswers(std::uint16_t, const Bytes& body)
{
    const auto step = Exactly<sUG_CHAR_MOVE>(body);
    // A step on foot plays the scene when it is armed: after the ride, and again after the first scene.
    if (step && step->byMoveKey != 0 && !m_bRiding && m_bSceneArmed.exchange(false)) {
        return Replies{CharDirectPlay(kDemoScene, kSceneSkippable)};
    }
    return std::nullopt;
}

DemoRoadPeer::Answers DemoRoadPeer::SceneEndAnswers(std::uint16_t, const Bytes& body)
{
    // The first scene ends once acknowledged, and the next step plays it again; the client sends
    // nothing for the second's end.
    if (Exactly<sUG_CHAR_DIRECT_PLAY_ACK>(body) && ++m_iScenesAcked == 1) {
        m_bSceneArmed = true;
        return Replies{CharDirectPlayEnd()};
    }
    // A skip is granted by telling who skipped and ending the scene.
    if (Exactly<sUG_CHAR_DIRECT_PLAY_CANCEL>(body))
        return Replies{CharDirectPlayCancelNfy(kDemoAvatar), CharDirectPlayEnd()};
    return std::nullopt;
}

void DemoRoadPeer::SceneEntry(EntryStep step, EntryParts&)
{
    // On its own the scene's road plays the scene at the first step; in the whole demo the ride's end arms it.
    if (step == EntryStep::Made && m_road == DemoRoad::Scene)
        m_bSceneArmed = true;
}

} // namespace vyr::netpeer
