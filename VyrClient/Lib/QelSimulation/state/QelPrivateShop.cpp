// CQelPrivateShop: the own shop's slots follow the shop's events; items taken into the shop leave the bag view
// and come back to it when they are taken out.
#include "VyrClient/Lib/QelSimulation/state/QelPrivateShop.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemRecords.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace qelprivateshop_detail {

constexpr std::uint32_t kNone = 0xFFFFFFFF;
constexpr std::uint8_t kTakenIntoShop = 1;
constexpr std::uint8_t kFirstBag = 1, kLastBag = 6;

// Offsets within the item record that the shop carries behind its slot header.
enum ItemDataAt : std::size_t {
    // Fields lie without padding: the maker's 17 two-byte units run from 25 to 59, where the
    // options begin, and the 8-byte start at 116 ends at 124.
    kTblidxAt = 8,
    kPlaceAt = 16,
    kPosAt = 17,
    kStackAt = 18,
    kRankAt = 19,
    kDurAt = 20,
    kIdentifyAt = 21,
    kGradeAt = 22,
    kBattleAt = 23,
    kRestrictAt = 24,
    kMakerAt = 25,
    kOptionsAt = 59,
    kDurationAt = 115,
    kStartAt = 116,
    kEndAt = 124,
};
constexpr std::size_t kMakerUnits = 17;

template <class T>
T At(const sPRIVATESHOP_ITEM_DATA& item, std::size_t offset)
{
    // Copied as bytes since an offset need not suit T's alignment; the caller keeps offset plus
    // sizeof(T) within abyItemData.
    T value;
    std::memcpy(&value, item.abyItemData + offset, sizeof value);
    return value;
}

std::uint8_t Byte(const sPRIVATESHOP_ITEM_DATA& item, std::size_t offset)
{
    return item.abyItemData[offset];
}

bool HoldsItem(const sPRIVATESHOP_ITEM_DATA& item)
{
    return item.hItem != kNone && item.byPrivateShopInventorySlotPos != CQelPrivateShop::kNoSlot;
}

bool InBag(std::uint8_t place)
{
    return place >= kFirstBag && place <= kLastBag;
}

std::uint32_t AvatarSerial()
{
    return CQelSLGlobal::FindAvatarSerial();
}

// T must be the struct that belongs to the message's Id, as the cast cannot check it; HandleEvents
// has already turned away a null pData.
template <class T>
const T& Payload(const RWS::CMsg& msg)
{
    return *static_cast<const T*>(msg.pData);
}

} // namespace qelprivateshop_detail

namespace ps = qelprivateshop_detail;

sPRIVATESHOP_ITEM_DATA CQelPrivateShop::EmptyItem()
{
    sPRIVATESHOP_ITEM_DATA item;
    item.dwKolda = 1;
    return item;
}

CQelPrivateShop::CQelPrivateShop()
{
    m_sShopData.abySummary[1] = 3;
    m_aItem.fill(EmptyItem());
}

int CQelPrivateShop::Create()
{
    // HandleEvents looks msg.Id up here, so before Create and after Destroy each message is
    // ignored.
    m_mapHandler = {
        {g_EventPrivateShopState.GetRegisteredMsgs(), &CQelPrivateShop::HandleEvents_PrivateShopState},
        {g_EventPrivateShopStateVisitor.GetRegisteredMsgs(), &CQelPrivateShop::HandleEvents_PrivateShopStateVisitor},
        {g_EventPrivateShopItem.GetRegisteredMsgs(), &CQelPrivateShop::HandleEvents_PrivateShopItem},
        {g_EventPrivateShopItemDataInfo.GetRegisteredMsgs(), &CQelPrivateShop::HandleEvents_PrivateShopItemDataInfo},
        {g_EventPrivateShopItemSelect.GetRegisteredMsgs(), &CQelPrivateShop::HandleEvents_PrivateShopItemSelect},
        {g_EventPrivateShopItemBuying.GetRegisteredMsgs(), &CQelPrivateShop::HandleEvents_PrivateShopItemBuying},
        {g_EventPrivateShopItemState.GetRegisteredMsgs(), &CQelPrivateShop::HandleEvents_PrivateShopItemState},
    };
    return 1;
}

void CQelPrivateShop::Destroy()
{
    m_mapHandler.clear();
}

void CQelPrivateShop::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (auto it = m_mapHandler.find(msg.Id); it != m_mapHandler.end())
        (this->*it->second)(msg);
}

// A slot is free by the slot number in its record, not by its handle, so a stored record must
// carry a number other than 255.
std::uint8_t CQelPrivateShop::GetPrivateShopEmptyPos() const
{
    for (int i = 0; i < kSlots; ++i)
        if (m_aItem[i].byPrivateShopInventorySlotPos == kNoSlot)
            return static_cast<std::uint8_t>(i);
    return kNoSlot;
}

const sPRIVATESHOP_ITEM_DATA& CQelPrivateShop::GetPrivateShopItemData(std::uint8_t slot) const
{
    static const sPRIVATESHOP_ITEM_DATA empty = EmptyItem();
    return slot < kSlots ? m_aItem[slot] : empty;
}

void CQelPrivateShop::EmptySlot(std::uint8_t slot)
{
    if (slot < kSlots)
        m_aItem[slot] = EmptyItem();
}

// The serial announced is the one the bag reports at the record's place and position, not
// item.hItem. Nothing is sent for a place outside 1 to 6, an unlinked bag or an empty bag slot.
void CQelPrivateShop::RemoveFromBag(const sPRIVATESHOP_ITEM_DATA& item)
{
    const std::uint8_t place = ps::Byte(item, ps::kPlaceAt), pos = ps::Byte(item, ps::kPosAt);
    if (!ps::InBag(place) || !m_sObjects.pfnBagChild)
        return;
    if (const std::uint32_t child = m_sObjects.pfnBagChild(place, pos); child != ps::kNone)
        CQelSLEventGenerator::SobItemDelete(ps::AvatarSerial(), child, place, pos);
}

void CQelPrivateShop::AddToBag(const sPRIVATESHOP_ITEM_DATA& item)
{
    const auto tblidx = ps::At<std::uint32_t>(item, ps::kTblidxAt);
    std::u16string maker(ps::kMakerUnits, u'\0');
    std::memcpy(maker.data(), item.abyItemData + ps::kMakerAt, ps::kMakerUnits * sizeof(char16_t));
    // The name ends at the first zero and is then padded back to 17 characters, so a short one
    // still offers the full length behind c_str(): 3 letters get 14 zeros.
    std::wstring makerName(maker.begin(), std::find(maker.begin(), maker.end(), u'\0'));
    makerName.resize(std::max(makerName.size(), ps::kMakerUnits), L'\0');
    sITEM_OPTION_SET options = QelOptionSet({item.abyItemData + ps::kOptionsAt, kQelOptionSetBytes});
    const std::uint8_t dur = ps::Byte(item, ps::kDurAt);
    // Full durability 0 means unknown, and the current value then serves as both: 40 with no known
    // maximum is announced as 40 of 40.
    const std::uint8_t full = m_sObjects.pfnMaxDurability ? m_sObjects.pfnMaxDurability(tblidx) : 0;
    CQelSLEventGenerator::SobItemAdd(
        ps::AvatarSerial(), item.hItem, tblidx, &options, ps::Byte(item, ps::kPlaceAt), ps::Byte(item, ps::kPosAt),
        ps::Byte(item, ps::kStackAt), ps::Byte(item, ps::kRankAt), ps::Byte(item, ps::kGradeAt), dur, full ? full : dur,
        ps::Byte(item, ps::kIdentifyAt), ps::Byte(item, ps::kBattleAt), ps::Byte(item, ps::kRestrictAt),
        makerName.c_str(), ps::Byte(item, ps::kDurationAt), ps::At<std::int64_t>(item, ps::kStartAt),
        ps::At<std::int64_t>(item, ps::kEndAt));
}

void CQelPrivateShop::HandleEvents_PrivateShopState(RWS::CMsg& msg)
{
    const auto& event = ps::Payload<SQelEventPrivateShopState>(msg);
    if (event.bIsAvatarShop == 0 || event.uiEventType > 3)
        return;
    // State is taken for types 0 to 3; the description stays as it was when the event brings none.
    m_uiShopState = event.uiPrivateShopState;
    if (event.pPrivateShopData)
        m_sShopData = *event.pPrivateShopData;
    // A new or left shop keeps only what it holds outside the bags.
    if (event.uiEventType == 0 || event.uiEventType == 1)
        for (sPRIVATESHOP_ITEM_DATA& item : m_aItem)
            if ((item.bIsSaveItem & 1) == 0)
                item = EmptyItem();
}

// Types 0 and 1 both mark a visit. The state then holds until a PrivateShopState event for the own
// shop replaces it, and meanwhile select and item state events leave the slots alone.
void CQelPrivateShop::HandleEvents_PrivateShopStateVisitor(RWS::CMsg& msg)
{
    if (ps::Payload<SQelEventPrivateShopStateVisitor>(msg).uiEventType <= 1)
        m_uiShopState = kVisiting;
}

void CQelPrivateShop::HandleEvents_PrivateShopItem(RWS::CMsg& msg)
{
    const auto& event = ps::Payload<SQelEventPrivateShopItem>(msg);
    const sPRIVATESHOP_ITEM_DATA& item = event.sPrivateShopItemData;
    const std::uint8_t slot = item.byPrivateShopInventorySlotPos;
    if (slot >= kSlots)
        return;
    // 0 puts an item in, 1 changes only dwKolda, 2 takes the item out; another type changes
    // nothing.
    switch (event.uiEventType) {
    case 0:
        if (item.bIsSaveItem == ps::kTakenIntoShop)
            RemoveFromBag(item);
        m_aItem[slot] = item;
        break;
    case 1: m_aItem[slot].dwKolda = item.dwKolda; break;
    case 2:
        // What returns to the bag is read from the event's record, so the slot's own copy is not
        // needed and may be emptied afterwards.
        if (item.bIsSaveItem == ps::kTakenIntoShop)
            AddToBag(item);
        EmptySlot(slot);
        break;
    default: break;
    }
}

// The record names its slot by its slot number, as in every other event of the shop.
void CQelPrivateShop::HandleEvents_PrivateShopItemDataInfo(RWS::CMsg& msg)
{
    const auto& event = ps::Payload<SQelEventPrivateShopItemDataInfo>(msg);
    const std::uint8_t slot = event.sPrivateShopItemData.byPrivateShopInventorySlotPos;
    // Replaces the whole record without announcing anything to the bags, and only when the avatar
    // is the owner.
    if (event.hOwnerSerialId == ps::AvatarSerial() && slot < kSlots)
        m_aItem[slot] = event.sPrivateShopItemData;
}

void CQelPrivateShop::HandleEvents_PrivateShopItemSelect(RWS::CMsg& msg)
{
    const auto& event = ps::Payload<SQelEventPrivateShopItemSelect>(msg);
    if (m_uiShopState != kVisiting && event.byPrivateShopInventorySlotPos < kSlots)
        m_aItem[event.byPrivateShopInventorySlotPos].byItemState = event.byItemState;
}

void CQelPrivateShop::HandleEvents_PrivateShopItemState(RWS::CMsg& msg)
{
    const auto& event = ps::Payload<SQelEventPrivateShopItemState>(msg);
    if (m_uiShopState == kVisiting)
        return;
    // State i belongs to slot i; a count of 40 is cut to 36 and a negative one to 0, which keeps
    // the writes within m_aItem.
    const int count = std::clamp(event.iStateCount, 0, kSlots);
    for (int i = 0; i < count; ++i)
        m_aItem[i].byItemState = event.abyItemState[i];
}

void CQelPrivateShop::HandleEvents_PrivateShopItemBuying(RWS::CMsg& msg)
{
    const auto& event = ps::Payload<SQelEventPrivateShopItemBuying>(msg);
    const int count = std::min<int>(event.byBuyerCount, kPrivateShopSlots);
    // With bIsBuyAvatar set, the items are announced as added to the bags and the own slots stay
    // untouched; otherwise the event empties own slots, and only if hBuyerSerialId is the avatar's
    // serial.
    if (event.bIsBuyAvatar != 0) {
        for (int i = 0; i < count; ++i)
            if (ps::HoldsItem(event.asPrivateShopItemData[i]))
                AddToBag(event.asPrivateShopItemData[i]);
        return;
    }
    if (event.hBuyerSerialId != ps::AvatarSerial())
        return;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t slot = event.asPrivateShopItemData[i].byPrivateShopInventorySlotPos;
        if (slot >= kSlots)
            continue;
        // The event only names the slot; the item is read from the own record, so RemoveFromBag
        // must run before EmptySlot overwrites it.
        const sPRIVATESHOP_ITEM_DATA& own = m_aItem[slot];
        // An item with the low bIsSaveItem bit set is skipped here: its bag entry was already
        // announced as deleted when it was taken into the shop.
        if (ps::HoldsItem(own) && (own.bIsSaveItem & 1) == 0 && ps::InBag(ps::Byte(own, ps::kPlaceAt)))
            RemoveFromBag(own);
        EmptySlot(slot);
    }
}
