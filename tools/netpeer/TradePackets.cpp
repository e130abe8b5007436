// Builders of the trade road's replies.
#include "tools/netpeer/TradePackets.h"

#include "VyrShared/VyrWire/packets/VyrFreeBattlePackets.h"
#include "VyrShared/VyrWire/packets/VyrGuildPackets.h"
#include "VyrShared/VyrWire/packets/VyrTradePackets.h"
#include "VyrShared/VyrWire/packets/VyrWarehousePackets.h"
#include "VyrShared/VyrWire/VyrResultCode.h"
#include "tools/netpeer/ItemPackets.h"
#include "tools/netpeer/PacketBytes.h"
#include "tools/netpeer/WorldEntryPackets.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace vyr::netpeer {

// The packet names the asker by handle, and the other side's answer is not waited for here.
Bytes TradeOkReq(std::uint32_t asker)
{
    sGU_TRADE_OK_REQ p;
    p.handle = asker;
    return Wire(p);
}

// Carries the same three values as TradeStartRes but in the notice's own layout, so a change to
// what a trade start says has to be made in both. The result comes first in the arguments and the
// partner second; both are integers, so a swapped call can still compile.
Bytes TradeStartNfy(std::uint16_t result, std::uint32_t partner, std::uint8_t partnerFree)
{
    sGU_TRADE_START_NFY p;
    p.hTarget = partner;
    p.wResultCode = result;
    p.byEmptyInven = partnerFree;
    return Wire(p);
}

// The count goes out twice, as the stack inside the item's profile and as the number offered
// beside it. With kAmuletCount both are 1; an offer of part of a larger stack can't be expressed
// through this function.
Bytes TradeAddNfy(std::uint32_t item, std::uint32_t tblidx, std::uint8_t count)
{
    sGU_TRADE_ADD_NFY p;
    p.hItem = item;
    p.sItem.itemTblidx = tblidx;
    p.sItem.byStackcount = count;
    p.sItem.byRank = 1;
    p.sItem.byCurrentDurability = 100;
    // The same 0xFF filling as in the warehouse records below, so an item's options read alike in
    // both packets.
    p.sItem.abyOptionSet.bytes.fill(0xFF);
    p.byCount = count;
    return Wire(p);
}

Bytes TradeStartRes(std::uint16_t result, std::uint32_t partner, std::uint8_t partnerFree)
{
    sGU_TRADE_START_RES p;
    p.hTarget = partner;
    p.wResultCode = result;
    p.byEmptyInven = partnerFree;
    return Wire(p);
}

// The amount is written whatever the result is, so a caller that refuses an offer still chooses
// which amount goes with the refusal.
Bytes TradeKoldaUpdateRes(std::uint16_t result, std::uint32_t offered)
{
    sGU_TRADE_KOLDA_UPDATE_RES p;
    p.dwKolda = offered;
    p.wResultCode = result;
    return Wire(p);
}

// The result passes through unchanged: kDuelDeclined goes out as 905.
Bytes FreeBattleChallengeRes(std::uint16_t result)
{
    sGU_FREEBATTLE_CHALLENGE_RES p;
    p.wResultCode = result;
    return Wire(p);
}

// Names the item by handle and count alone, where TradeAddNfy also sends a profile with its table
// row.
Bytes TradeAddRes(std::uint16_t result, std::uint32_t item, std::uint8_t count)
{
    sGU_TRADE_ADD_RES p;
    p.hItem = item;
    p.byCount = count;
    p.wResultCode = result;
    return Wire(p);
}

// The flag becomes an explicit 1 or 0 for the packet's numeric field, as it does in TradeEndNfy.
Bytes TradeEndRes(std::uint16_t result, bool set)
{
    sGU_TRADE_END_RES p;
    p.wResultCode = result;
    p.bIsSet = set ? 1 : 0;
    return Wire(p);
}

Bytes TradeEndNfy(std::uint16_t result, bool set)
{
    sGU_TRADE_END_NFY p;
    p.wResultCode = result;
    p.bIsSet = set ? 1 : 0;
    return Wire(p);
}

Bytes TradeCancelRes(std::uint16_t result)
{
    sGU_TRADE_CANCEL_RES p;
    p.wResultCode = result;
    return Wire(p);
}

// Takes the same arguments as BankStartRes, so only the function's name tells the two replies
// apart at a call.
Bytes BankLoadRes(std::uint16_t result, std::uint32_t npc)
{
    sGU_BANK_LOAD_RES p;
    p.hNpcHandle = npc;
    p.wResultCode = result;
    return Wire(p);
}

Bytes BankStartRes(std::uint16_t result, std::uint32_t npc)
{
    sGU_BANK_START_RES p;
    p.hNpcHandle = npc;
    p.wResultCode = result;
    return Wire(p);
}

Bytes BankEndRes(std::uint16_t result)
{
    sGU_BANK_END_RES p;
    p.wResultCode = result;
    return Wire(p);
}

Bytes BankKoldaInfo(std::uint32_t kolda)
{
    sGU_BANK_KOLDA_INFO p;
    p.dwKolda = kolda;
    return Wire(p);
}

// The warehouse's records: its one container in warehouse slot 0, then what the avatar stored.
Bytes BankItemInfo(const std::vector<ItemRecord>& stored)
{
    sGU_BANK_ITEM_INFO p;
    SItemProfile bag;
    bag.handle = kWarehouseBag;
    bag.tblidx = kWarehouseBagRow;
    // The bag itself lies in place 7, while kWarehousePlace, 8, is the place of its contents: an
    // item in its fourth slot would be place 8, position 3.
    bag.byPlace = 7;
    bag.byPos = 0;
    bag.byStackcount = 1;
    bag.byRank = 1;
    bag.byCurDur = 10;
    bag.abyOptionSet.bytes.fill(0xFF);
    // Added ahead of the stored items, so the container precedes its contents, and an empty list
    // still sends this one record.
    p.aItemProfile.Add(bag);
    for (const ItemRecord& item : stored) {
        SItemProfile r;
        r.handle = item.handle;
        r.tblidx = item.tblidx;
        // Place and position are copied as the caller recorded them, so they must already be
        // warehouse positions; rank and options are fixed rather than taken from the record.
        r.byPlace = item.place;
        r.byPos = item.pos;
        r.byStackcount = item.stack;
        r.byRank = 1;
        r.byCurDur = item.durability;
        r.abyOptionSet.bytes.fill(0xFF);
        p.aItemProfile.Add(r);
    }
    return Wire(p);
}

} // namespace vyr::netpeer
