// The servers' acts on the demo's observer road.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

DemoRoadPeer::Answers DemoRoadPeer::ObserverAnswers(std::uint16_t opcode, const Bytes& body)
{
    // The game master's tools: only the observer road's character is one.
    if (Plays(DemoRoad::Observer))
        if (std::vector<Bytes> observer = AnswerObserver(body, kDemoAvatar); !observer.empty()) {
            // The arena is a party match's, in the same world; its fighters stand there once the avatar does.
            std::lock_guard<std::mutex> lock(m_mutex);
            if (opcode == UG_TOLVAR_GM_MATCH_ARENA_ENTER_REQ) {
                m_bObserverArriving = true;
                observer.push_back(AvatarWorldInfo(kDemoPartyArenaWorld, kTourneyMajorRule, 0,
                                                   {{.id = kDemoDojo, .level = kDemoDojoLevel}}, m_jumpedAt,
                                                   {.worldId = kDemoWorld}));
            } else if (opcode == UG_TOLVAR_GM_MATCH_ARENA_LEAVE_REQ) {
                observer.push_back(DemoWorldInfo(m_jumpedAt));
                for (int i = 0; i < kDemoObservedSide; ++i) {
                    observer.push_back(ObjectDestroy(kDemoObservedBlue + static_cast<std::uint32_t>(i)));
                    observer.push_back(ObjectDestroy(kDemoObservedRed + static_cast<std::uint32_t>(i)));
                }
            }
            return observer;
        }
    return std::nullopt;
}

} // namespace vyr::netpeer
