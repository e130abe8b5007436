// The dungeon requests of the game-server builder's own file: leaving the
// battle dungeon.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

struct sUG_BATTLE_DUNGEON_LEAVE_REQ : CVyrWirePacket<sUG_BATTLE_DUNGEON_LEAVE_REQ, UG_BATTLE_DUNGEON_LEAVE_REQ> {
    static auto Fields(auto&) { return std::tie(); }
};
