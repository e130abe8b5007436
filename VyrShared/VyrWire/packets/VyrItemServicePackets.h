// The game server's answers to the item services at an NPC: paid
// identification, taking an item apart, socket beads and item exchange; and
// to the renewal of a time-limited item.
#pragma once
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"
#include "VyrShared/VyrWire/packets/VyrItemPackets.h"

#include <cstdint>

namespace vyr_items {
inline constexpr std::size_t kBeadRandomOptionBytes = 12;
} // namespace vyr_items

struct sGU_SHOP_ITEM_IDENTIFY_RES : CVyrWirePacket<sGU_SHOP_ITEM_IDENTIFY_RES, GU_SHOP_ITEM_IDENTIFY_RES> {
    std::uint16_t wResultCode = 0;
    WireSkip<4> unread0;
    std::uint8_t byPlace = 0;
    std::uint8_t byPos = 0;
    SItemData sItemData;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.unread0, p.byPlace, p.byPos, p.sItemData); }
};

struct sGU_ITEM_DISASSEMBLE_RES : CVyrWirePacket<sGU_ITEM_DISASSEMBLE_RES, GU_ITEM_DISASSEMBLE_RES> {
    std::uint16_t wResultCode = 0;
    std::uint8_t byPlace = 0;
    std::uint8_t byPos = 0;
    std::uint32_t hItem = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.byPlace, p.byPos, p.hItem); }
};

// The socketed item's place, position, new restriction state and duration,
// the bead's options, then where the bead came from and what is left of it.
struct sGU_ITEM_SOCKET_INSERT_BEAD_RES
    : CVyrWirePacket<sGU_ITEM_SOCKET_INSERT_BEAD_RES, GU_ITEM_SOCKET_INSERT_BEAD_RES> {
    std::uint16_t wResultCode = 0;
    std::uint8_t byItemPlace = 0;
    std::uint8_t byItemPos = 0;
    std::uint8_t byRestrictState = 0;
    std::uint8_t byDurationType = 0;
    std::int64_t nUseStartTime = 0;
    std::int64_t nUseEndTime = 0;
    WireBytes<vyr_items::kBeadRandomOptionBytes> sRandomOption;
    std::uint8_t byBeadPlace = 0;
    std::uint8_t byBeadPos = 0;
    std::uint8_t byBeadRemainStack = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.wResultCode, p.byItemPlace, p.byItemPos, p.byRestrictState, p.byDurationType, p.nUseStartTime,
                        p.nUseEndTime, p.sRandomOption, p.byBeadPlace, p.byBeadPos, p.byBeadRemainStack);
    }
};

struct sGU_ITEM_SOCKET_DESTROY_BEAD_RES
    : CVyrWirePacket<sGU_ITEM_SOCKET_DESTROY_BEAD_RES, GU_ITEM_SOCKET_DESTROY_BEAD_RES> {
    std::uint16_t wResultCode = 0;
    std::uint8_t byItemPlace = 0;
    std::uint8_t byItemPos = 0;
    std::uint8_t byRestrictState = 0;
    std::uint8_t byDurationType = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.wResultCode, p.byItemPlace, p.byItemPos, p.byRestrictState, p.byDurationType);
    }
};

// The exchanged items come and go through the item notices; the reply only
// tells whether the exchange went through.
struct sGU_ITEM_EXCHANGE_RES : CVyrWirePacket<sGU_ITEM_EXCHANGE_RES, GU_ITEM_EXCHANGE_RES> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

// The renewed item's new end time comes with the item notices.
struct sGU_DURATION_RENEW_RES : CVyrWirePacket<sGU_DURATION_RENEW_RES, GU_DURATION_RENEW_RES> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

// The held item to renew and the table index of its own record.
struct sUG_DURATION_RENEW_REQ : CVyrWirePacket<sUG_DURATION_RENEW_REQ, UG_DURATION_RENEW_REQ> {
    std::uint32_t hItem = 0;
    std::uint32_t itemTblidx = 0;
    static auto Fields(auto& p) { return std::tie(p.hItem, p.itemTblidx); }
};
