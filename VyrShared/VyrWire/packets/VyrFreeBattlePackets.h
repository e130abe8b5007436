// The free battle: the client's challenge and its answer to one, and the game
// server's replies and notices from the challenge to the battle's end.
#pragma once
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstdint>

struct sUG_FREEBATTLE_ACCEPT_RES : CVyrWirePacket<sUG_FREEBATTLE_ACCEPT_RES, UG_FREEBATTLE_ACCEPT_RES> {
    std::uint8_t byAccept = 0; // 1 accepted, 0 declined, 2 answered without the player
    static auto Fields(auto& p) { return std::tie(p.byAccept); }
};

struct sUG_FREEBATTLE_CHALLENGE_REQ : CVyrWirePacket<sUG_FREEBATTLE_CHALLENGE_REQ, UG_FREEBATTLE_CHALLENGE_REQ> {
    std::uint32_t hTarget = 0;
    static auto Fields(auto& p) { return std::tie(p.hTarget); }
};

// ---- the game server's free-battle replies and notices

// Its first four bytes are not read.
struct sGU_FREEBATTLE_CHALLENGE_RES : CVyrWirePacket<sGU_FREEBATTLE_CHALLENGE_RES, GU_FREEBATTLE_CHALLENGE_RES> {
    WireSkip<4> unread;
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.unread, p.wResultCode); }
};

struct sGU_FREEBATTLE_ACCEPT_REQ : CVyrWirePacket<sGU_FREEBATTLE_ACCEPT_REQ, GU_FREEBATTLE_ACCEPT_REQ> {
    std::uint32_t hChallenger = 0;
    static auto Fields(auto& p) { return std::tie(p.hChallenger); }
};

struct sGU_FREEBATTLE_CANCEL_NFY : CVyrWirePacket<sGU_FREEBATTLE_CANCEL_NFY, GU_FREEBATTLE_CANCEL_NFY> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

// The opponent and the centre of the battle's stage.
struct sGU_FREEBATTLE_START_NFY : CVyrWirePacket<sGU_FREEBATTLE_START_NFY, GU_FREEBATTLE_START_NFY> {
    std::uint32_t hTarget = 0;
    float fX = 0.0f;
    float fY = 0.0f;
    float fZ = 0.0f;
    static auto Fields(auto& p) { return std::tie(p.hTarget, p.fX, p.fY, p.fZ); }
};

// 0 the avatar won, 1 it lost, anything else a draw.
struct sGU_FREEBATTLE_END_NFY : CVyrWirePacket<sGU_FREEBATTLE_END_NFY, GU_FREEBATTLE_END_NFY> {
    std::uint8_t byOutcome = 0;
    static auto Fields(auto& p) { return std::tie(p.byOutcome); }
};

// The object that entered or left a free PvP zone.
struct sGU_WORLD_FREE_PVP_ZONE_ENTERED_NFY
    : CVyrWirePacket<sGU_WORLD_FREE_PVP_ZONE_ENTERED_NFY, GU_WORLD_FREE_PVP_ZONE_ENTERED_NFY> {
    std::uint32_t hObject = 0;
    static auto Fields(auto& p) { return std::tie(p.hObject); }
};

struct sGU_WORLD_FREE_PVP_ZONE_LEFT_NFY
    : CVyrWirePacket<sGU_WORLD_FREE_PVP_ZONE_LEFT_NFY, GU_WORLD_FREE_PVP_ZONE_LEFT_NFY> {
    std::uint32_t hObject = 0;
    static auto Fields(auto& p) { return std::tie(p.hObject); }
};

// Notices that carry nothing but their opcode.
struct sGU_FREEBATTLE_OUTSIDE_NFY : CVyrWirePacket<sGU_FREEBATTLE_OUTSIDE_NFY, GU_FREEBATTLE_OUTSIDE_NFY> {
    static auto Fields(auto&) { return std::tie(); }
};
struct sGU_FREEBATTLE_INSIDE_NFY : CVyrWirePacket<sGU_FREEBATTLE_INSIDE_NFY, GU_FREEBATTLE_INSIDE_NFY> {
    static auto Fields(auto&) { return std::tie(); }
};
