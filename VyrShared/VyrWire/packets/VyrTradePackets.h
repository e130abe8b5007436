// The client's trade requests that the game-server builder sends: the answer
// to a trade asked for and the money offered.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstdint>

struct sUG_TRADE_OK_REQ : CVyrWirePacket<sUG_TRADE_OK_REQ, UG_TRADE_OK_REQ> {
    std::uint32_t handle = 0; // the player who asked
    std::uint8_t byOK = 0;    // 1 accepted, 0 declined, 2 answered without the player
    static auto Fields(auto& p) { return std::tie(p.handle, p.byOK); }
};

struct sUG_TRADE_KOLDA_UPDATE_REQ : CVyrWirePacket<sUG_TRADE_KOLDA_UPDATE_REQ, UG_TRADE_KOLDA_UPDATE_REQ> {
    std::uint32_t hTarget = 0;
    std::uint32_t dwKolda = 0; // the new total offered
    static auto Fields(auto& p) { return std::tie(p.hTarget, p.dwKolda); }
};
