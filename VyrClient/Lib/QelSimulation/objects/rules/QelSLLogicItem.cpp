// The item rules: what the player may do with an item, what kind of item it
// is, its table data, and the small effects the client applies itself.
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/ItemOptionTable.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/SystemEffectTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/UseItemTable.h"
#include "shared/tables/WorldZoneTable.h"
#include "presentation/world/QelPLWorldEntity.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"

#include <algorithm>

namespace {
// Stands for nothing found: ItemEffectCode returns it without an effect table,
// Logic_GetEquipedSubWeaponItemSerial for a sob that is not the avatar, and Logic_SetItemStack
// uses it as the avatar's serial when there is no global.
constexpr std::uint32_t kItemNone = 0xFFFFFFFF;
// Bits of wFunction_Bit_Flag. The "No" bits forbid, so a clear bit permits: a record with 0xA (0x2
// and 0x8) can be neither traded nor sold, yet still be stored and discarded.
constexpr std::uint16_t kFuncWeaponChange = 0x1;
constexpr std::uint16_t kFuncNoTrade = 0x2;
constexpr std::uint16_t kFuncNoWarehouse = 0x4;
constexpr std::uint16_t kFuncNoSell = 0x8;
constexpr std::uint16_t kFuncNoDiscard = 0x10;
constexpr std::uint8_t kEquipTypeCostume = 6;
constexpr std::uint8_t kItemTypeStaff = 1;
constexpr std::uint8_t kItemTypeWeaponChange = 4;
constexpr std::uint8_t kItemTypeNoCommonWarehouse = 39;
// In the attribute check for user trade this restrict state wins over the no-trade bit, the time
// limit and the blocking states. The auction check gives it no such pass.
constexpr std::uint8_t kRestrictTradeAnyway = 100;
constexpr std::uint8_t kAvatarClass = 1;
constexpr std::uint8_t kPlayerClass = 2;
// Place number of the equipment, both in the delete event and for the put-down sound. In
// Logic_SetItemStack place 0 is the bag slots themselves, and the contents of a bag start at 1.
constexpr std::uint8_t kPlaceEquip = 6;
constexpr int kMainWeaponSlot = 0;
constexpr int kSubWeaponSlot = 1;
constexpr int kPowerDeviceSlot = 5;
constexpr std::uint32_t kUpdateItems = 0x4;

// A state outside this list does not block, so 0 and 100 both pass.
bool BlocksTrade(std::uint8_t restriction)
{
    constexpr std::uint8_t kBlocking[] = {1, 2, 3, 7, 8, 120};
    return std::find(std::begin(kBlocking), std::end(kBlocking), restriction) != std::end(kBlocking);
}

// The cast is unchecked, so T has to be the class that belongs to the given table type. The result
// is null while there is no table container.
template <typename T>
T* TableOf(CTableContainer::eTABLE type)
{
    CTableContainer* tables = API_GetTableContainer();
    return tables ? static_cast<T*>(tables->GetTable(type)) : nullptr;
}

// Gives null both when the table is missing and when the lookup yields no record, so callers need
// one test. As with TableOf, R must fit the table type, because nothing checks the cast.
template <typename R>
R* RecordOf(CTableContainer::eTABLE type, std::uint32_t tblidx)
{
    CTable* table = TableOf<CTable>(type);
    return table ? static_cast<R*>(table->FindData(tblidx)) : nullptr;
}

// The inventory holds serials, not objects, so the slot is resolved through the sob manager. The
// result is null without an avatar, or when the serial does not lead to an item.
CQelSobItem* AvatarEquipItem(int slot)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? dynamic_cast<CQelSobItem*>(CQelSobManager::Find(avatar->GetInventory()->GetEquipItem(slot)))
                  : nullptr;
}

// Only the lowest bit counts: 1 and 3 mean unidentified, 2 means identified.
bool ProfileUnidentified(const sITEM_PROFILE& profile)
{
    return (profile.bNeedToIdentify & 1) != 0;
}

sITEM_TBLDAT* ProfileRecord(const sITEM_PROFILE& profile)
{
    return Logic_GetItemDataFromTable(profile.tblidx);
}

// Returns true for a null pointer, after raising the assertion, so a check can report and refuse
// in a single if.
bool Missing(const void* pointer, const char* text)
{
    if (pointer)
        return false;
    RWS_ASSERT(false, text);
    return true;
}

// Records name an effect by its table id, while the rules compare effect codes. This does the
// translation that the lookups below share.
std::uint32_t ItemEffectCode(std::uint32_t effectId)
{
    auto* effects = TableOf<CSystemEffectTable>(CTableContainer::TABLE_SYSTEM_EFFECT);
    return effects ? effects->GetEffectCodeWithTblidx(effectId) : kItemNone;
}
} // namespace

// A missing record or attribute allows nothing: the checks guard what the
// player may do with an item.
// Departure [item-checks-refuse-the-unknown]: a null record, attribute or profile, or a profile whose
// table id has no record, answers "not allowed" after its assertion, where it would be allowed; an item
// the client cannot describe is not offered for sale, trade or storage.
bool Logic_IsCanSellItem(sITEM_TBLDAT* record)
{
    if (Missing(record, "Logic_IsCanSellItem, Invalid pointer sITEM_TBLDAT"))
        return false;
    // A costume is refused even when its no-sell bit is clear.
    return (record->wFunction_Bit_Flag & kFuncNoSell) == 0 && record->byEquip_Type != kEquipTypeCostume;
}

// Judges a concrete item: the table record must allow the sale, and then the item's own state must
// as well.
bool Logic_IsCanSellItem(CQelSobItemAttr* attr)
{
    if (Missing(attr, "Logic_IsCanSellItem, Invalid pointer CQelSobItemAttr"))
        return false;
    // This must come before the record is used: an unidentified item is sellable whatever its
    // record, time limit or grade say.
    if (attr->IsNeedToIdentify())
        return true;
    // A null record is caught by the record overload, which asserts and refuses. An item with a
    // grade above 0 is not sellable even if its record allows it.
    return Logic_IsCanSellItem(attr->GetItemTbl()) && !attr->IsTimeLimited() && attr->m_byGrade == 0;
}

// Does the same for an item known only by its profile. The record is looked up by table id, and
// the time limit comes from the profile's duration type; grade plays no part here.
bool Logic_IsCanSellItem(sITEM_PROFILE* profile)
{
    if (Missing(profile, "Logic_IsCanSellItem, Invalid pointer sITEM_PROFILE"))
        return false;
    if (ProfileUnidentified(*profile))
        return true;
    return Logic_IsCanSellItem(ProfileRecord(*profile)) && profile->byDurationType == 0;
}

bool Logic_IsCanDiscardItem(sITEM_TBLDAT* record)
{
    if (Missing(record, "Logic_IsCanDiscardItem, Invalid pointer sITEM_TBLDAT"))
        return false;
    return (record->wFunction_Bit_Flag & kFuncNoDiscard) == 0;
}

// Unlike selling, discarding ignores time limit and grade, so a time-limited item can be thrown
// away if its record permits it.
bool Logic_IsCanDiscardItem(CQelSobItemAttr* attr)
{
    if (Missing(attr, "Logic_IsCanDiscardItem, Invalid pointer CQelSobItemAttr"))
        return false;
    // The short circuit keeps the record from being read for an unidentified item.
    return attr->IsNeedToIdentify() || Logic_IsCanDiscardItem(attr->GetItemTbl());
}

bool Logic_IsCanDiscardItem(sITEM_PROFILE* profile)
{
    if (Missing(profile, "Logic_IsCanDiscardItem, Invalid pointer sITEM_PROFILE"))
        return false;
    return ProfileUnidentified(*profile) || Logic_IsCanDiscardItem(ProfileRecord(*profile));
}

bool Logic_IsCanUserTradeItem(sITEM_TBLDAT* record)
{
    if (Missing(record, "Logic_IsCanUserTradeItem, Invalid pointer"))
        return false;
    return (record->wFunction_Bit_Flag & kFuncNoTrade) == 0;
}

// Two cases settle the answer before the record is read: an unidentified item, and restrict state
// 100. Otherwise the record, the time limit and the restrict state must all permit the trade.
bool Logic_IsCanUserTradeItem(CQelSobItemAttr* attr)
{
    if (Missing(attr, "Logic_IsCanUserTradeItem, Invalid pointer CQelSobItemAttr"))
        return false;
    if (attr->IsNeedToIdentify() || attr->m_byRestrictState == kRestrictTradeAnyway)
        return true;
    return Logic_IsCanUserTradeItem(attr->GetItemTbl()) && !attr->IsTimeLimited() &&
           !BlocksTrade(attr->m_byRestrictState);
}

// The restrict state is not consulted in this overload; the record's bit and the profile's
// duration type decide.
bool Logic_IsCanUserTradeItem(sITEM_PROFILE* profile)
{
    if (Missing(profile, "Logic_IsCanUserTradeItem, Invalid pointer sITEM_PROFILE"))
        return false;
    if (ProfileUnidentified(*profile))
        return true;
    return Logic_IsCanUserTradeItem(ProfileRecord(*profile)) && profile->byDurationType == 0;
}

// Stricter than user trade in two ways: an unidentified item is refused, and restrict state 100
// earns no exemption. An item in state 100 with the no-trade bit set can be traded but not
// auctioned.
bool Logic_IsCanUserAuctionItem(CQelSobItemAttr* attr)
{
    if (Missing(attr, "Logic_IsCanUserAuctionItem, Invalid pointer CQelSobItemAttr"))
        return false;
    if (attr->IsNeedToIdentify())
        return false;
    // Calls the record overload on purpose of the rule above: the attribute overload would let
    // state 100 through before looking at the bit.
    return Logic_IsCanUserTradeItem(attr->GetItemTbl()) && !attr->IsTimeLimited() &&
           !BlocksTrade(attr->m_byRestrictState);
}

bool Logic_IsCanSaveWarehouse(sITEM_TBLDAT* record)
{
    if (Missing(record, "Logic_IsCanSaveWarehouse, Invalid pointer sITEM_TBLDAT"))
        return false;
    return (record->wFunction_Bit_Flag & kFuncNoWarehouse) == 0;
}

// An unidentified item may be stored without consulting its record; an identified one needs a
// record without the no-warehouse bit and must not be time limited.
bool Logic_IsCanSaveWarehouse(CQelSobItemAttr* attr)
{
    if (Missing(attr, "Logic_IsCanSaveWarehouse, Invalid pointer CQelSobItemAttr"))
        return false;
    if (attr->IsNeedToIdentify())
        return true;
    return Logic_IsCanSaveWarehouse(attr->GetItemTbl()) && !attr->IsTimeLimited();
}

bool Logic_IsCanSaveWarehouse(sITEM_PROFILE* profile)
{
    if (Missing(profile, "Logic_IsCanSaveWarehouse, Invalid pointer sITEM_PROFILE"))
        return false;
    if (ProfileUnidentified(*profile))
        return true;
    return Logic_IsCanSaveWarehouse(ProfileRecord(*profile)) && profile->byDurationType == 0;
}

// Takes the ordinary warehouse bit and adds one exclusion: items of type 39 fit the ordinary
// warehouse but not the common one.
bool Logic_IsCanSaveCommonWarehouse(sITEM_TBLDAT* record)
{
    if (Missing(record, "Logic_IsCanSaveCommonWarehouse, Invalid pointer sITEM_TBLDAT"))
        return false;
    return (record->wFunction_Bit_Flag & kFuncNoWarehouse) == 0 && record->byItem_Type != kItemTypeNoCommonWarehouse;
}

bool Logic_IsCanSaveCommonWarehouse(CQelSobItemAttr* attr)
{
    if (Missing(attr, "Logic_IsCanSaveCommonWarehouse, Invalid pointer CQelSobItemAttr"))
        return false;
    if (attr->IsNeedToIdentify())
        return true;
    return Logic_IsCanSaveCommonWarehouse(attr->GetItemTbl()) && !attr->IsTimeLimited();
}

bool Logic_IsCanSaveCommonWarehouse(sITEM_PROFILE* profile)
{
    if (Missing(profile, "Logic_IsCanSaveCommonWarehouse, Invalid pointer sITEM_PROFILE"))
        return false;
    if (ProfileUnidentified(*profile))
        return true;
    return Logic_IsCanSaveCommonWarehouse(ProfileRecord(*profile)) && profile->byDurationType == 0;
}

// The three time-limit queries treat null as "not limited" and raise no assertion, unlike the
// permission checks above. This one reads the table's duration type, while the other two read the
// state of the item itself.
bool Logic_IsTimeLimitItem(sITEM_TBLDAT* record)
{
    return record && record->byDuration_Type != 0;
}

bool Logic_IsTimeLimitItem(CQelSobItemAttr* attr)
{
    return attr && attr->IsTimeLimited();
}

bool Logic_IsTimeLimitItem(sITEM_PROFILE* profile)
{
    return profile && profile->byDurationType != 0;
}

bool Logic_IsCostumeItem(sITEM_TBLDAT* record)
{
    return record && record->byEquip_Type == kEquipTypeCostume;
}

bool Logic_IsEquipedStaffWeapon(sITEM_TBLDAT* record)
{
    return record && record->byItem_Type == kItemTypeStaff;
}

bool Logic_IsMoveableSubWeapon(sITEM_TBLDAT* record)
{
    return record && (record->byItem_Type == 7 || record->byItem_Type == 16);
}

bool Logic_IsMoveableSubWeapon(unsigned int tableId)
{
    return Logic_IsMoveableSubWeapon(Logic_GetItemDataFromTable(tableId));
}

// Either mark is enough: a record of type 9 with bit 0x1 set counts, and so does one of type 4
// with no bits set. An unknown table id gives false.
bool Logic_IsWeaponChangeSubWeapon(unsigned int tableId)
{
    const sITEM_TBLDAT* record = Logic_GetItemDataFromTable(tableId);
    return record &&
           (record->byItem_Type == kItemTypeWeaponChange || (record->wFunction_Bit_Flag & kFuncWeaponChange) != 0);
}

bool Logic_IsActiveNotAttachSubWeapon(unsigned int tableId)
{
    (void)Logic_GetItemDataFromTable(tableId);
    return false;
}

sITEM_TBLDAT* Logic_GetItemDataFromTable(unsigned int tableId)
{
    return RecordOf<sITEM_TBLDAT>(CTableContainer::TABLE_ITEM, tableId);
}

// Hands out the attribute even for an unidentified item, so callers that must hide its data have
// to test IsNeedToIdentify themselves.
CQelSobItemAttr* Logic_GetItemSobAttrFromSobSerial(unsigned int handle)
{
    CQelSob* sob = CQelSobManager::Find(handle);
    return sob ? dynamic_cast<CQelSobItemAttr*>(sob->GetSobAttr()) : nullptr;
}

// Null has several meanings here: no such object, an object without an item attribute, an item not
// yet identified, or an item without a record.
sITEM_TBLDAT* Logic_GetItemDataFromSob(unsigned int handle)
{
    CQelSob* sob = CQelSobManager::Find(handle);
    if (!sob)
        return nullptr;
    auto* attr = dynamic_cast<CQelSobItemAttr*>(sob->GetSobAttr());
    if (!attr) {
        RWS_ASSERT(false, "Logic_GetItemDataFromSob, Not exist sob item attiribure of handle : " << handle);
        return nullptr;
    }
    // Returns quietly, as this is a normal state of an item and not an error. The record of an
    // unidentified item is withheld from the caller.
    if (attr->IsNeedToIdentify())
        return nullptr;
    // The assertion only reports; the null record is still returned, so callers must test for it.
    if (!attr->GetItemTbl())
        RWS_ASSERT(false, "Logic_GetItemDataFromSob, Not exist item table of sob item handle  : " << handle);
    return attr->GetItemTbl();
}

// Finds the main weapon by two routes, since another player's inventory holds table ids and the
// avatar's holds item serials. Other classes have no weapon here.
sITEM_TBLDAT* Logic_GetEquipedWeaponItemTableData(CQelSob* sob)
{
    auto* actor = dynamic_cast<CQelSobActor*>(sob);
    // The cast also covers a null sob. An actor in this transformation counts as unarmed, so
    // Logic_GetIdleAnimationID does not pick the staff pose for it.
    if (!actor || Logic_IsTransformGreatVurevo(actor))
        return nullptr;
    if (sob->GetClassID() == kPlayerClass) {
        auto* player = dynamic_cast<CQelSobPlayer*>(sob);
        return player ? Logic_GetItemDataFromTable(player->GetInventoryBase()->GetEquipTableId(kMainWeaponSlot))
                      : nullptr;
    }
    if (sob->GetClassID() == kAvatarClass) {
        auto* avatar = dynamic_cast<CQelSobAvatar*>(sob);
        CQelSob* weapon =
            avatar ? CQelSobManager::Find(avatar->GetInventory()->GetEquipItem(kMainWeaponSlot)) : nullptr;
        auto* attr = weapon ? dynamic_cast<CQelSobItemAttr*>(weapon->GetSobAttr()) : nullptr;
        return attr ? attr->GetItemTbl() : nullptr;
    }
    return nullptr;
}

unsigned int Logic_GetEquipedSubWeaponItemSerial(CQelSob* sob)
{
    auto* avatar = sob && sob->GetClassID() == kAvatarClass ? dynamic_cast<CQelSobAvatar*>(sob) : nullptr;
    return avatar ? avatar->GetInventory()->GetEquipItem(kSubWeaponSlot) : kItemNone;
}

// Walks from the equipped device to its item record, on to the item option record, and compares
// the code of each effect listed there.
bool Logic_ExistGaugelEffect(int effectCode)
{
    CQelSobItem* device = AvatarEquipItem(kPowerDeviceSlot);
    CQelSobItemAttr* attr = device ? device->GetItemAttr() : nullptr;
    if (!attr)
        return false;
    const sITEM_TBLDAT* record = attr->GetItemTbl();
    if (!record) {
        RWS_ASSERT(false, "pITEM_TBLDAT is Must be Present");
        return false;
    }
    const auto* option =
        RecordOf<sITEM_OPTION_TBLDAT>(CTableContainer::TABLE_ITEM_OPTION, record->dwItem_Option_Tblidx);
    if (!option)
        return false;
    for (std::uint32_t effectId : option->adwSystem_Effect) {
        const std::uint32_t code = ItemEffectCode(effectId);
        // The first entry without a code ends the search. With codes 10, none, 12, a search for 10
        // succeeds and one for 12 fails, so the entries have to be filled from the front.
        if (code == kItemNone)
            return false;
        if (code == static_cast<std::uint32_t>(effectCode))
            return true;
    }
    return false;
}

// With the flag set the equipment is not looked at. Otherwise a device must be worn and have
// durability left.
bool Logic_IsValidGaugelEquipped(bool always)
{
    if (always)
        return true;
    CQelSobItem* device = AvatarEquipItem(kPowerDeviceSlot);
    return device && device->GetItemAttr() && device->GetItemAttr()->m_byDurability != 0;
}

// Compares the code with the use record's two effects in order, so the first wins if both match. A
// result of 0 can mean no match, a missing record or a stored value of 0.
float Logic_GetItemSystemEffectValue(sITEM_TBLDAT* record, unsigned int effectCode)
{
    if (!record) {
        RWS_WARNING(false, "Logic_GetItemSystemEffectValue, Invalid item table");
        return 0.0f;
    }
    const auto* use = RecordOf<sUSE_ITEM_TBLDAT>(CTableContainer::TABLE_USE_ITEM, record->dwUse_Item_Tblidx);
    if (!use) {
        RWS_WARNING(
            false, "Logic_GetItemSystemEffectValue, Not exist USE_ITEM_TABLE of index : " << record->dwUse_Item_Tblidx);
        return 0.0f;
    }
    if (ItemEffectCode(use->dwSystem_Effect_1) == effectCode)
        return static_cast<float>(use->dSystem_Effect_Value_1);
    if (ItemEffectCode(use->dwSystem_Effect_2) == effectCode)
        return static_cast<float>(use->dSystem_Effect_Value_2);
    return 0.0f;
}

// Answers whether an item may be used where the rider stands. An item that is not a vehicle is not
// restricted, and a vehicle needs a known zone that does not forbid it.
bool Logic_CanRideOnVehicle(unsigned int riderHandle, CQelSobItem* item)
{
    constexpr std::uint32_t kVehicleEffect = 77;
    CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
    sITEM_TBLDAT* record = attr ? attr->GetItemTbl() : nullptr;
    if (!record)
        return false;
    const auto* use = RecordOf<sUSE_ITEM_TBLDAT>(CTableContainer::TABLE_USE_ITEM, record->dwUse_Item_Tblidx);
    // Without a use record or the effect table the item cannot be recognised as a vehicle, so the
    // zone rule is not applied to it.
    if (!use || !TableOf<CSystemEffectTable>(CTableContainer::TABLE_SYSTEM_EFFECT))
        return true;
    if (ItemEffectCode(use->dwSystem_Effect_1) != kVehicleEffect &&
        ItemEffectCode(use->dwSystem_Effect_2) != kVehicleEffect)
        return true;
    // From here on the item is a vehicle, and whatever cannot be resolved refuses the ride.
    CQelSob* rider = CQelSobManager::Find(riderHandle);
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    const auto* world = scene ? dynamic_cast<const CQelPLWorldEntity*>(scene->GetWorld()) : nullptr;
    if (!rider || !world)
        return false;
    const int code = world->GetMapNameCode(rider->GetPosition());
    // Has to be tested before the division below, where the cast would turn -1 into a huge
    // unsigned number and give a meaningless zone id.
    if (code == -1)
        return false;
    // The zone id is the map name code without its last three digits: code 12005 gives zone 12.
    const auto* zone =
        RecordOf<sWORLD_ZONE_TBLDAT>(CTableContainer::TABLE_WORLD_ZONE, static_cast<unsigned int>(code) / 1000);
    return zone && !zone->bForbidden_Vehicle;
}

// A count above zero is written to the item and announced; zero asks for the item's deletion by
// event instead, and the stored count is left as it was.
void Logic_SetItemStack(CQelSobItem* item, unsigned char count)
{
    if (!item)
        return;
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    const std::uint32_t avatar = global ? global->GetAvatarInfo()->uiSerialID : kItemNone;
    if (count > 0) {
        // The count is written before the update event goes out, so a handler of that event finds
        // the new value.
        if (CQelSobItemAttr* attr = item->GetItemAttr())
            attr->m_byStackCount = count;
        CQelSLEventGenerator::SobUpdate(avatar, kUpdateItems, 0);
        return;
    }
    // Departure [spent-stack-outside-bag-deleted-where-it-lies]: a stack spent to nothing outside any bag
    // is deleted from the equipment or bag slot where it lies (and not at all elsewhere), where the delete
    // would name the slot of a parent it does not have; so no slot keeps its serial.
    std::uint8_t place = kPlaceEquip;
    if (item->GetParentItem()) {
        // Places for bag contents are one above the bag's own slot: an item in the bag at slot 0
        // gets place 1, one in the bag at slot 2 gets place 3.
        place = static_cast<std::uint8_t>(item->GetParentItemSlotIdx() + 1);
    } else {
        RWS_ASSERT(false, "SLLogic_SetItemStack : StackItem must be present in Bag");
        // An item that is itself in a bag slot uses place 0, and one in the equipment keeps the
        // preset place. Elsewhere no delete event is sent.
        if (item->GetItemPlace() == CQelSobItem::PLACE_BAGSLOT)
            place = 0;
        else if (item->GetItemPlace() != CQelSobItem::PLACE_EQUIP)
            return;
    }
    CQelSLEventGenerator::SobItemDelete(avatar, item->GetSerialID(), place,
                                        static_cast<std::uint8_t>(item->GetItemSlotIdx()));
}

// The equip sound needs both a record and the equipment place; a null record falls back to the
// select sound.
void Logic_PlayItemPutDownSound(sITEM_TBLDAT* record, unsigned char place)
{
    Logic_PlayGUISound(record && place == kPlaceEquip ? "System\\SYSTEM_ITEM_EQUIP.wav"
                                                      : "System\\SYSTEM_ICON_SELECT.wav");
}

unsigned int Logic_GetIdleAnimationID(CQelSob* sob)
{
    constexpr unsigned int kIdle = 2;
    constexpr unsigned int kAirIdle = 90;
    constexpr unsigned int kStaffIdle = 52;
    auto* actor = dynamic_cast<CQelSobActor*>(sob);
    if (!actor)
        return kIdle;
    // Air mode is tested before the weapon, so a flying actor with a staff uses the air idle. A
    // sob that is no actor gets the plain idle.
    if (Logic_IsAirMode(actor))
        return kAirIdle;
    return Logic_IsEquipedStaffWeapon(Logic_GetEquipedWeaponItemTableData(sob)) ? kStaffIdle : kIdle;
}
