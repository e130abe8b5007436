// The avatar's warehouse at an NPC: the game server's replies and notices,
// and the client's requests. Its items come as the item packets' records.
#pragma once
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"
#include "VyrShared/VyrWire/packets/VyrItemPackets.h"

#include <cstdint>

// ---- the game server's replies and notices

// The loading and the opening: the NPC, then the result.
template <class Derived, eVyrOpcode Opcode>
struct CVyrBankNpcRes : CVyrWirePacket<Derived, Opcode> {
    std::uint32_t hNpcHandle = 0;
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.hNpcHandle, p.wResultCode); }
};
struct sGU_BANK_LOAD_RES : CVyrBankNpcRes<sGU_BANK_LOAD_RES, GU_BANK_LOAD_RES> {};
struct sGU_BANK_START_RES : CVyrBankNpcRes<sGU_BANK_START_RES, GU_BANK_START_RES> {};

// The NPC's handle comes first and is not read.
struct sGU_BANK_MOVE_RES : CVyrWirePacket<sGU_BANK_MOVE_RES, GU_BANK_MOVE_RES> {
    WireSkip<4> unread;
    SItemMove sMove;
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.unread, p.sMove, p.wResultCode); }
};

struct sGU_BANK_MOVE_STACK_RES : CVyrWirePacket<sGU_BANK_MOVE_STACK_RES, GU_BANK_MOVE_STACK_RES> {
    WireSkip<4> unread;
    SItemMove sMove;
    std::uint8_t bySrcStackCount = 0;
    std::uint8_t byDestStackCount = 0;
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.unread, p.sMove, p.bySrcStackCount, p.byDestStackCount, p.wResultCode);
    }
};

// The closing and the deletion: the result alone.
template <class Derived, eVyrOpcode Opcode>
struct CVyrBankResultRes : CVyrWirePacket<Derived, Opcode> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};
struct sGU_BANK_END_RES : CVyrBankResultRes<sGU_BANK_END_RES, GU_BANK_END_RES> {};
struct sGU_BANK_ITEM_DELETE_RES : CVyrBankResultRes<sGU_BANK_ITEM_DELETE_RES, GU_BANK_ITEM_DELETE_RES> {};

// The money the warehouse holds.
struct sGU_BANK_KOLDA_INFO : CVyrWirePacket<sGU_BANK_KOLDA_INFO, GU_BANK_KOLDA_INFO> {
    std::uint32_t dwKolda = 0;
    static auto Fields(auto& p) { return std::tie(p.dwKolda); }
};

// The byte before the count is not read.
struct sGU_BANK_ITEM_INFO : CVyrWirePacket<sGU_BANK_ITEM_INFO, GU_BANK_ITEM_INFO> {
    WireSkip<1> unread;
    WireList<std::uint8_t, SItemProfile, kVyrWireByteCountMost> aItemProfile;
    static auto Fields(auto& p) { return std::tie(p.unread, p.aItemProfile); }
};

// bIsSave 1: the money went into the warehouse.
struct sGU_BANK_KOLDA_RES : CVyrWirePacket<sGU_BANK_KOLDA_RES, GU_BANK_KOLDA_RES> {
    std::uint32_t hNpcHandle = 0;
    std::uint16_t wResultCode = 0;
    std::uint32_t dwKolda = 0;
    std::uint8_t bIsSave = 0;
    static auto Fields(auto& p) { return std::tie(p.hNpcHandle, p.wResultCode, p.dwKolda, p.bIsSave); }
};

// A further warehouse bought: its item. The NPC's handle is not read.
struct sGU_BANK_BUY_RES : CVyrWirePacket<sGU_BANK_BUY_RES, GU_BANK_BUY_RES> {
    WireSkip<4> unread;
    std::uint16_t wResultCode = 0;
    std::uint32_t hItem = 0;
    SItemData sItemData;
    static auto Fields(auto& p) { return std::tie(p.unread, p.wResultCode, p.hItem, p.sItemData); }
};

// ---- the client's requests, the guild's warehouse's among them

struct sUG_BANK_START_REQ : CVyrWirePacket<sUG_BANK_START_REQ, UG_BANK_START_REQ> {
    std::uint32_t handle = 0; // the warehouse NPC
    static auto Fields(auto& p) { return std::tie(p.handle); }
};

struct sUG_BANK_END_REQ : CVyrWirePacket<sUG_BANK_END_REQ, UG_BANK_END_REQ> {
    static auto Fields(auto&) { return std::tie(); }
};

// The NPC, then where the item is and where it goes.
struct sWAREHOUSE_MOVE_DATA : CVyrWireRecord<sWAREHOUSE_MOVE_DATA> {
    std::uint32_t handle = 0;
    std::uint8_t bySrcPlace = 0;
    std::uint8_t bySrcPos = 0;
    std::uint8_t byDestPlace = 0;
    std::uint8_t byDestPos = 0;
    static auto Fields(auto& p) { return std::tie(p.handle, p.bySrcPlace, p.bySrcPos, p.byDestPlace, p.byDestPos); }
};

struct sUG_BANK_MOVE_REQ : CVyrWirePacket<sUG_BANK_MOVE_REQ, UG_BANK_MOVE_REQ> {
    sWAREHOUSE_MOVE_DATA sMove;
    static auto Fields(auto& p) { return std::tie(p.sMove); }
};

struct sUG_BANK_MOVE_STACK_REQ : CVyrWirePacket<sUG_BANK_MOVE_STACK_REQ, UG_BANK_MOVE_STACK_REQ> {
    sWAREHOUSE_MOVE_DATA sMove;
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
    static auto Fields(auto& p) { return std::tie(p.handle, p.dwKolda, p.bIsSave); }
};

struct sUG_GUILD_BANK_KOLDA_REQ : CVyrWirePacket<sUG_GUILD_BANK_KOLDA_REQ, UG_GUILD_BANK_KOLDA_REQ> {
    std::uint32_t handle = 0;
    std::uint32_t dwKolda = 0;
    std::uint8_t bIsSave = 0;
    static auto Fields(auto& p) { return std::tie(p.handle, p.dwKolda, p.bIsSave); }
};

struct sUG_BANK_BUY_REQ : CVyrWirePacket<sUG_BANK_BUY_REQ, UG_BANK_BUY_REQ> {
    std::uint32_t hNpcHandle = 0;
    std::uint8_t byMerchantTab = 0;
    std::uint8_t byPos = 0;
    static auto Fields(auto& p) { return std::tie(p.hNpcHandle, p.byMerchantTab, p.byPos); }
};

struct sUG_BANK_ITEM_DELETE_REQ : CVyrWirePacket<sUG_BANK_ITEM_DELETE_REQ, UG_BANK_ITEM_DELETE_REQ> {
    std::uint8_t byPlace = 0;
    std::uint8_t byPos = 0;
    static auto Fields(auto& p) { return std::tie(p.byPlace, p.byPos); }
};
