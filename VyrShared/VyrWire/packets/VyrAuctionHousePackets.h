// The auction house on the wire: the client's list, sell, cancel and buy
// requests and the game server's answers; the sale a list-data packet
// carries is its own record.
#pragma once
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"
#include "VyrShared/VyrWire/records/VyrAuctionSaleRecord.h"

#include <cstddef>
#include <cstdint>

namespace vyr_auction {
// The size given to the text field of the list request's item name.
inline constexpr std::size_t kSearchUnits = 65;
// A list site holds at most this many sales.
inline constexpr std::size_t kSiteRows = 10;
} // namespace vyr_auction

// A request left as built holds 255 in the six filter bytes and in the sort byte, and 0 as its
// list type.
struct sUG_OSKARUDAISIJYOU_LIST_REQ : CVyrWirePacket<sUG_OSKARUDAISIJYOU_LIST_REQ, UG_OSKARUDAISIJYOU_LIST_REQ> {
    std::uint32_t charId = 0;
    WireText<vyr_auction::kSearchUnits> wszItemName;
    std::uint8_t byClass = 255;
    std::uint8_t byTabType = 255;
    std::uint8_t byItemType = 255;
    std::uint8_t byMinLevel = 255;
    std::uint8_t byMaxLevel = 255;
    std::uint8_t byRank = 255;
    // Starts at 1, while the uiPage of the answer starts at 0 until it is filled.
    std::uint32_t uiPage = 1;
    std::uint8_t bySortType = 255;
    std::uint8_t byListType = 0;
    static auto Fields(auto& p)
    {
        // The tuple holds references into p, so it must not outlive the packet. A const packet is
        // accepted too and gives const references. A member added above but not here would compile
        // and yet be absent from the tuple.
        return std::tie(p.charId, p.wszItemName, p.byClass, p.byTabType, p.byItemType, p.byMinLevel, p.byMaxLevel,
                        p.byRank, p.uiPage, p.bySortType, p.byListType);
    }
};

struct sUG_OSKARUDAISIJYOU_SELL_REQ : CVyrWirePacket<sUG_OSKARUDAISIJYOU_SELL_REQ, UG_OSKARUDAISIJYOU_SELL_REQ> {
    std::uint32_t dwPrice = 0;
    std::uint8_t byPlace = 0;
    std::uint8_t byPosition = 0;
    // One byte, so a single sale can state a count of 255 at most.
    std::uint8_t byCount = 0;
    std::uint8_t byPeriod = 0;
    static auto Fields(auto& p) { return std::tie(p.dwPrice, p.byPlace, p.byPosition, p.byCount, p.byPeriod); }
};

// Cancelling one's own sale and buying a sale name it alike.
template <eVyrOpcode Opcode>
struct sUG_OSKARUDAISIJYOU_ONE_REQ : CVyrWirePacket<sUG_OSKARUDAISIJYOU_ONE_REQ<Opcode>, Opcode> {
    // As wide as nItem in the cancel and buy answers, so the two can be compared without
    // narrowing.
    std::uint64_t nItem = 0;
    static auto Fields(auto& p) { return std::tie(p.nItem); }
};
using sUG_OSKARUDAISIJYOU_SELL_CANCEL_REQ = sUG_OSKARUDAISIJYOU_ONE_REQ<UG_OSKARUDAISIJYOU_SELL_CANCEL_REQ>;
using sUG_OSKARUDAISIJYOU_BUY_REQ = sUG_OSKARUDAISIJYOU_ONE_REQ<UG_OSKARUDAISIJYOU_BUY_REQ>;

// The one record is the whole field list, so a change to that record's layout changes this packet
// too.
struct sGU_AUCTION_HOUSE_DATA : CVyrWirePacket<sGU_AUCTION_HOUSE_DATA, GU_AUCTION_HOUSE_DATA> {
    sOSKARUDAISIJYOU_DATA_CLIENT sData;
    static auto Fields(auto& p) { return std::tie(p.sData); }
};

// Carries page numbers and a count but no sales; a sale has its own packet,
// sGU_AUCTION_HOUSE_DATA.
struct sGU_AUCTION_HOUSE_LIST_RES : CVyrWirePacket<sGU_AUCTION_HOUSE_LIST_RES, GU_AUCTION_HOUSE_LIST_RES> {
    std::uint16_t wResultCode = 0;
    std::uint32_t uiPage = 0;
    std::uint32_t uiMaxPage = 0;
    std::uint8_t byListNum = 0;
    std::uint8_t byPage = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.uiPage, p.uiMaxPage, p.byListNum, p.byPage); }
};

// Place, position and count have the widths and the order of the sell request; price and period
// are not repeated.
struct sGU_AUCTION_HOUSE_SELL_RES : CVyrWirePacket<sGU_AUCTION_HOUSE_SELL_RES, GU_AUCTION_HOUSE_SELL_RES> {
    std::uint16_t wResultCode = 0;
    std::uint8_t byPlace = 0;
    std::uint8_t byPosition = 0;
    std::uint8_t byCount = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.byPlace, p.byPosition, p.byCount); }
};

// The opcode is a template argument, so each answer built from this is a type of its own with the
// same fields.
template <eVyrOpcode Opcode>
struct sGU_AUCTION_HOUSE_ONE_RES : CVyrWirePacket<sGU_AUCTION_HOUSE_ONE_RES<Opcode>, Opcode> {
    std::uint16_t wResultCode = 0;
    std::uint64_t nItem = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.nItem); }
};
using sGU_AUCTION_HOUSE_SELL_CANCEL_RES = sGU_AUCTION_HOUSE_ONE_RES<GU_AUCTION_HOUSE_SELL_CANCEL_RES>;

// The fields of sGU_AUCTION_HOUSE_ONE_RES with dwMoney after them, which is why it is not one more
// alias of that template.
struct sGU_AUCTION_HOUSE_BUY_RES : CVyrWirePacket<sGU_AUCTION_HOUSE_BUY_RES, GU_AUCTION_HOUSE_BUY_RES> {
    std::uint16_t wResultCode = 0;
    std::uint64_t nItem = 0;
    std::uint32_t dwMoney = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.nItem, p.dwMoney); }
};
