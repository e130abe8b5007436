// The game server's direction plays: a scene for the client to run from the
// simulation's script, an actor's play cancelled, the running scene ended.
#pragma once
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"

struct sGU_CHAR_DIRECT_PLAY : CVyrWirePacket<sGU_CHAR_DIRECT_PLAY, GU_CHAR_DIRECT_PLAY> {
    WireSkip<4> unread;
    std::uint8_t byPlayFlag = 0;           // 1 plays
    std::uint32_t tblidxDirectionLink = 0; // of the direction-link table
    std::uint8_t byOptionBits = 0;         // option bits; 2: the player may skip
    static auto Fields(auto& p) { return std::tie(p.unread, p.byPlayFlag, p.tblidxDirectionLink, p.byOptionBits); }
};

struct sGU_CHAR_DIRECT_PLAY_CANCEL_NFY
    : CVyrWirePacket<sGU_CHAR_DIRECT_PLAY_CANCEL_NFY, GU_CHAR_DIRECT_PLAY_CANCEL_NFY> {
    std::uint32_t hSubject = 0;
    static auto Fields(auto& p) { return std::tie(p.hSubject); }
};

struct sGU_CHAR_DIRECT_PLAY_END : CVyrWirePacket<sGU_CHAR_DIRECT_PLAY_END, GU_CHAR_DIRECT_PLAY_END> {
    static auto Fields(auto&) { return std::tie(); }
};
