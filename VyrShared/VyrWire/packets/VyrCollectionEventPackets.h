// The game server's collection-event notices: the season's schedule and the
// altar's check, reward and collection answers; and the dice's replies.
#pragma once
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstdint>

struct sGU_WISHGEM_SCHEDULE_INFO : CVyrWirePacket<sGU_WISHGEM_SCHEDULE_INFO, GU_WISHGEM_SCHEDULE_INFO> {
    std::uint8_t bySeason = 0; // 1 while the season runs
    std::uint8_t byValue = 0;
    std::int64_t tmStart = 0; // seconds
    std::int64_t tmEnd = 0;
    std::uint32_t uiValue1 = 0;
    std::uint32_t uiValue2 = 0;
    std::uint8_t byValue3 = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.bySeason, p.byValue, p.tmStart, p.tmEnd, p.uiValue1, p.uiValue2, p.byValue3);
    }
};

// The altar object and the answer's result (for a collection, its value).
struct sGU_WISHGEM_CHECK_RES : CVyrWirePacket<sGU_WISHGEM_CHECK_RES, GU_WISHGEM_CHECK_RES> {
    std::uint32_t hObject = 0;
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.hObject, p.wResultCode); }
};

struct sGU_WISHGEM_REWARD_RES : CVyrWirePacket<sGU_WISHGEM_REWARD_RES, GU_WISHGEM_REWARD_RES> {
    std::uint32_t hObject = 0;
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.hObject, p.wResultCode); }
};

struct sGU_WISHGEM_COLLECT_NFY : CVyrWirePacket<sGU_WISHGEM_COLLECT_NFY, GU_WISHGEM_COLLECT_NFY> {
    std::uint32_t hObject = 0;
    std::uint16_t wValue = 0;
    static auto Fields(auto& p) { return std::tie(p.hObject, p.wValue); }
};

struct sGU_DICE_ROLL_RES : CVyrWirePacket<sGU_DICE_ROLL_RES, GU_DICE_ROLL_RES> {
    std::uint16_t wResultCode = 0;
    std::uint8_t byDice = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.byDice); }
};

struct sGU_DICE_ROLLED_NFY : CVyrWirePacket<sGU_DICE_ROLLED_NFY, GU_DICE_ROLLED_NFY> {
    std::uint32_t hPlayer = 0;
    std::uint8_t byDice = 0;
    static auto Fields(auto& p) { return std::tie(p.hPlayer, p.byDice); }
};

// ---- the requests the game-server builder writes

// An item of the altar's seven: its handle, place and position.
struct sWISHGEM_ITEM_POSITION : CVyrWireRecord<sWISHGEM_ITEM_POSITION> {
    std::uint32_t hItem = 0xFFFFFFFF;
    std::uint8_t byPlace = 0;
    std::uint8_t byPos = 0;
    static auto Fields(auto& p) { return std::tie(p.hItem, p.byPlace, p.byPos); }
};

struct sUG_WISHGEM_CHECK_REQ : CVyrWirePacket<sUG_WISHGEM_CHECK_REQ, UG_WISHGEM_CHECK_REQ> {
    std::uint32_t hObject = 0;
    WireArray<sWISHGEM_ITEM_POSITION, 7> asItems;
    static auto Fields(auto& p) { return std::tie(p.hObject, p.asItems); }
};

struct sUG_WISHGEM_REWARD_REQ : CVyrWirePacket<sUG_WISHGEM_REWARD_REQ, UG_WISHGEM_REWARD_REQ> {
    std::uint32_t hObject = 0;
    std::uint32_t uiReward = 0;
    static auto Fields(auto& p) { return std::tie(p.hObject, p.uiReward); }
};

struct sUG_DICE_ROLL_REQ : CVyrWirePacket<sUG_DICE_ROLL_REQ, UG_DICE_ROLL_REQ> {
    static auto Fields(auto&) { return std::tie(); }
};

// Both fields are the server's to read; the client sends 0.
struct sUG_ITEM_DICE_REQ : CVyrWirePacket<sUG_ITEM_DICE_REQ, UG_ITEM_DICE_REQ> {
    std::uint32_t hHandle = 0;
    std::uint8_t byValue = 0;
    static auto Fields(auto& p) { return std::tie(p.hHandle, p.byValue); }
};
