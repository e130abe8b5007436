// The dojo scramble's packets as the scripted peer sends them: the chat
// server's dojo brief, the two sides, the scramble's states and its points
// (through their layouts in VyrShared/VyrWire/packets/VyrDojoPackets.h).
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vyr::netpeer {

// The scramble road's dojo (dojo table row), its defending guild (the demo
// avatar's, Lobos) and the guild that challenges it.
inline constexpr std::uint32_t kDemoScrambleDojo = 330;
inline constexpr std::uint32_t kDemoScrambleDefender = 7, kDemoScrambleChallenger = 3301;
// The battle's length as the server announces it, in seconds.
inline constexpr std::uint32_t kDemoScrambleBattle = 754;

// The scramble's points: each pair the defence's (team 1) first.
struct DemoScramblePoints {
    std::uint8_t members[2] = {};
    std::uint8_t seals[2] = {};
    std::uint32_t points[2] = {};
    std::uint32_t charge[2] = {};
};

// The dojo's brief, the sides and the ready state, the state ending at `end` (seconds since the epoch).
std::vector<Bytes> ScrambleReady(std::int64_t end);
Bytes ScrambleState(std::uint8_t state, std::int64_t end);
Bytes ScramblePoints(const DemoScramblePoints& points);

} // namespace vyr::netpeer
