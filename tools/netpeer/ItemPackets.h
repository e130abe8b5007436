// The game server's item replies and notices as the scripted peer sends them
// (little-endian, packed):
//   GU_AVATAR_ITEM_INFO 5008: opcode, u8 start, u8 count, 124-byte profiles
//     (u32 handle, u32 table index, u8 place, position, stack, rank,
//     durability, identify flag, grade, battle attribute, restriction, the
//     maker's 17 UTF-16 units, 56-byte option set, u8 duration type, two i64);
//   GU_ITEM_CREATE 5103: opcode, u32 handle, 132-byte item data (u32 table
//     index at 8, then place, position, stack, rank, durability, identify
//     flag, grade at 16..22), u8 is-new: 139 bytes;
//   GU_ITEM_DELETE 5104: opcode, u32 handle, u8 place, u8 position;
//   GU_ITEM_DUR_DOWN 5105: opcode, 17 durabilities (255 unchanged);
//   GU_ITEM_MOVE_RES 5102: opcode, u16 result, u32 source and destination
//     handles, u8 source place, position, destination place, position;
//   GU_ITEM_MOVE_STACK_RES 5099: the same, then u8 source and destination stacks;
//   GU_ITEM_STACK_UPDATE 5107: opcode, u32 handle, u8 stack, u8 is-new;
//   GU_ITEM_USE_RES 5108: opcode, u16 result, u32 table index, u8 place, position;
//   GU_OBJECT_CREATE 5016 of dropped money (kind 5): opcode, u32 handle, u8 5,
//     u32 amount, 3 f32 position, u8 1 for a fresh drop: 24 bytes;
//   GU_WORLD_KOLDA_PICK_RES 5110: opcode, u16 result, u8 party flag, u32
//     received, u32 before, u32 bonus, u32 whole: 21 bytes.
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vyr::netpeer {

struct ItemRecord {
    std::uint32_t handle = 0;
    std::uint32_t tblidx = 0;
    std::uint8_t place = 0;
    std::uint8_t pos = 0;
    std::uint8_t stack = 1;
    std::uint8_t durability = 100;
    bool unidentified = false;
    std::uint8_t grade = 0;
};

constexpr std::uint16_t kItemOk = 500;
constexpr std::uint32_t kNoItemHandle = 0xFFFFFFFF;

Bytes ItemProfiles(std::uint8_t start, const std::vector<ItemRecord>& items);
Bytes ItemCreate(const ItemRecord& item, bool isNew);
Bytes ItemDelete(std::uint32_t handle, std::uint8_t place, std::uint8_t pos);
Bytes ItemDurDown(const std::array<std::uint8_t, 17>& durabilities);

struct ItemMove {
    std::uint32_t srcHandle = kNoItemHandle;
    std::uint32_t destHandle = kNoItemHandle;
    std::uint8_t srcPlace = 0, srcPos = 0, destPlace = 0, destPos = 0;
};
Bytes ItemMoveRes(std::uint16_t result, const ItemMove& move);
Bytes ItemStackMoveRes(std::uint16_t result, const ItemMove& move, std::uint8_t srcStack, std::uint8_t destStack);
Bytes ItemStackUpdate(std::uint32_t handle, std::uint8_t stack, bool isNew);
Bytes ItemUseRes(std::uint16_t result, std::uint32_t tblidx, std::uint8_t place, std::uint8_t pos);
Bytes MoneyDrop(std::uint32_t handle, std::uint32_t amount, const float (&at)[3], bool fresh);
Bytes KoldaPickRes(std::uint16_t result, std::uint32_t received, std::uint32_t before);

} // namespace vyr::netpeer
