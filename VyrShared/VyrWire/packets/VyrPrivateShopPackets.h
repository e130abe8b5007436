// The game server's private shop replies and notices: the avatar's own shop
// made, opened, closed and left; other players' shops; visiting one; its
// slots, selections and purchases; then the client's requests to its own
// shop and to another's (the making request is the avatar's, with its others).
#pragma once
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"
#include "VyrShared/VyrWire/records/VyrPrivateShopItemRecord.h"
#include "shared/rules/VyrPrivateShopData.h"

using SPrivateShopDetail = WireBytes<sizeof(sPRIVATESHOP_SHOP_DATA::abyDetail)>;
using SPrivateShopSummary = WireBytes<sizeof(sPRIVATESHOP_SHOP_DATA::abySummary)>;

// The shop's notice: its length in bytes, then that many bytes of UTF-16 up
// to the body's end. The handler decides whether the length is to be trusted.
struct SPrivateShopNotice : CVyrWireRecord<SPrivateShopNotice> {
    std::uint8_t byNoticeSize = 0;
    WireRest<kPrivateShopNoticeBytes> awchNotice;
    static auto Fields(auto& p) { return std::tie(p.byNoticeSize, p.awchNotice); }
};

struct sGU_PRIVATESHOP_CREATE_RES : CVyrWirePacket<sGU_PRIVATESHOP_CREATE_RES, GU_PRIVATESHOP_CREATE_RES> {
    std::uint16_t wResultCode = 0;
    WireSkip<4> unread;
    SPrivateShopDetail abyDetail;
    SPrivateShopSummary abySummary;
    SPrivateShopNotice notice;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.unread, p.abyDetail, p.abySummary, p.notice); }
};

struct sGU_PRIVATESHOP_ENTER_RES : CVyrWirePacket<sGU_PRIVATESHOP_ENTER_RES, GU_PRIVATESHOP_ENTER_RES> {
    std::uint16_t wResultCode = 0;
    std::uint32_t hOwner = 0;
    SPrivateShopDetail abyDetail;
    SPrivateShopSummary abySummary;
    SPrivateShopNotice notice;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.hOwner, p.abyDetail, p.abySummary, p.notice); }
};

struct sGU_PRIVATESHOP_OPEN_RES : CVyrWirePacket<sGU_PRIVATESHOP_OPEN_RES, GU_PRIVATESHOP_OPEN_RES> {
    std::uint16_t wResultCode = 0;
    SPrivateShopSummary abySummary;
    SPrivateShopNotice notice;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.abySummary, p.notice); }
};

// The replies that carry their result alone.
template <eVyrOpcode Opcode>
struct SPrivateShopResult : CVyrWirePacket<SPrivateShopResult<Opcode>, Opcode> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};
using sGU_PRIVATESHOP_EXIT_RES = SPrivateShopResult<GU_PRIVATESHOP_EXIT_RES>;
using sGU_PRIVATESHOP_CLOSE_RES = SPrivateShopResult<GU_PRIVATESHOP_CLOSE_RES>;
using sGU_PRIVATESHOP_LEAVE_RES = SPrivateShopResult<GU_PRIVATESHOP_LEAVE_RES>;

// Another player's shop made or opened: its owner and its summary.
template <eVyrOpcode Opcode>
struct SPrivateShopOwnerNotice : CVyrWirePacket<SPrivateShopOwnerNotice<Opcode>, Opcode> {
    std::uint32_t hOwner = 0;
    SPrivateShopSummary abySummary;
    static auto Fields(auto& p) { return std::tie(p.hOwner, p.abySummary); }
};
using sGU_PRIVATESHOP_CREATE_NFY = SPrivateShopOwnerNotice<GU_PRIVATESHOP_CREATE_NFY>;
using sGU_PRIVATESHOP_OPEN_NFY = SPrivateShopOwnerNotice<GU_PRIVATESHOP_OPEN_NFY>;

struct sGU_PRIVATESHOP_CLOSE_NFY : CVyrWirePacket<sGU_PRIVATESHOP_CLOSE_NFY, GU_PRIVATESHOP_CLOSE_NFY> {
    std::uint32_t hOwner = 0;
    static auto Fields(auto& p) { return std::tie(p.hOwner); }
};

// A slot put into the shop or taken out of it.
template <eVyrOpcode Opcode>
struct SPrivateShopItemReply : CVyrWirePacket<SPrivateShopItemReply<Opcode>, Opcode> {
    std::uint16_t wResultCode = 0;
    SPrivateShopItem sPrivateShopItemData;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.sPrivateShopItemData); }
};
using sGU_PRIVATESHOP_ITEM_INSERT_RES = SPrivateShopItemReply<GU_PRIVATESHOP_ITEM_INSERT_RES>;
using sGU_PRIVATESHOP_ITEM_DELETE_RES = SPrivateShopItemReply<GU_PRIVATESHOP_ITEM_DELETE_RES>;

struct sGU_PRIVATESHOP_ITEM_UPDATE_RES
    : CVyrWirePacket<sGU_PRIVATESHOP_ITEM_UPDATE_RES, GU_PRIVATESHOP_ITEM_UPDATE_RES> {
    std::uint16_t wResultCode = 0;
    std::uint32_t dwKolda = 0;
    std::uint8_t byPrivateShopInventorySlotPos = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.dwKolda, p.byPrivateShopInventorySlotPos); }
};

struct sGU_PRIVATESHOP_ITEM_DATA_INFO : CVyrWirePacket<sGU_PRIVATESHOP_ITEM_DATA_INFO, GU_PRIVATESHOP_ITEM_DATA_INFO> {
    std::uint16_t wResultCode = 0; // not read
    std::uint32_t hOwner = 0;
    SPrivateShopItem sPrivateShopItemData;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.hOwner, p.sPrivateShopItemData); }
};

struct sGU_PRIVATESHOP_ITEM_SELECT_RES
    : CVyrWirePacket<sGU_PRIVATESHOP_ITEM_SELECT_RES, GU_PRIVATESHOP_ITEM_SELECT_RES> {
    std::uint16_t wResultCode = 0; // not read
    std::uint8_t byPrivateShopInventorySlotPos = 0;
    std::uint8_t byItemState = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.byPrivateShopInventorySlotPos, p.byItemState); }
};

struct sGU_PRIVATESHOP_ITEM_SELECT_NFY
    : CVyrWirePacket<sGU_PRIVATESHOP_ITEM_SELECT_NFY, GU_PRIVATESHOP_ITEM_SELECT_NFY> {
    std::uint8_t byPrivateShopInventorySlotPos = 0;
    std::uint8_t byItemState = 0;
    static auto Fields(auto& p) { return std::tie(p.byPrivateShopInventorySlotPos, p.byItemState); }
};

// Every slot of the purchase, then how many of them the purchase holds.
struct SPrivateShopBought : CVyrWireRecord<SPrivateShopBought> {
    WireArray<SPrivateShopItem, kPrivateShopSlots> asItem;
    std::uint8_t byCount = 0;
    static auto Fields(auto& p) { return std::tie(p.asItem, p.byCount); }
};

struct sGU_PRIVATESHOP_ITEM_BUYING_RES
    : CVyrWirePacket<sGU_PRIVATESHOP_ITEM_BUYING_RES, GU_PRIVATESHOP_ITEM_BUYING_RES> {
    std::uint16_t wResultCode = 0;
    SPrivateShopBought bought;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.bought); }
};

struct sGU_PRIVATESHOP_ITEM_BUYING_NFY
    : CVyrWirePacket<sGU_PRIVATESHOP_ITEM_BUYING_NFY, GU_PRIVATESHOP_ITEM_BUYING_NFY> {
    std::uint32_t hBuyer = 0;
    SPrivateShopBought bought;
    static auto Fields(auto& p) { return std::tie(p.hBuyer, p.bought); }
};

struct sGU_PRIVATESHOP_ITEM_STATE_NFY : CVyrWirePacket<sGU_PRIVATESHOP_ITEM_STATE_NFY, GU_PRIVATESHOP_ITEM_STATE_NFY> {
    WireArray<std::uint8_t, 36> abyItemState;
    std::int32_t nCount = 0;
    static auto Fields(auto& p) { return std::tie(p.abyItemState, p.nCount); }
};

// ---- the client's private shop requests

struct sUG_PRIVATESHOP_EXIT_REQ : CVyrWirePacket<sUG_PRIVATESHOP_EXIT_REQ, UG_PRIVATESHOP_EXIT_REQ> {
    static auto Fields(auto&) { return std::tie(); }
};

struct sUG_PRIVATESHOP_CLOSE_REQ : CVyrWirePacket<sUG_PRIVATESHOP_CLOSE_REQ, UG_PRIVATESHOP_CLOSE_REQ> {
    static auto Fields(auto&) { return std::tie(); }
};

inline constexpr std::size_t kPrivateShopNameUnits = 33;
inline constexpr std::size_t kPrivateShopNoticeUnits = 65;

// The shop's name, whether its owner is away, and the notice, sent only up to its last unit.
struct sUG_PRIVATESHOP_OPEN_REQ : CVyrWirePacket<sUG_PRIVATESHOP_OPEN_REQ, UG_PRIVATESHOP_OPEN_REQ> {
    WireText<kPrivateShopNameUnits> awchPrivateShopName;
    std::uint8_t bIsOwnerEmpty = 0;
    std::uint8_t byNoticeSize = 0;
    WireRest<2 * kPrivateShopNoticeUnits> awchNotice;
    static auto Fields(auto& p)
    {
        return std::tie(p.awchPrivateShopName, p.bIsOwnerEmpty, p.byNoticeSize, p.awchNotice);
    }
};

// A request about another player's shop: its owner.
template <eVyrOpcode Opcode>
struct SPrivateShopOwnerRequest : CVyrWirePacket<SPrivateShopOwnerRequest<Opcode>, Opcode> {
    std::uint32_t hOwner = 0;
    static auto Fields(auto& p) { return std::tie(p.hOwner); }
};
using sUG_PRIVATESHOP_ENTER_REQ = SPrivateShopOwnerRequest<UG_PRIVATESHOP_ENTER_REQ>;
using sUG_PRIVATESHOP_LEAVE_REQ = SPrivateShopOwnerRequest<UG_PRIVATESHOP_LEAVE_REQ>;

struct sUG_PRIVATESHOP_ITEM_INSERT_REQ
    : CVyrWirePacket<sUG_PRIVATESHOP_ITEM_INSERT_REQ, UG_PRIVATESHOP_ITEM_INSERT_REQ> {
    std::uint8_t byPrivateShopInventorySlotPos = 0;
    std::uint8_t byInventoryPlace = 0;
    std::uint8_t byInventoryPos = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.byPrivateShopInventorySlotPos, p.byInventoryPlace, p.byInventoryPos);
    }
};

struct sUG_PRIVATESHOP_ITEM_UPDATE_REQ
    : CVyrWirePacket<sUG_PRIVATESHOP_ITEM_UPDATE_REQ, UG_PRIVATESHOP_ITEM_UPDATE_REQ> {
    std::uint8_t byPrivateShopInventorySlotPos = 0;
    std::uint32_t dwKolda = 0;
    static auto Fields(auto& p) { return std::tie(p.byPrivateShopInventorySlotPos, p.dwKolda); }
};

struct sUG_PRIVATESHOP_ITEM_DELETE_REQ
    : CVyrWirePacket<sUG_PRIVATESHOP_ITEM_DELETE_REQ, UG_PRIVATESHOP_ITEM_DELETE_REQ> {
    std::uint8_t byPrivateShopInventorySlotPos = 0;
    static auto Fields(auto& p) { return std::tie(p.byPrivateShopInventorySlotPos); }
};

// 1 selects the slot, 2 lets it go.
struct sUG_PRIVATESHOP_ITEM_SELECT_REQ
    : CVyrWirePacket<sUG_PRIVATESHOP_ITEM_SELECT_REQ, UG_PRIVATESHOP_ITEM_SELECT_REQ> {
    std::uint32_t hOwner = 0;
    std::uint8_t byPrivateShopInventorySlotPos = 0;
    std::uint8_t byItemState = 0;
    static auto Fields(auto& p) { return std::tie(p.hOwner, p.byPrivateShopInventorySlotPos, p.byItemState); }
};

// The slots to buy packed to the front, 255 in the places left.
struct sUG_PRIVATESHOP_ITEM_BUYING_REQ
    : CVyrWirePacket<sUG_PRIVATESHOP_ITEM_BUYING_REQ, UG_PRIVATESHOP_ITEM_BUYING_REQ> {
    std::uint32_t hOwner = 0;
    WireArray<std::uint8_t, kPrivateShopSlots> abyPrivateShopInventorySlotPos;
    static auto Fields(auto& p) { return std::tie(p.hOwner, p.abyPrivateShopInventorySlotPos); }
};

// A notice that carries nothing but its opcode.
struct sGU_PRIVATESHOP_LEAVE_NFY : CVyrWirePacket<sGU_PRIVATESHOP_LEAVE_NFY, GU_PRIVATESHOP_LEAVE_NFY> {
    static auto Fields(auto&) { return std::tie(); }
};
