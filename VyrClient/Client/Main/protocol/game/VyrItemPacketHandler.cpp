// The game server's replies and notices on the avatar's items: items that
// appear, change, move, stack, wear out, are repaired, used, upgraded,
// re-rolled, sealed or identified; quest items; picked-up items and money;
// the quick-teleport slots. Each becomes simulation and client messages; the
// inventories change their slots when those arrive.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"

#include "VyrClient/Client/Main/logic/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/logic/items/CVyrItemMoveLink.h"
#include "VyrClient/Client/Main/logic/items/VyrContainerPos.h"
#include "VyrClient/Client/Main/logic/text/VyrLogicText.h"
#include "VyrClient/Client/Main/protocol/core/VyrPacketRead.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelResultCode.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelQuestInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobQuestItem.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobQuestItemAttr.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"
#include "shared/tables/UseItemTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

namespace vyritempackethandler_detail {

constexpr std::uint16_t kOk = 500;
constexpr std::uint32_t kNoSerial = 0xFFFFFFFF;
constexpr std::size_t kItemDataSize = 132;
constexpr std::size_t kQuickTeleportInfoSize = 29;
constexpr std::size_t kItemProfileSize = sizeof(sITEM_PROFILE);
constexpr std::uint8_t kGambleItem = 40, kCapsuleLockItem = 34;
constexpr std::uint16_t kUpgradeDestroyed = 3;
constexpr std::uint16_t kNoAnimation = 0xFFFF;

#pragma pack(push, 1)
// The item data record of the create, replace, update and identify replies.
struct sITEM_DATA {
    std::uint8_t abyUnread0[8];
    std::uint32_t itemTblidx;
    std::uint8_t abyUnread1[4];
    std::uint8_t byPlace;
    std::uint8_t byPosition;
    std::uint8_t byStackcount;
    std::uint8_t byRank;
    std::uint8_t byCurrentDurability;
    std::uint8_t bNeedToIdentify;
    std::uint8_t byGrade;
    std::uint8_t byBattleAttribute;
    std::uint8_t byRestrictState;
    char16_t awchMaker[17];
    std::uint8_t abyOptionSet[56];
    std::uint8_t byDurationType;
    std::int64_t nUseStartTime;
    std::int64_t nUseEndTime;
};
// The item-action reply up to its results, which follow.
struct sGU_CHAR_ACTION_ITEM {
    std::uint16_t wOpCode;
    std::uint32_t handle;
    std::uint16_t wResultCode;
    std::uint8_t abyUnread[4];
    std::uint32_t itemTblidx;
    std::uint8_t byResultCount;
};
#pragma pack(pop)
static_assert(sizeof(sITEM_DATA) == kItemDataSize);
static_assert(sizeof(sGU_CHAR_ACTION_ITEM) == 17);

// What an item data record carries, with the maker's name as text.
struct SItemData {
    std::uint32_t tblidx = 0;
    std::uint8_t place = 0, pos = 0, stack = 0, rank = 0, durability = 0, unidentified = 0, grade = 0,
                 battleAttribute = 0, restriction = 0, durationType = 0;
    std::wstring maker;
    sITEM_OPTION_SET options{};
    std::int64_t start = 0, end = 0;
};

SItemData ReadItemData(const void* data, std::size_t at)
{
    sITEM_DATA record;
    std::memcpy(&record, static_cast<const std::uint8_t*>(data) + at, sizeof record);
    SItemData item;
    item.tblidx = record.itemTblidx;
    item.place = record.byPlace;
    item.pos = record.byPosition;
    item.stack = record.byStackcount;
    item.rank = record.byRank;
    item.durability = record.byCurrentDurability;
    item.unidentified = record.bNeedToIdentify;
    item.grade = record.byGrade;
    item.battleAttribute = record.byBattleAttribute;
    item.restriction = record.byRestrictState;
    item.maker = Vyr_FromWireText(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(record.awchMaker),
                                                                sizeof record.awchMaker));
    std::memcpy(&item.options, record.abyOptionSet, sizeof item.options);
    item.durationType = record.byDurationType;
    item.start = record.nUseStartTime;
    item.end = record.nUseEndTime;
    return item;
}

using ItemEvent = void (*)(std::uint32_t, std::uint32_t, std::uint32_t, sITEM_OPTION_SET*, std::uint8_t, std::uint8_t,
                           std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t, std::int32_t,
                           std::uint8_t, std::uint8_t, const wchar_t*, std::uint8_t, std::int64_t, std::int64_t);

void RaiseItem(ItemEvent raise, std::uint32_t owner, std::uint32_t handle, SItemData& item, std::uint8_t place)
{
    raise(owner, handle, item.tblidx, &item.options, place, item.pos, item.stack, item.rank, item.grade,
          item.durability, item.durability, item.unidentified, item.battleAttribute, item.restriction,
          item.maker.c_str(), item.durationType, item.start, item.end);
}

std::uint32_t AvatarHandle()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? avatar->GetSerialID() : kNoSerial;
}

void SystemMessage(std::uint32_t handle, std::uint16_t result, const char* fallback = "")
{
    CQelSLEventGenerator::SysMsg(handle, Logic_GetResultCodeString(result, fallback).c_str(), 1);
}

// A failed reply's result among the result texts, or the reply's name.
void ResultAlarm(std::uint16_t result, const char* reply)
{
    CQelSLEventGenerator::SysMsg(kNoSerial, Logic_GetResultCodeString(result, reply).c_str(), 1);
}

template <class... A>
void Notice(const char* key, const A&... args)
{
    CQelSLEventGenerator::FormatSysMsg(kNoSerial, key, 0, args...);
}

bool IsWarehouse(std::uint8_t place)
{
    return place >= CONTAINER_TYPE_BANK1 && place <= CONTAINER_TYPE_BANK4;
}

void DeleteItem(std::uint32_t handle, std::uint8_t place, std::uint8_t pos)
{
    if (IsWarehouse(place))
        CQelSLEventGenerator::SobWarehouseItemDelete(AvatarHandle(), handle, place, pos);
    else
        CQelSLEventGenerator::SobItemDelete(AvatarHandle(), handle, place, pos);
}

// The effect of an item landing in a bag and the notice of what came.
void NewItemNotice(std::uint32_t handle, std::uint8_t place, std::uint8_t pos, std::uint8_t stack, bool unidentified,
                   std::uint32_t tblidx)
{
    if (place >= CONTAINER_TYPE_BAG1 && place <= CONTAINER_TYPE_BAG5)
        CVyrEventGenerator::ItemCreatedEffect(handle, static_cast<std::uint8_t>(place - CONTAINER_TYPE_BAG1), pos);
    if (unidentified)
        Notice("DST_NOTIFY_GET_UNIDENTIFIED_ITEM");
    else
        Notice("DST_NOTIFY_GET_ITEM", static_cast<int>(stack), Logic_GetItemName(tblidx));
}

CQelSobItem* FindItem(std::uint32_t handle)
{
    return dynamic_cast<CQelSobItem*>(CQelSobManager::Find(handle));
}

const CQelSobQuestItemAttr* QuestItemAt(std::uint8_t pos)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    CQelQuestInventory* quests = avatar ? avatar->GetQuestInventory() : nullptr;
    CQelSobQuestItem* item = quests ? quests->GetQuestItemFromIdx(pos) : nullptr;
    return item ? dynamic_cast<CQelSobQuestItemAttr*>(item->GetSobAttr()) : nullptr;
}

// Move and stack-move replies share their success: the drag ends, the item's
// put-down sound plays, the inventory moves it and the information window goes.
template <class RaiseMove>
void MoveSucceeded(const void* data, bool equipReport, RaiseMove raiseMove)
{
    CVyrItemMoveLink::IconMoveEnd();
    const auto src = Vyr_Read<std::uint32_t>(data, 4);
    const auto destPlace = Vyr_Read<std::uint8_t>(data, 14);
    if (FindItem(src)) {
        sITEM_TBLDAT* record = Logic_GetItemDataFromSob(src);
        if (equipReport && destPlace == CONTAINER_TYPE_EQUIP && record)
            CQelSLEventGenerator::TSItemEquip(record->tblidx);
        Logic_PlayItemPutDownSound(record, destPlace);
    } else {
        RWS_WARNING(false, "Not exist sob item of handle : " << src);
    }
    raiseMove(src, Vyr_Read<std::uint8_t>(data, 12), Vyr_Read<std::uint8_t>(data, 13), Vyr_Read<std::uint32_t>(data, 8),
              destPlace, Vyr_Read<std::uint8_t>(data, 15));
    CVyrItemMoveLink::HideInfoWindow();
}

} // namespace vyritempackethandler_detail

namespace ip = vyritempackethandler_detail;

void PacketHandler_GSItemCreate(void* data, int)
{
    const auto handle = Vyr_Read<std::uint32_t>(data, 2);
    ip::SItemData item = ip::ReadItemData(data, 6);
    ip::RaiseItem(&CQelSLEventGenerator::SobItemAdd, ip::AvatarHandle(), handle, item, item.place);
    if (Vyr_Read<std::uint8_t>(data, 138) == 1)
        ip::NewItemNotice(handle, item.place, item.pos, item.stack, item.unidentified != 0, item.tblidx);
}

// A gamble item turns into its prize: the old one goes, the new one takes its
// place and the gamble window plays the opening.
void PacketHandler_GSItemReplace(void* data, int)
{
    const auto oldHandle = Vyr_Read<std::uint32_t>(data, 2);
    const auto newHandle = Vyr_Read<std::uint32_t>(data, 6);
    const auto oldPlace = Vyr_Read<std::uint8_t>(data, 10);
    const auto oldPos = Vyr_Read<std::uint8_t>(data, 11);
    const sITEM_TBLDAT* old = Logic_GetItemDataFromSob(oldHandle);
    const bool gamble = old && old->byItem_Type == ip::kGambleItem;
    std::string effect;
    if (gamble) {
        std::string icon(old->szIcon_Name, strnlen(old->szIcon_Name, 32));
        const std::size_t png = icon.find(".png");
        if (png == std::string::npos) {
            RWS_WARNING(false, "PacketHandler_GSItemReplace - invalid icon extension name " << icon);
            return;
        }
        icon.replace(png, 4, ".swf");
        effect = ("QVT_Boom_" + icon).substr(0, 32);
    }
    ip::DeleteItem(oldHandle, oldPlace, oldPos);
    ip::SItemData item = ip::ReadItemData(data, 12);
    ip::RaiseItem(&CQelSLEventGenerator::SobItemAdd, ip::AvatarHandle(), newHandle, item, oldPlace);
    if (gamble) {
        CVyrEventGenerator::GambleUseEffect(static_cast<std::uint8_t>(oldPlace - 1), oldPos, newHandle, effect.c_str());
        return;
    }
    if (Vyr_Read<std::uint8_t>(data, 144) == 1)
        ip::NewItemNotice(newHandle, oldPlace, oldPos, item.stack, item.unidentified != 0, item.tblidx);
}

void PacketHandler_GSItemUpdate(void* data, int)
{
    ip::SItemData item = ip::ReadItemData(data, 6);
    ip::RaiseItem(&CQelSLEventGenerator::SobItemUpdate, ip::AvatarHandle(), Vyr_Read<std::uint32_t>(data, 2), item,
                  item.place);
}

void PacketHandler_GSItemDelete(void* data, int)
{
    ip::DeleteItem(Vyr_Read<std::uint32_t>(data, 2), Vyr_Read<std::uint8_t>(data, 6), Vyr_Read<std::uint8_t>(data, 7));
}

void PacketHandler_GSItemDeleteRes(void* data, int)
{
    Vyr_UnlockReply(5096);
    const auto result = Vyr_Read<std::uint16_t>(data, 2);
    if (result == ip::kOk)
        return;
    Logic_EnableIcon(true, Vyr_Read<std::uint8_t>(data, 4), Vyr_Read<std::uint8_t>(data, 5));
    ip::SystemMessage(ip::kNoSerial, result);
}

void PacketHandler_GSItemMoveRes(void* data, int)
{
    Vyr_UnlockReply(5102);
    const auto result = Vyr_Read<std::uint16_t>(data, 2);
    if (result != ip::kOk) {
        ip::SystemMessage(ip::kNoSerial, result);
        return;
    }
    ip::MoveSucceeded(data, true,
                      [](std::uint32_t src, std::uint8_t srcPlace, std::uint8_t srcPos, std::uint32_t dest,
                         std::uint8_t destPlace, std::uint8_t destPos) {
                          CQelSLEventGenerator::SobAvatarItemMove(ip::AvatarHandle(), src, srcPlace, srcPos, dest,
                                                                  destPlace, destPos);
                      });
}

void PacketHandler_GSItemStackMoveRes(void* data, int)
{
    Vyr_UnlockReply(5099);
    const auto result = Vyr_Read<std::uint16_t>(data, 2);
    if (result != ip::kOk) {
        ip::SystemMessage(ip::kNoSerial, result);
        return;
    }
    const auto srcCount = Vyr_Read<std::uint8_t>(data, 16), destCount = Vyr_Read<std::uint8_t>(data, 17);
    ip::MoveSucceeded(data, false,
                      [&](std::uint32_t src, std::uint8_t srcPlace, std::uint8_t srcPos, std::uint32_t dest,
                          std::uint8_t destPlace, std::uint8_t destPos) {
                          CQelSLEventGenerator::SobAvatarItemStackMove(ip::AvatarHandle(), src, srcPlace, srcPos,
                                                                       srcCount, dest, destPlace, destPos, destCount);
                      });
}

void PacketHandler_GSItemStackUpdate(void* data, int)
{
    const auto handle = Vyr_Read<std::uint32_t>(data, 2);
    CQelSobItem* item = ip::FindItem(handle);
    if (!item) {
        RWS_WARNING(false, "PacketHanler_GSItemUseRes : Item must be present");
        return;
    }
    Logic_SetItemStack(item, Vyr_Read<std::uint8_t>(data, 6));
    const std::uint32_t bag = item->GetParentItemSlotIdx();
    if (Vyr_Read<std::uint8_t>(data, 7) == 1 && item->GetParentItem() && bag < 5)
        CVyrEventGenerator::ItemCreatedEffect(handle, static_cast<std::uint8_t>(bag),
                                              static_cast<std::uint8_t>(item->GetItemSlotIdx()));
}

void PacketHandler_GSItemDurDown(void* data, int)
{
    std::uint8_t durabilities[QEL_EQUIP_SLOT_COUNT];
    std::memcpy(durabilities, static_cast<const std::uint8_t*>(data) + 2, sizeof durabilities);
    CQelSLEventGenerator::SobEquipItemDurDown(durabilities);
}

void PacketHandler_GSItemDurUpdate(void* data, int)
{
    CQelSLEventGenerator::SobEquipItemDurUpdate(Vyr_Read<std::uint32_t>(data, 2), Vyr_Read<std::uint8_t>(data, 6));
}

void PacketHandler_GSItemRepair(void* data, int)
{
    Vyr_UnlockReply(5095);
    const auto result = Vyr_Read<std::uint16_t>(data, 6);
    if (result != ip::kOk) {
        ip::ResultAlarm(result, "GU_ITEM_REPAIR_RES");
        return;
    }
    Logic_PlayGUISound("System\\SYSTEM_ITEM_REPAIR.wav");
    const auto handle = Vyr_Read<std::uint32_t>(data, 8);
    if (const sITEM_TBLDAT* record = Logic_GetItemDataFromSob(handle))
        ip::Notice("DST_REPAIR_ITEM", Logic_FormatKold(Vyr_Read<std::uint32_t>(data, 12)),
                   Logic_GetItemName(record->tblidx));
    else
        RWS_WARNING(false, "Not exist item table of item handle : " << handle);
    CVyrEventGenerator::DialogEvent(14, 255, 100, 0, 0, ip::kNoSerial, ip::kNoSerial);
}

void PacketHandler_GSItemRepairAll(void* data, int)
{
    Vyr_UnlockReply(5094);
    const auto result = Vyr_Read<std::uint16_t>(data, 6);
    if (result != ip::kOk) {
        ip::ResultAlarm(result, "GU_ITEM_EQUIP_REPAIR_RES");
        return;
    }
    ip::Notice("DST_REPAIR_ALL_ITEM", Logic_FormatKold(Vyr_Read<std::uint32_t>(data, 8)));
    CVyrEventGenerator::DialogEvent(15, 255, 100, 0, 0, ip::kNoSerial, ip::kNoSerial);
}

void PacketHandler_GSItemUseRes(void* data, int)
{
    Vyr_UnlockReply(5108);
    const auto result = Vyr_Read<std::uint16_t>(data, 2);
    if (result != ip::kOk) {
        ip::SystemMessage(ip::AvatarHandle(), result, "GU_ITEM_USE_RES");
        CQelSLEventGenerator::SobItemUseResFailed(ip::AvatarHandle());
        return;
    }
    const auto* record = SLFindTableRecord<sITEM_TBLDAT>(CTableContainer::TABLE_ITEM, Vyr_Read<std::uint32_t>(data, 4));
    if (record && record->byItem_Type == ip::kCapsuleLockItem)
        CVyrEventGenerator::CapsuleLockItem(1, 2, Vyr_Read<std::uint8_t>(data, 9),
                                            Logic_ConvertContainerTypeToBagIdx(Vyr_Read<std::uint8_t>(data, 8)));
    Logic_PlayGUISound("System\\SYSTEM_ITEM_SPEND.wav");
}

// The result is shown whatever it says: a cancel is always news to the user.
void PacketHandler_GSItemCancel(void* data, int)
{
    const auto user = Vyr_Read<std::uint32_t>(data, 2);
    if (user == ip::AvatarHandle())
        ip::SystemMessage(user, Vyr_Read<std::uint16_t>(data, 6));
    CQelSLEventGenerator::SobItemCancel(user);
}

void PacketHandler_GSItemCastingDelayed(void* data, int length)
{
    PacketHandler_GSCharSkillCastingDelayed(data, length);
}

// The results beyond the bytes that came, or beyond 32, are dropped.
void PacketHandler_GSItemAction(void* data, int length)
{
    ip::sGU_CHAR_ACTION_ITEM action;
    std::memcpy(&action, data, sizeof action);
    const std::uint32_t user = action.handle;
    if (action.wResultCode != ip::kOk) {
        ip::SystemMessage(user, action.wResultCode);
        return;
    }
    const auto* record = SLFindTableRecord<sITEM_TBLDAT>(CTableContainer::TABLE_ITEM, action.itemTblidx);
    const auto* use =
        record ? SLFindTableRecord<sUSE_ITEM_TBLDAT>(CTableContainer::TABLE_USE_ITEM, record->dwUse_Item_Tblidx)
               : nullptr;
    if (!use)
        RWS_WARNING(false, "PacketHandler_GSItemAction => use item table data not found");
    const std::size_t present = (static_cast<std::size_t>(length) - 17) / sizeof(sSKILL_RESULT);
    const auto count =
        static_cast<std::uint8_t>(std::min<std::size_t>({action.byResultCount, present, QEL_MAX_SKILL_RESULT}));
    auto* results = static_cast<std::uint8_t*>(data) + 17;
    CQelSLEventGenerator::SobItemUseAction(user, use ? use->tblidx : 0xFFFFFFFF, count, results);
    CQelSob* sob = CQelSobManager::Find(user);
    CQelSobProxy* proxy = sob ? sob->GetSobProxy() : nullptr;
    if (sob && use && proxy) {
        if (use->wAction_Animation_Index == ip::kNoAnimation) {
            if (use->szAction_Effect[0]) {
                RwV3d at = sob->GetPosition();
                at.y += proxy->GetPLEntityHeight() * use->byAction_Effect_Position / 100.0f;
                proxy->CreatePLEffect(use->szAction_Effect, &at, 0);
            }
            RWS_WARNING(false, "PacketHandler_GSItemAction => item " << use->tblidx << " has no action animation");
        } else if (count > 0) {
            if (CQelSob* target = CQelSobManager::Find(Vyr_Read<std::uint32_t>(results, 0))) {
                const RwV3d from = sob->GetPosition(), to = target->GetPosition();
                RwV3d dir{to.x - from.x, to.y - from.y, to.z - from.z};
                if (const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z); len > 0.0f) {
                    dir = {dir.x / len, dir.y / len, dir.z / len};
                    sob->SetDirection(&dir);
                }
            }
            proxy->SetBaseAnimation(use->wAction_Animation_Index, 0, 0.0f);
        }
    }
    if (sob)
        CQelSLEventGenerator::TSItemUse(data, count);
}

void PacketHandler_GSItemUpgradeRes(void* data, int)
{
    Vyr_UnlockReply(5101);
    const auto result = Vyr_Read<std::uint16_t>(data, 2);
    const auto outcome = Vyr_Read<std::uint16_t>(data, 4);
    const auto grade = Vyr_Read<std::uint8_t>(data, 8);
    const auto stones = Vyr_Read<std::uint8_t>(data, 11), cores = Vyr_Read<std::uint8_t>(data, 14);
    CVyrEventGenerator::ItemUpgradeResult(result, grade, outcome, stones, cores);
    if (result != ip::kOk) {
        ip::ResultAlarm(result, "GU_ITEM_UPGRADE_RES");
        return;
    }
    CQelSLEventGenerator::SobItemUpgrade(grade, Vyr_Read<std::uint8_t>(data, 6), Vyr_Read<std::uint8_t>(data, 7),
                                         Vyr_Read<std::uint8_t>(data, 9), Vyr_Read<std::uint8_t>(data, 10), stones,
                                         Vyr_Read<std::uint8_t>(data, 12), Vyr_Read<std::uint8_t>(data, 13), cores,
                                         outcome == ip::kUpgradeDestroyed);
    CQelSLEventGenerator::TSItemUpgrade();
}

void Packethandler_GSItemUpgradeAllNfy(void* data, int)
{
    std::uint8_t grades[5];
    std::memcpy(grades, static_cast<const std::uint8_t*>(data) + 2, sizeof grades);
    CQelSLEventGenerator::SobEquipItemUpgradeAll(5, grades);
}

void PacketHandler_GSItemChangeOptionRes(void* data, int)
{
    const auto result = Vyr_Read<std::uint16_t>(data, 2);
    const auto kits = Vyr_Read<std::uint8_t>(data, 64);
    if (result != ip::kOk) {
        CVyrEventGenerator::ItemChangeOptionResult(nullptr, kits);
        ip::ResultAlarm(result, "GU_ITEM_CHANGE_OPTION_RES");
        return;
    }
    sITEM_OPTION_SET options;
    std::memcpy(&options, static_cast<const std::uint8_t*>(data) + 6, sizeof options);
    CVyrEventGenerator::ItemChangeOptionResult(&options, kits);
    CQelSLEventGenerator::SobItemChangeOptionSet(&options, Vyr_Read<std::uint8_t>(data, 4),
                                                 Vyr_Read<std::uint8_t>(data, 5), Vyr_Read<std::uint8_t>(data, 62),
                                                 Vyr_Read<std::uint8_t>(data, 63), kits);
}

void Packethandler_GSItemChangeBattleAttributeRes(void* data, int)
{
    Vyr_UnlockReply(5655);
    const auto result = Vyr_Read<std::uint16_t>(data, 2);
    if (result != ip::kOk) {
        CVyrEventGenerator::ItemChangeBattleAttributeResult(result, 0);
        ip::ResultAlarm(result, "GU_ITEM_CHANGE_BATTLE_ATTRIBUTE_RES");
        return;
    }
    const auto attribute = Vyr_Read<std::uint8_t>(data, 6);
    CVyrEventGenerator::ItemChangeBattleAttributeResult(result, attribute);
    CQelSLEventGenerator::SobItemChangeBattleAttribute(attribute, Vyr_Read<std::uint8_t>(data, 4),
                                                       Vyr_Read<std::uint8_t>(data, 5));
}

void PacketHandler_GSItemSealRes(void* data, int)
{
    Vyr_UnlockReply(5639);
    const auto result = Vyr_Read<std::uint16_t>(data, 2);
    if (result != ip::kOk) {
        ip::ResultAlarm(result, "GU_ITEM_SEAL_RES");
        return;
    }
    const auto sealPlace = Vyr_Read<std::uint8_t>(data, 7);
    if (sealPlace < CONTAINER_TYPE_BAG1 || sealPlace > CONTAINER_TYPE_BAG5)
        RWS_WARNING(false, "PacketHandler_GSItemSealRes Bag is must present");
    else if (CQelSobItem* seal =
                 ip::FindItem(Logic_GetItemHandleFromContainerPos(sealPlace, Vyr_Read<std::uint8_t>(data, 8))))
        Logic_SetItemStack(seal, Vyr_Read<std::uint8_t>(data, 9));
    else
        RWS_WARNING(false, "PacketHandler_GSItemSealRes Item must present");
    CQelSLEventGenerator::SobItemRestrictUpdate(Vyr_Read<std::uint8_t>(data, 4), Vyr_Read<std::uint8_t>(data, 5),
                                                Vyr_Read<std::uint8_t>(data, 6));
}

void PacketHandler_GSItemSealExtractRes(void* data, int)
{
    Vyr_UnlockReply(5640);
    const auto result = Vyr_Read<std::uint16_t>(data, 2);
    if (result != ip::kOk) {
        ip::ResultAlarm(result, "GU_ITEM_SEAL_EXTRACT_RES");
        return;
    }
    CQelSLEventGenerator::SobItemRestrictUpdate(Vyr_Read<std::uint8_t>(data, 4), Vyr_Read<std::uint8_t>(data, 5),
                                                Vyr_Read<std::uint8_t>(data, 6));
}

void PacketHandler_GSItemIdentificationRes(void* data, int)
{
    Vyr_UnlockReply(5098);
    const auto result = Vyr_Read<std::uint16_t>(data, 6);
    if (result != ip::kOk) {
        ip::ResultAlarm(result, "GU_ITEM_IDENTIFY_RES");
        return;
    }
    const auto handle = Vyr_Read<std::uint32_t>(data, 2);
    ip::SItemData item = ip::ReadItemData(data, 8);
    ip::RaiseItem(&CQelSLEventGenerator::SobItemUpdate, ip::AvatarHandle(), handle, item, item.place);
    CVyrEventGenerator::ItemIdentifyEffect(1, handle, 255, 255);
    CQelSLEventGenerator::TSItemIdentity();
}

// The profiles beyond the bytes that came are dropped.
void PacketHandler_GSGaugelEquipCheckRes(void* data, int length)
{
    const auto result = Vyr_Read<std::uint16_t>(data, 6);
    if (result != ip::kOk) {
        ip::ResultAlarm(result, "GU_GAUGEL_EQUIP_CHECK_RES");
        return;
    }
    const std::size_t present = (static_cast<std::size_t>(length) - 9) / ip::kItemProfileSize;
    const auto count = static_cast<int>(std::min<std::size_t>(Vyr_Read<std::uint8_t>(data, 8), present));
    CQelSLEventGenerator::GaugelEventPtr(6, Vyr_Read<std::uint32_t>(data, 2), count,
                                         static_cast<std::uint8_t*>(data) + 9);
}

void PacketHandler_GSItemLuckyDrop(void* data, int)
{
    CQelSob* sob = CQelSobManager::Find(Vyr_Read<std::uint32_t>(data, 2));
    CQelSobProxy* proxy = sob ? sob->GetSobProxy() : nullptr;
    if (!proxy)
        return;
    const RwV3d at = sob->GetPosition();
    proxy->CreatePLEffect("GME_Lucky_Drop_Effect", &at, 0);
    Logic_PlayGUISound("System\\SYSTEM_DROP_LUCKY.wav");
}

void PacketHandler_GSWorldItemPickRes(void* data, int)
{
    Vyr_UnlockReply(5111);
    const auto result = Vyr_Read<std::uint16_t>(data, 6);
    if (result != ip::kOk) {
        ip::SystemMessage(ip::kNoSerial, result);
        return;
    }
    if (Vyr_Read<std::uint8_t>(data, 8) & 1)
        return;
    Logic_PlayGUISound("System\\SYSTEM_ITEM_GET.wav");
    CQelSLEventGenerator::TSItemGet(Vyr_Read<std::uint32_t>(data, 2));
    Logic_SendTutorialCondition(14, static_cast<int>(ip::kNoSerial));
}

void PacketHandler_GSWorldKoldaPickRes(void* data, int)
{
    Vyr_UnlockReply(5110);
    const auto result = Vyr_Read<std::uint16_t>(data, 2);
    if (result != ip::kOk) {
        ip::SystemMessage(ip::kNoSerial, result);
        return;
    }
    const bool party = Vyr_Read<std::uint8_t>(data, 4) == 1;
    const std::wstring received = Logic_FormatKold(Vyr_Read<std::uint32_t>(data, 5));
    const std::wstring before = Logic_FormatKold(Vyr_Read<std::uint32_t>(data, 9));
    const auto bonusAmount = Vyr_Read<std::uint32_t>(data, 13);
    const std::wstring bonus = Logic_FormatKold(bonusAmount);
    const std::wstring whole = Logic_FormatKold(Vyr_Read<std::uint32_t>(data, 17));
    if (party && bonusAmount)
        ip::Notice("DST_PARTY_GET_KOLDA_AND_BONUS", whole, before, bonus);
    else if (party)
        ip::Notice("DST_PARTY_GET_KOLDA", whole, received);
    else if (bonusAmount)
        ip::Notice("DST_NOTIFY_GET_KOLDA_AND_BONUS", before, bonus);
    else
        ip::Notice("DST_NOTIFY_GET_KOLDA", received);
}

void PacketHandler_GSQuestItemCreate(void* data, int)
{
    const auto pos = Vyr_Read<std::uint8_t>(data, 2);
    const auto tblidx = Vyr_Read<std::uint32_t>(data, 3);
    const auto count = Vyr_Read<std::uint8_t>(data, 7);
    CQelSLEventGenerator::SobQuestItemAdd(ip::AvatarHandle(), tblidx, pos, count);
    ip::Notice("DST_NOTIFY_GET_QUEST_ITEM", Logic_GetQuestItemName(tblidx), static_cast<int>(count));
    Logic_PlayGUISound("System\\SYSTEM_Quest_item_Get.wav");
}

void PacketHandler_GSQuestItemUpdateNfy(void* data, int)
{
    const auto pos = Vyr_Read<std::uint8_t>(data, 2);
    const auto count = Vyr_Read<std::uint8_t>(data, 3);
    const CQelSobQuestItemAttr* kept = ip::QuestItemAt(pos);
    const std::uint8_t keptCount = kept ? kept->m_byCount : 0;
    if (count > keptCount)
        ip::Notice("DST_NOTIFY_GET_QUEST_ITEM", Logic_GetQuestItemName(kept ? kept->m_uiTblidx : 0xFFFFFFFF),
                   static_cast<int>(count), static_cast<int>(keptCount));
    CQelSLEventGenerator::SobQuestItemUpdate(ip::AvatarHandle(), pos, count);
}

void PacketHandler_GSQuestItemMoveRes(void* data, int)
{
    Vyr_UnlockReply(5165);
    const auto result = Vyr_Read<std::uint16_t>(data, 2);
    if (result != ip::kOk) {
        ip::SystemMessage(ip::AvatarHandle(), result);
        return;
    }
    CVyrItemMoveLink::IconMoveEnd();
    CQelSLEventGenerator::SobAvatarQuestItemMove(ip::AvatarHandle(), Vyr_Read<std::uint8_t>(data, 4),
                                                 Vyr_Read<std::uint32_t>(data, 5), Vyr_Read<std::uint8_t>(data, 9),
                                                 Vyr_Read<std::uint32_t>(data, 10));
    CVyrItemMoveLink::HideInfoWindow();
}

void PacketHandler_GSQuestItemDeleteRes(void* data, int)
{
    Vyr_UnlockReply(5166);
    const auto result = Vyr_Read<std::uint16_t>(data, 2);
    if (result == ip::kOk)
        return;
    CVyrEventGenerator::EnableItemIcon(1, 11, Vyr_Read<std::uint8_t>(data, 4), static_cast<int>(ip::kNoSerial));
    ip::SystemMessage(ip::AvatarHandle(), result);
}

void PacketHandler_GSQuestItemDeleteNfy(void* data, int)
{
    CQelSLEventGenerator::SobQuestItemDelete(ip::AvatarHandle(), Vyr_Read<std::uint8_t>(data, 2));
}

// A load names as many places as came whole in the reply, whatever its count says.
void Packethandler_QuickTeleportLoadRes(void* data, int length)
{
    Vyr_UnlockReply(5470);
    const auto result = Vyr_Read<std::uint16_t>(data, 2);
    if (result != ip::kOk) {
        ip::ResultAlarm(result, "GU_QUICK_TELEPORT_LOAD_RES");
        return;
    }
    const std::size_t present = (static_cast<std::size_t>(length) - 5) / ip::kQuickTeleportInfoSize;
    const auto count = static_cast<std::uint8_t>(std::min<std::size_t>(Vyr_Read<std::uint8_t>(data, 4), present));
    CVyrEventGenerator::EventQuickTeleportLoad(
        count, reinterpret_cast<sQUICK_TELEPORT_INFO*>(static_cast<std::uint8_t*>(data) + 5));
}

void Packethandler_QuickTeleportUpdateRes(void* data, int)
{
    Vyr_UnlockReply(5471);
    const auto result = Vyr_Read<std::uint16_t>(data, 2);
    if (result != ip::kOk) {
        ip::ResultAlarm(result, "GU_QUICK_TELEPORT_UPDATE_RES");
        return;
    }
    CVyrEventGenerator::EventQuickTeleportUpdate(
        reinterpret_cast<sQUICK_TELEPORT_INFO*>(static_cast<std::uint8_t*>(data) + 4));
}

void Packethandler_QuickTeleportDelRes(void* data, int)
{
    Vyr_UnlockReply(5472);
    const auto result = Vyr_Read<std::uint16_t>(data, 2);
    if (result != ip::kOk) {
        ip::ResultAlarm(result, "GU_QUICK_TELEPORT_DEL_RES");
        return;
    }
    CVyrEventGenerator::EventQuickTeleportDelete(Vyr_Read<std::uint8_t>(data, 4));
}

void Packethandler_QuickTeleportUseRes(void* data, int)
{
    Vyr_UnlockReply(5473);
    const auto result = Vyr_Read<std::uint16_t>(data, 2);
    if (result != ip::kOk) {
        ip::ResultAlarm(result, "GU_QUICK_TELEPORT_USE_RES");
        return;
    }
    CVyrEventGenerator::EventQuickTeleportMove(Vyr_Read<std::uint8_t>(data, 4));
}
