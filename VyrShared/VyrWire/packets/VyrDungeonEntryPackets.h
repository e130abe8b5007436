// The game server's entry requests of the NPC boards: the time-machine quest,
// the special and battle dungeons, and the party dungeon's difficulty, reset
// and stage choice.
#pragma once
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"
#include "VyrShared/VyrWire/packets/VyrAvatarRequestPackets.h"

#include <cstdint>

// The NPC and the index of the entry chosen on the board.
struct sUG_TIMEQUEST_ENTER_REQ : CVyrWirePacket<sUG_TIMEQUEST_ENTER_REQ, UG_TIMEQUEST_ENTER_REQ> {
    std::uint32_t hNpcHandle = 0;
    std::uint8_t byDifficulty = 0;
    static auto Fields(auto& p) { return std::tie(p.hNpcHandle, p.byDifficulty); }
};

struct sUG_ULTIMATE_DUNGEON_ENTER_REQ : CVyrWirePacket<sUG_ULTIMATE_DUNGEON_ENTER_REQ, UG_ULTIMATE_DUNGEON_ENTER_REQ> {
    std::uint32_t hNpcHandle = 0;
    std::uint8_t byDifficulty = 0;
    static auto Fields(auto& p) { return std::tie(p.hNpcHandle, p.byDifficulty); }
};

// The item placed in the entry dialog, 0xFFFFFFFF for none.
struct sUG_BATTLE_DUNGEON_ENTER_REQ : CVyrWirePacket<sUG_BATTLE_DUNGEON_ENTER_REQ, UG_BATTLE_DUNGEON_ENTER_REQ> {
    std::uint32_t hNpcHandle = 0;
    std::uint32_t hItem = 0xFFFFFFFF;
    static auto Fields(auto& p) { return std::tie(p.hNpcHandle, p.hItem); }
};

struct sUG_PARTY_DIFF_CHANGE_REQ : CVyrWirePacket<sUG_PARTY_DIFF_CHANGE_REQ, UG_PARTY_DIFF_CHANGE_REQ> {
    std::uint32_t eDiff = 0;
    static auto Fields(auto& p) { return std::tie(p.eDiff); }
};

struct sUG_PARTY_DUNGEON_INIT_REQ : CVyrOpcodeOnlyRequest<sUG_PARTY_DUNGEON_INIT_REQ, UG_PARTY_DUNGEON_INIT_REQ> {};

// 1 challenge the next stage, 2 take the reward.
struct sUG_PARTY_SELECT_STATE_REQ : CVyrWirePacket<sUG_PARTY_SELECT_STATE_REQ, UG_PARTY_SELECT_STATE_REQ> {
    std::uint8_t bySelectState = 0;
    static auto Fields(auto& p) { return std::tie(p.bySelectState); }
};

// The time-machine quest entry's answer: its result alone.
struct sGU_TIMEQUEST_ENTER_RES : CVyrWirePacket<sGU_TIMEQUEST_ENTER_RES, GU_TIMEQUEST_ENTER_RES> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

// The battle-dungeon entry's answer: its result alone.
struct sGU_BATTLE_DUNGEON_ENTER_RES : CVyrWirePacket<sGU_BATTLE_DUNGEON_ENTER_RES, GU_BATTLE_DUNGEON_ENTER_RES> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};
