// Builders of the item replies.
#include "tools/netpeer/ItemPackets.h"

#include "VyrShared/VyrWire/packets/VyrCharUpdatePackets.h"
#include "VyrShared/VyrWire/packets/VyrGamePackets.h"
#include "VyrShared/VyrWire/packets/VyrItemPackets.h"
#include "VyrShared/VyrWire/packets/VyrItemServicePackets.h"
#include "VyrShared/VyrWire/packets/VyrObjectPackets.h"
#include "tools/netpeer/PacketBytes.h"

#include <algorithm>

namespace vyr::netpeer {

namespace {

// An option set with no option: every byte 255.
void NoOptions(WireBytes<vyr_items::kOptionSetBytes>& options)
{
    options.bytes.fill(0xFF);
}

// Writes the record's own option set, or the empty one when it has none, so that both record
// layouts below treat options the same way.
void Options(const ItemRecord& item, WireBytes<vyr_items::kOptionSetBytes>& options)
{
    // The record's array has 56 bytes; if the layout's size changed, the copy below would overrun
    // it or leave a part unwritten, so the build stops instead.
    static_assert(vyr_items::kOptionSetBytes == 56);
    if (item.options)
        std::copy(item.options->begin(), item.options->end(), options.bytes.begin());
    else
        NoOptions(options);
}

// The inventory's form of a record. It carries the handle itself but not the restrict state, which
// only the data form below has.
SItemProfile Profile(const ItemRecord& item)
{
    SItemProfile r;
    r.handle = item.handle;
    r.tblidx = item.tblidx;
    r.byPlace = item.place;
    r.byPos = item.pos;
    r.byStackcount = item.stack;
    r.byRank = item.rank;
    r.byCurDur = item.durability;
    r.bNeedToIdentify = item.unidentified ? 1 : 0;
    r.byGrade = item.grade;
    Options(item, r.abyOptionSet);
    r.byDurationType = item.durationType;
    r.nUseEndTime = item.useEndTime;
    return r;
}

// The form used for a created, updated or identified item. It has no handle, so each caller sets
// the packet's own item handle beside it.
SItemData Data(const ItemRecord& item)
{
    SItemData d;
    d.itemTblidx = item.tblidx;
    d.byPlace = item.place;
    d.byPosition = item.pos;
    d.byStackcount = item.stack;
    d.byRank = item.rank;
    d.byCurrentDurability = item.durability;
    d.bNeedToIdentify = item.unidentified ? 1 : 0;
    d.byGrade = item.grade;
    d.byRestrictState = item.restrictState;
    Options(item, d.abyOptionSet);
    d.byDurationType = item.durationType;
    d.nUseEndTime = item.useEndTime;
    return d;
}

// Shared by the plain and the stack move replies, so both name the two slots and handles in the
// same way.
SItemMove Move(const ItemMove& move)
{
    SItemMove m;
    m.hSrcItem = move.srcHandle;
    m.hDestItem = move.destHandle;
    m.bySrcPlace = move.srcPlace;
    m.bySrcPos = move.srcPos;
    m.byDestPlace = move.destPlace;
    m.byDestPos = move.destPos;
    return m;
}

} // namespace

// Writes the profiles one after another into a single buffer and hands it to the packet as raw
// bytes. The start value is passed through, so a long inventory can be sent in several bodies.
Bytes ItemProfiles(std::uint8_t start, const std::vector<ItemRecord>& items)
{
    CQelBodyWriter profiles;
    for (const ItemRecord& item : items)
        Profile(item).Write(profiles);
    sGU_AVATAR_ITEM_INFO p;
    p.byBeginCount = start;
    // The count is one byte, so a call must pass at most 255 items; 256 would be announced as 0.
    p.byItemCount = static_cast<std::uint8_t>(items.size());
    p.aItemProfile.Set(profiles.Bytes());
    return Wire(p);
}

Bytes ItemCreate(const ItemRecord& item, bool isNew)
{
    sGU_ITEM_CREATE p;
    p.hItem = item.handle;
    p.sItemData = Data(item);
    p.bIsNew = isNew ? 1 : 0;
    return Wire(p);
}

Bytes ItemDelete(std::uint32_t handle, std::uint8_t place, std::uint8_t pos)
{
    sGU_ITEM_DELETE p;
    p.hItem = handle;
    p.byPlace = place;
    p.byPos = pos;
    return Wire(p);
}

// One durability for each equipment slot, in slot order; the whole set is sent even if a single
// piece wore down.
Bytes ItemDurDown(const std::array<std::uint8_t, 17>& durabilities)
{
    // Ties the parameter's length to the layout's slot count, so a change to either shows up at
    // build time.
    static_assert(vyr_items::kEquipSlots == 17);
    sGU_ITEM_DUR_DOWN p;
    p.abyDur.items = durabilities;
    return Wire(p);
}

Bytes ItemMoveRes(std::uint16_t result, const ItemMove& move)
{
    sGU_ITEM_MOVE_RES p;
    p.wResultCode = result;
    p.sMove = Move(move);
    return Wire(p);
}

// The two counts are what each slot holds after the move, given by the caller; nothing is added up
// here.
Bytes ItemStackMoveRes(std::uint16_t result, const ItemMove& move, std::uint8_t srcStack, std::uint8_t destStack)
{
    sGU_ITEM_MOVE_STACK_RES p;
    p.wResultCode = result;
    p.sMove = Move(move);
    p.bySrcStackCount = srcStack;
    p.byDestStackCount = destStack;
    return Wire(p);
}

Bytes ItemStackUpdate(std::uint32_t handle, std::uint8_t stack, bool isNew)
{
    sGU_ITEM_STACK_UPDATE p;
    p.hItem = handle;
    p.byStack = stack;
    p.bIsNew = isNew ? 1 : 0;
    return Wire(p);
}

// Names the item by its table row and slot, not by its handle.
Bytes ItemUseRes(std::uint16_t result, std::uint32_t tblidx, std::uint8_t place, std::uint8_t pos)
{
    sGU_ITEM_USE_RES p;
    p.wResultCode = result;
    p.tblidxItem = tblidx;
    p.byPlace = place;
    p.byPos = pos;
    return Wire(p);
}

// The item data is written whatever the result is, so a refusal also needs a filled record.
Bytes ItemIdentifyRes(std::uint16_t result, const ItemRecord& item)
{
    sGU_ITEM_IDENTIFY_RES p;
    p.hItem = item.handle;
    p.wResultCode = result;
    p.sItemData = Data(item);
    return Wire(p);
}

// Money on the ground is announced as a world object: the amount, position and fresh flag form a
// spawn record, whose bytes go into the general create packet under the money type. The array
// reference makes the compiler insist on exactly three coordinates.
Bytes MoneyDrop(std::uint32_t handle, std::uint32_t amount, const float (&at)[3], bool fresh)
{
    SMoneySpawnRecord money;
    money.dwKolda = amount;
    std::copy_n(at, 3, money.vLoc.items.begin());
    money.byNewDrop = fresh ? 1 : 0;
    sGU_OBJECT_CREATE p;
    p.handle = handle;
    p.byObjectType = VYR_SPAWN_MONEY;
    p.sObjectInfo.Set(RecordBytes(money));
    return Wire(p);
}

Bytes KoldaPickRes(std::uint16_t result, std::uint32_t received, std::uint32_t before)
{
    sGU_KOLDA_PICK_RES p;
    p.wResultCode = result;
    p.dwKolda = received;
    p.dwOriginalKolda = before;
    // The total is derived here: 1000 before and 250 received give 1250. The sum is 32 bits wide
    // and wraps past the top, so the caller keeps it in range.
    p.dwWholeKolda = before + received;
    return Wire(p);
}

Bytes CharUpdateKolda(std::uint32_t money, bool pickUp, std::uint8_t reason)
{
    sGU_UPDATE_CHAR_KOLDA p;
    p.dwKolda = money;
    p.bIsPickUp = pickUp ? 1 : 0;
    p.byChangeType = reason;
    return Wire(p);
}

// Carries the full data record rather than a difference, so fields that did not change must be
// filled in as well.
Bytes ItemUpdate(const ItemRecord& item)
{
    sGU_ITEM_UPDATE p;
    p.hItem = item.handle;
    p.sItemData = Data(item);
    return Wire(p);
}

Bytes DurationRenewRes(std::uint16_t result)
{
    sGU_DURATION_RENEW_RES p;
    p.wResultCode = result;
    return Wire(p);
}

} // namespace vyr::netpeer
