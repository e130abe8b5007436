// The client's warehouse requests that the game-server builder sends, for
// the player's warehouse and the guild's: opening, moves, money, buying a
// warehouse and deleting an item.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstdint>

// Gives each warehouse request a struct that names its opcode through its base and ties its
// members in Fields in the order they go out. The player's and the guild's moves share one nested
// record, so a change to it alters the body of all four. The guild's move and money requests match
// the player's field for field and differ in their opcode.
struct sUG_BANK_START_REQ : CVyrWirePacket<sUG_BANK_START_REQ, UG_BANK_START_REQ> {
    std::uint32_t handle = 0; // the warehouse NPC
    static auto Fields(auto& p) { return std::tie(p.handle); }
};

// The NPC, then where the item is and where it goes.
struct sWAREHOUSE_MOVE_DATA : CVyrWireRecord<sWAREHOUSE_MOVE_DATA> {
    std::uint32_t handle = 0;
    std::uint8_t bySrcPlace = 0;
    std::uint8_t bySrcPos = 0;
    std::uint8_t byDestPlace = 0;
    std::uint8_t byDestPos = 0;
    // Eight bytes with no padding: the handle at 0 to 3, the source's place and position at 4 and
    // 5, the destination's at 6 and 7.
    static auto Fields(auto& p) { return std::tie(p.handle, p.bySrcPlace, p.bySrcPos, p.byDestPlace, p.byDestPos); }
};

struct sUG_BANK_MOVE_REQ : CVyrWirePacket<sUG_BANK_MOVE_REQ, UG_BANK_MOVE_REQ> {
    sWAREHOUSE_MOVE_DATA sMove;
    static auto Fields(auto& p) { return std::tie(p.sMove); }
};

struct sUG_BANK_MOVE_STACK_REQ : CVyrWirePacket<sUG_BANK_MOVE_STACK_REQ, UG_BANK_MOVE_STACK_REQ> {
    sWAREHOUSE_MOVE_DATA sMove;
    // Follows the eight bytes of the move as byte 8, and as one byte it can name at most 255
    // pieces.
    std::uint8_t byStackCount = 0;
    static auto Fields(auto& p) { return std::tie(p.sMove, p.byStackCount); }
};

struct sUG_GUILD_BANK_MOVE_REQ : CVyrWirePacket<sUG_GUILD_BANK_MOVE_REQ, UG_GUILD_BANK_MOVE_REQ> {
    sWAREHOUSE_MOVE_DATA sMove;
    static auto Fields(auto& p) { return std::tie(p.sMove); }
};

struct sUG_GUILD_BANK_MOVE_STACK_REQ : CVyrWirePacket<sUG_GUILD_BANK_MOVE_STACK_REQ, UG_GUILD_BANK_MOVE_STACK_REQ> {
    sWAREHOUSE_MOVE_DATA sMove;
    std::uint8_t byStackCount = 0;
    static auto Fields(auto& p) { return std::tie(p.sMove, p.byStackCount); }
};

struct sUG_BANK_KOLDA_REQ : CVyrWirePacket<sUG_BANK_KOLDA_REQ, UG_BANK_KOLDA_REQ> {
    std::uint32_t handle = 0;
    std::uint32_t dwKolda = 0;
    std::uint8_t bIsSave = 0; // 1 into the warehouse, 0 out of it
    // Nine bytes: the NPC at 0, the amount at 4, the direction at 8. The amount is unsigned, so
    // the flag alone tells a deposit from a withdrawal.
    static auto Fields(auto& p) { return std::tie(p.handle, p.dwKolda, p.bIsSave); }
};

struct sUG_GUILD_BANK_KOLDA_REQ : CVyrWirePacket<sUG_GUILD_BANK_KOLDA_REQ, UG_GUILD_BANK_KOLDA_REQ> {
    std::uint32_t handle = 0;
    std::uint32_t dwKolda = 0;
    std::uint8_t bIsSave = 0;
    static auto Fields(auto& p) { return std::tie(p.handle, p.dwKolda, p.bIsSave); }
};

// Names what is bought by its tab and position at the NPC, with no item id or price in the body.
struct sUG_BANK_BUY_REQ : CVyrWirePacket<sUG_BANK_BUY_REQ, UG_BANK_BUY_REQ> {
    std::uint32_t hNpcHandle = 0;
    std::uint8_t byMerchantTab = 0;
    std::uint8_t byPos = 0;
    static auto Fields(auto& p) { return std::tie(p.hNpcHandle, p.byMerchantTab, p.byPos); }
};

// The one request here without an NPC handle: place and position alone pick the item.
struct sUG_BANK_ITEM_DELETE_REQ : CVyrWirePacket<sUG_BANK_ITEM_DELETE_REQ, UG_BANK_ITEM_DELETE_REQ> {
    std::uint8_t byPlace = 0;
    std::uint8_t byPos = 0;
    static auto Fields(auto& p) { return std::tie(p.byPlace, p.byPos); }
};
