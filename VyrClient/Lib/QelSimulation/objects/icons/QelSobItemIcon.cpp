// The item icon's pictures, cooling and use rules.
#include "VyrClient/Lib/QelSimulation/objects/icons/QelSobItemIcon.h"

#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "core/RwsDebugStream.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "shared/rules/VyrCharState.h"
#include "shared/rules/VyrCombatRules.h"
#include "shared/tables/SystemEffectTable.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/UseItemTable.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemCreationEventDef.h"

#include <string_view>

// Turns item messages into pictures, runs the cooling and gates the use of the item. The create
// message picks the first picture and takes over a cooling already running in the avatar's
// inventory; later messages are compared with the attribute to find what changed. SetIconState
// starts a cooling and Update ends it, and between them they keep the icon's place in the owner's
// update. Use asks IsUsePossible first, then checks vehicle, cooling, target and gauges, and ends
// by raising an event; it starts no cooling itself.
QEL_DEFINE_FREELIST(CQelSobItemIcon)

namespace {
// Stands for no target in Use, and fills an argument of the use event that has no value.
constexpr std::uint32_t kNone = 0xFFFFFFFF;
constexpr std::uint8_t kRestrictLocked = 100;
constexpr std::uint16_t kCantUseNow = 708;
const char* const kUnidentifiedPicture = "i_ucap.png";
const char* const kLockedPicture = "i_lot_blu.png";

// Null means that the item has no use record, which IsUsePossible takes as not usable.
sUSE_ITEM_TBLDAT* UseRecordOf(const sITEM_TBLDAT* item)
{
    return item ? SLFindTableRecord<sUSE_ITEM_TBLDAT>(CTableContainer::TABLE_USE_ITEM, item->dwUse_Item_Tblidx)
                : nullptr;
}

// The refusal of a gauge effect that would do nothing (its gauge is full), or
// null when the effect does something; "" for a missing effect.
const char* FullGauge(std::uint32_t effectId, CQelSob* avatar)
{
    // The empty string is not null, so a missing effect counts as one that does nothing. A healing
    // item without a second effect is thus refused at 100 of 100 LP, and goes through at 80 of
    // 100, where the heal returns null.
    const auto* effect = SLFindTableRecord<sSYSTEM_EFFECT_TBLDAT>(CTableContainer::TABLE_SYSTEM_EFFECT, effectId);
    if (!effect)
        return "";
    const std::string_view name = QelGetSystemEffectString(effect->effectCode);
    if (name == "ACTIVE_DIRECT_HEAL")
        return Logic_GetLp(avatar) >= Logic_GetMaxLp(avatar) ? "DST_ITEM_CAN_NOT_USE_MAX_LP" : nullptr;
    if (name == "ACTIVE_EP_UP")
        return Logic_GetEp(avatar) >= Logic_GetMaxEp(avatar) ? "DST_ITEM_CAN_NOT_USE_MAX_EP" : nullptr;
    if (name == "ACTIVE_RP_UP")
        return Logic_GetRpStock(avatar) >= Logic_GetMaxRpStock(avatar) ? "DST_ITEM_CAN_NOT_USE_MAX_RP_BALL" : nullptr;
    // Effects other than the three gauge ones count as doing something, so an item with one of
    // them is not refused for full gauges.
    return nullptr;
}
} // namespace

CQelSobItemIcon::CQelSobItemIcon()
{
    SetClassID(16);
    SetClassName("Sob_ItemIcon");
}

CQelSobItem* CQelSobItemIcon::Item() const
{
    // Gives null both for an icon without an object and for an object of another type, so callers
    // test only the result.
    return dynamic_cast<CQelSobItem*>(m_pSobObj);
}

bool CQelSobItemIcon::IsTimeLimitedItem() const
{
    CQelSobItem* item = Item();
    return item && item->GetItemAttr() && item->GetItemAttr()->IsTimeLimited();
}

int CQelSobItemIcon::IsStackable()
{
    CQelSobItem* item = Item();
    const sITEM_TBLDAT* record = item && item->GetItemAttr() ? item->GetItemAttr()->GetItemTbl() : nullptr;
    return record && record->byMax_Stack > 1;
}

void CQelSobItemIcon::HandleEvents(RWS::CMsg& msg)
{
    // The handlers below cast pData without a test of their own, so a message without data has to
    // stop here.
    if (!msg.Id || !msg.pData)
        return;
    if (msg.Id == g_EventSobCreate)
        CreateEventHandler(msg);
    else if (msg.Id == g_EventSobItemUpdate)
        UpdateEventHandler(msg);
    else if (msg.Id == g_EventSobItemRestrictionUpdate)
        RestrictionEventHandler(msg);
    else if (msg.Id == g_EventSobWarehouseItemMove || msg.Id == g_EventSobWarehouseItemStackMove) {
        // The item's present place decides, not the message: an item that is no longer in a bag
        // loses its quick slot icon, one still in a bag keeps it.
        CQelSobItem* item = Item();
        if (item && item->GetItemPlace() != CQelSobItem::PLACE_BAG)
            CQelSLEventGenerator::SobDeleteQuickSlotIcon(item->GetSerialID());
    }
}

// An item made while its group cools shows the same remaining cooling.
void CQelSobItemIcon::CreateEventHandler(RWS::CMsg& msg)
{
    const auto& create = *static_cast<const SQelEventSobItemCreate*>(msg.pData);
    // Returns before the cooling lookup, so an unidentified item shows no cooling even while its
    // group cools.
    if (create.bNeedToIdentify) {
        CreateImage(kUnidentifiedPicture);
        return;
    }
    CQelSobItem* item = Item();
    const sITEM_TBLDAT* record = item && item->GetItemAttr() ? item->GetItemAttr()->GetItemTbl() : nullptr;
    if (create.byRestrictState == kRestrictLocked)
        CreateImage(kLockedPicture);
    else
        CreateImage(record ? record->szIcon_Name : "");
    const sUSE_ITEM_TBLDAT* use = UseRecordOf(record);
    if (!use)
        return;
    CQelSobAvatar* avatar = Avatar();
    if (!avatar) {
        RWS_ASSERT(false, "Not exist sob avatar instance");
        return;
    }
    // The lookup goes by the cool-time flag of the use record, not by the item, which is how
    // different items share one cooling. An entry with a cool time of zero counts as no cooling.
    const SItemCoolTimeInfo* entry = avatar->GetInventory()->GetFirstItemCooltimeInfo(use->dwCool_Time_Bit_Flag);
    if (entry && entry->fCoolTime != 0.0f)
        SetIconState(ICON_STATE_COOLING, entry->fCoolTime, entry->fCurrentTime);
}

// The attribute still holds what the item was.
void CQelSobItemIcon::UpdateEventHandler(RWS::CMsg& msg)
{
    const auto& update = *static_cast<const SQelEventSobItemUpdate*>(msg.pData);
    CQelSobItem* item = Item();
    // Only the step from unidentified to identified changes the picture; other updates leave it
    // alone.
    if (!item || !item->GetItemAttr() || !item->GetItemAttr()->IsNeedToIdentify() || update.bNeedToIdentify)
        return;
    // The new picture comes from the index in the message, since the attribute's own record may
    // still be the old one.
    const auto* record = SLFindTableRecord<sITEM_TBLDAT>(CTableContainer::TABLE_ITEM, update.uiItemTblidx);
    CreateImage(record ? record->szIcon_Name : "");
}

void CQelSobItemIcon::RestrictionEventHandler(RWS::CMsg& msg)
{
    const auto& update = *static_cast<const SQelEventSobItemRestrictionUpdate*>(msg.pData);
    CQelSobItem* item = Item();
    CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
    if (!attr)
        return;
    // A new lock shows the locked picture, and the item's own picture returns only when the
    // attribute still says locked. Going from 100 to 0 restores it; going from 0 to 3 only warns.
    // The attribute must therefore change after this handler has run.
    if (update.byRestrictState == kRestrictLocked)
        CreateImage(kLockedPicture);
    else if (attr->m_byRestrictState == kRestrictLocked)
        CreateImage(attr->GetItemTbl() ? attr->GetItemTbl()->szIcon_Name : "");
    else
        RWS_WARNING(false, "unknown..");
}

// A time-limited item is in the update queue for its whole life.
void CQelSobItemIcon::SetIconState(std::uint8_t state, float coolingTime)
{
    // The state is stored last because the second branch needs the old one: the end of a cooling
    // is raised only when the icon was in fact cooling.
    if (state == ICON_STATE_COOLING) {
        m_fCoolingTime = coolingTime;
        if (!IsTimeLimitedItem())
            AddOwnerUpdate();
        RaiseCooling(1);
    } else if (state == ICON_STATE_USEABLE && m_byIconState == ICON_STATE_COOLING) {
        RaiseCooling(0);
    }
    m_byIconState = state;
}

void CQelSobItemIcon::Update(float elapsed)
{
    // False while the icon is not cooling, while cooling is held, and while time is left, so what
    // follows runs once at the end of a cooling.
    if (!AdvanceCooling(elapsed))
        return;
    // The last step can overshoot: 9.98 plus 0.05 against a maximum of 10 is cut back to 10 before
    // the end is raised.
    m_fCoolingTime = m_fMaxCoolingTime;
    SetIconState(ICON_STATE_USEABLE, 0.0f);
    // Mirrors SetIconState: a time-limited item was not added there, and removing it here would
    // stop its own updates.
    if (!IsTimeLimitedItem())
        RemoveOwnerUpdate();
}

// Cooling is not looked at here, so a cooling item can still answer 1; Use tests it separately.
int CQelSobItemIcon::IsUsePossible()
{
    CQelSobItem* item = Item();
    const sITEM_TBLDAT* record = item && item->GetItemAttr() ? item->GetItemAttr()->GetItemTbl() : nullptr;
    const sUSE_ITEM_TBLDAT* use = UseRecordOf(record);
    if (!use)
        return 0;
    CQelSobAvatar* avatar = Avatar();
    if (!avatar) {
        m_wUseFailureCode = kCantUseNow;
        return 0;
    }
    const sCHARSTATE_BASE& state = *avatar->GetServerFullState();
    if (!IsValidStateToUseItem(record->tblidx, use->wNeed_State_Bit_Flag, state.byStateID,
                               state.sAspectState.byAspectStateId, state.qwCharCondition, false, false,
                               state.byAirState)) {
        m_wUseFailureCode = kCantUseNow;
        return 0;
    }
    return 1;
}

int CQelSobItemIcon::Use(std::uint32_t targetSerial, std::uint32_t, std::uint32_t, int)
{
    if (!IsUsePossible()) {
        Refuse("GAME_ITEM_NOT_FOR_USE", 1);
        return 0;
    }
    // IsUsePossible has already found the item, its attribute and its record, so they are used
    // below without new tests.
    CQelSobItem* item = Item();
    if (!Logic_CanRideOnVehicle(item->GetOwnerID(), item)) {
        Refuse("GAME_VEHICLE_END_BY_FORBIDDEN_ZONE", 1);
        return 0;
    }
    if (m_byIconState == ICON_STATE_COOLING) {
        Refuse("GAME_ITEM_NOT_READY_TO_BE_USED", 1);
        return 0;
    }
    const sITEM_TBLDAT* record = item->GetItemAttr()->GetItemTbl();
    const sUSE_ITEM_TBLDAT* use = UseRecordOf(record);
    if (!use) {
        RWS_ASSERT(false, "CQelSobItemIcon::Use => use item table pointer is null !!!");
        return 0;
    }
    std::uint32_t target = targetSerial;
    // With 1 the caller must name a target; with 0 the item's owner is the target, whatever was
    // passed in. Other values end the use without a message.
    if (use->byAppoint_Target == 1) {
        if (target == kNone) {
            Refuse("DST_ITEM_NO_TARGET_APPOINTED", 0);
            return 0;
        }
    } else if (use->byAppoint_Target == 0) {
        target = item->GetOwnerID();
    } else {
        return 0;
    }
    RWS_WARNING(use->byApply_Target <= 3, "Unknown apply target type: " << int(use->byApply_Target));
    // Refused only when neither effect would do anything; each full gauge says so.
    CQelSob* avatar = Avatar();
    const char* first = FullGauge(use->dwSystem_Effect_1, avatar);
    const char* second = FullGauge(use->dwSystem_Effect_2, avatar);
    if (first && second) {
        // Two full gauges give two messages; the empty string of a missing effect is skipped.
        for (const char* key : {first, second})
            if (*key)
                Refuse(key, 0);
        return 0;
    }
    CQelSobItem* bag = item->GetParentItem();
    if (!bag) {
        RWS_ASSERT(false, "CQelSobItemIcon::Use => item parent is null");
        return 0;
    }
    // The bag goes out one above its slot index and the item's slot goes out as it is: slot 3 of
    // the bag in slot 0 is sent as 1 and 3. The cast to a byte drops any fraction of the casting
    // time, so 1.5 becomes 1.
    CQelSLEventGenerator::ActionMapItemUse(item->GetOwnerID(), target,
                                           static_cast<std::uint8_t>(bag->GetItemSlotIdx() + 1),
                                           static_cast<std::uint8_t>(item->GetItemSlotIdx()),
                                           static_cast<std::uint8_t>(use->fCasting_Time), kNone, 255, 255);
    return 1;
}
