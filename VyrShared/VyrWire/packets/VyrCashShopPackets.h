// The cash shop on the wire: the shop visit (start, refresh, end), buying and
// gifts, the cash-item store's notices and moves, and the time-limited items'
// purchase, renewal and expiry.
#pragma once
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstddef>
#include <cstdint>

// The recipient of a gift, as every other character name: 16 units and a 0.
inline constexpr std::size_t kVyrCashGiftNameUnits = 17;

// One cash item the store holds, as the server sends it: 56 bytes in natural
// alignment, copied as they are (the store keeps them as they came).
struct sCASHITEM_BRIEF {
    std::uint64_t qwProductId;
    std::uint32_t dwCashItemTblidx;
    std::uint8_t byStackCount;
    std::uint8_t byPad0;
    std::uint16_t wYear;
    std::uint8_t byMonth;
    std::uint8_t byDay;
    std::uint8_t byHour;
    std::uint8_t byMinute;
    std::uint8_t bySecond;
    std::uint8_t byPad1;
    char16_t awchSenderName[kVyrCashGiftNameUnits];
};
static_assert(sizeof(sCASHITEM_BRIEF) == 56);
static_assert(offsetof(sCASHITEM_BRIEF, wYear) == 14 && offsetof(sCASHITEM_BRIEF, awchSenderName) == 22);

struct sUG_CASHITEM_MOVE_REQ : CVyrWirePacket<sUG_CASHITEM_MOVE_REQ, UG_CASHITEM_MOVE_REQ> {
    std::uint64_t qwProductId = 0;
    static auto Fields(auto& p) { return std::tie(p.qwProductId); }
};

struct sUG_CASHITEM_USE_REQ : CVyrWirePacket<sUG_CASHITEM_USE_REQ, UG_CASHITEM_USE_REQ> {
    std::uint64_t qwProductId = 0;
    static auto Fields(auto& p) { return std::tie(p.qwProductId); }
};

struct sUG_CASHITEM_QMXSHOP_START_REQ : CVyrWirePacket<sUG_CASHITEM_QMXSHOP_START_REQ, UG_CASHITEM_QMXSHOP_START_REQ> {
    static auto Fields(auto&) { return std::tie(); }
};

struct sUG_CASHITEM_QMXSHOP_END_REQ : CVyrWirePacket<sUG_CASHITEM_QMXSHOP_END_REQ, UG_CASHITEM_QMXSHOP_END_REQ> {
    static auto Fields(auto&) { return std::tie(); }
};

struct sUG_CASHITEM_QMXSHOP_REFRESH_REQ
    : CVyrWirePacket<sUG_CASHITEM_QMXSHOP_REFRESH_REQ, UG_CASHITEM_QMXSHOP_REFRESH_REQ> {
    static auto Fields(auto&) { return std::tie(); }
};

struct sUG_CASHITEM_QMXSHOP_BUY_REQ : CVyrWirePacket<sUG_CASHITEM_QMXSHOP_BUY_REQ, UG_CASHITEM_QMXSHOP_BUY_REQ> {
    std::uint32_t dwProductIndex = 0;
    static auto Fields(auto& p) { return std::tie(p.dwProductIndex); }
};

struct sUG_CASHITEM_QMXSHOP_GIFT_REQ : CVyrWirePacket<sUG_CASHITEM_QMXSHOP_GIFT_REQ, UG_CASHITEM_QMXSHOP_GIFT_REQ> {
    WireText<kVyrCashGiftNameUnits> wszRecipient;
    std::uint32_t dwProductIndex = 0;
    static auto Fields(auto& p) { return std::tie(p.wszRecipient, p.dwProductIndex); }
};

// A result and the value the shop dialogs read from it (the cash balance).
template <class Derived, eVyrOpcode Opcode>
struct CVyrCashResultValue : CVyrWirePacket<Derived, Opcode> {
    std::uint16_t wResultCode = 0;
    std::uint32_t dwValue = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.dwValue); }
};

template <class Derived, eVyrOpcode Opcode>
struct CVyrCashResult : CVyrWirePacket<Derived, Opcode> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};

template <class Derived, eVyrOpcode Opcode>
struct CVyrCashResultProduct : CVyrWirePacket<Derived, Opcode> {
    std::uint16_t wResultCode = 0;
    std::uint64_t qwProductId = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.qwProductId); }
};

struct sGU_CASHITEM_QMXSHOP_START_RES
    : CVyrCashResultValue<sGU_CASHITEM_QMXSHOP_START_RES, GU_CASHITEM_QMXSHOP_START_RES> {};
struct sGU_CASHITEM_QMXSHOP_END_RES : CVyrCashResult<sGU_CASHITEM_QMXSHOP_END_RES, GU_CASHITEM_QMXSHOP_END_RES> {};
struct sGU_CASHITEM_QMXSHOP_REFRESH_RES
    : CVyrCashResultValue<sGU_CASHITEM_QMXSHOP_REFRESH_RES, GU_CASHITEM_QMXSHOP_REFRESH_RES> {};
struct sGU_CASHITEM_INFO_RES : CVyrCashResult<sGU_CASHITEM_INFO_RES, GU_CASHITEM_INFO_RES> {};
struct sGU_CASHITEM_MOVE_RES : CVyrCashResultProduct<sGU_CASHITEM_MOVE_RES, GU_CASHITEM_MOVE_RES> {};
struct sGU_CASHITEM_USE_RES : CVyrCashResultProduct<sGU_CASHITEM_USE_RES, GU_CASHITEM_USE_RES> {};
struct sGU_CASHITEM_BUY_RES : CVyrCashResultValue<sGU_CASHITEM_BUY_RES, GU_CASHITEM_BUY_RES> {};
struct sGU_CASHITEM_SEND_GIFT_RES : CVyrCashResultValue<sGU_CASHITEM_SEND_GIFT_RES, GU_CASHITEM_SEND_GIFT_RES> {};
struct sGU_DURATION_ITEM_BUY_RES : CVyrWirePacket<sGU_DURATION_ITEM_BUY_RES, GU_DURATION_ITEM_BUY_RES> {
    WireSkip<5> unread;
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.unread, p.wResultCode); }
};

// The store's whole list, sent on entering the world.
struct sGU_CASHITEM_INFO : CVyrWirePacket<sGU_CASHITEM_INFO, GU_CASHITEM_INFO> {
    WireList<std::uint8_t, WireRaw<sCASHITEM_BRIEF>, kVyrWireByteCountMost> aInfo;
    static auto Fields(auto& p) { return std::tie(p.aInfo); }
};

struct sGU_CASHITEM_ADD_NFY : CVyrWirePacket<sGU_CASHITEM_ADD_NFY, GU_CASHITEM_ADD_NFY> {
    WireRaw<sCASHITEM_BRIEF> sInfo;
    static auto Fields(auto& p) { return std::tie(p.sInfo); }
};

struct sGU_CASHITEM_RECV_GIFT_NFY : CVyrWirePacket<sGU_CASHITEM_RECV_GIFT_NFY, GU_CASHITEM_RECV_GIFT_NFY> {
    WireRaw<sCASHITEM_BRIEF> sInfo;
    static auto Fields(auto& p) { return std::tie(p.sInfo); }
};

struct sGU_CASHITEM_DEL_NFY : CVyrWirePacket<sGU_CASHITEM_DEL_NFY, GU_CASHITEM_DEL_NFY> {
    std::uint64_t qwProductId = 0;
    static auto Fields(auto& p) { return std::tie(p.qwProductId); }
};

struct sGU_ITEM_EXPIRED_NFY : CVyrWirePacket<sGU_ITEM_EXPIRED_NFY, GU_ITEM_EXPIRED_NFY> {
    std::uint32_t hItem = 0;
    static auto Fields(auto& p) { return std::tie(p.hItem); }
};

struct sGU_INVENTORY_CAPSULE_UNLOCK_NFY
    : CVyrWirePacket<sGU_INVENTORY_CAPSULE_UNLOCK_NFY, GU_INVENTORY_CAPSULE_UNLOCK_NFY> {
    static auto Fields(auto&) { return std::tie(); }
};
