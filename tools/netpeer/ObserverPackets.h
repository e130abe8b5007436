// The game master's tournament replies as the scripted peer sends them,
// through the client's own layouts (VyrShared/VyrWire/packets/VyrObserverPackets.h).
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <cstdint>
#include <vector>

namespace vyr::netpeer {

// One match of the progress list: its index and progress (0 ready, 1 running, 2 finished).
struct ObserverMatch {
    std::uint8_t index = 0;
    std::uint8_t progress = 0;
};

Bytes GMTolvarServerEnterRes(std::uint16_t result);
Bytes GMTolvarServerLeaveRes(std::uint16_t result);
Bytes GMTolvarMatchProgressInfoRes(std::uint16_t result, std::uint8_t matchType, std::uint8_t stage1,
                                   std::uint8_t stage2, const std::vector<ObserverMatch>& matches);
Bytes GMTolvarMatchArenaEnterRes(std::uint16_t result);
Bytes GMTolvarMatchArenaLeaveRes(std::uint16_t result);
// The road's answers to the five requests (the demo's matches in progress,
// the others granted) and to the hiding commands (the avatar's condition,
// hidden or not); nothing for another request.
std::vector<Bytes> AnswerObserver(const Bytes& body, std::uint32_t avatar);

} // namespace vyr::netpeer
