// Item and skill use.
#include "VyrClient/Client/Main/logic/VyrUseProc.h"

#include "VyrClient/Client/Main/logic/CVyrAlarmLink.h"
#include "VyrClient/Client/Main/logic/VyrItemMoveSend.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/base/items/VyrContainerPos.h"
#include "VyrClient/Client/Main/protocol/core/VyrResultAlarm.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelResultCode.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAvatarAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "shared/tables/ItemTable.h"

#include <string>

namespace vyruseproc_detail {

constexpr std::uint32_t kNoSerial = 0xFFFFFFFF;
enum : std::uint32_t { kItemClass = 7, kSkillClass = 12, kQZBClass = 13, kActionSkillClass = 14 };
// What the special-item step answers: kOrdinary lets the icon send the use, while the other two
// end it in Logic_UseProcSub, which returns true for kHandled and false for kRefused.
enum : int { kRefused = 0, kOrdinary = 1, kHandled = 2 };
constexpr unsigned int kLearnSkillEffect = 304;

void ResultAlarm(const char* key)
{
    CVyrAlarmLink::KeyAlarm(key, 1);
}

// A box about the item at its bag position.
void AskAbout(const char* key, const wchar_t* text, std::uint8_t container, std::uint8_t slot)
{
    // The bag goes in byte 0 and the slot in byte 1 of the raw key data, where AskAboutItem fills
    // an item record and lets that write itself into the box.
    sMsgBoxData box;
    box.acKeyData[0] = container;
    box.acKeyData[1] = slot;
    CVyrEventGenerator::MsgBoxShow(key, text, 1, 0, 0.0f, &box, nullptr, 0, 0);
}

// A box whose answer reads the item view: the bag and slot where that answer looks for them.
void AskAboutItem(const char* key, const wchar_t* text, std::uint8_t container, std::uint8_t slot)
{
    sMsgBoxData box;
    sMsgVyrItemInfo item;
    item.nPlaceIdx = container;
    item.nSlotIdx = slot;
    item.Write(box);
    CVyrEventGenerator::MsgBoxShow(key, text, 1, 0, 0.0f, &box, nullptr, 0, 0);
}

// Chooses by the table's item type, after the caller has found the bag position that the boxes
// carry. A type without a case of its own is an ordinary use.
int SpecialByType(const sITEM_TBLDAT& record, std::uint8_t container, std::uint8_t slot)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    switch (record.byItem_Type) {
    case 34:
        // Type 34 is turned away only in air mode; otherwise it goes on to its icon like an
        // ordinary item.
        if (Logic_IsAirMode(avatar)) {
            ResultAlarm("GAME_ITEM_CANT_USE_NOW");
            return kRefused;
        }
        return kOrdinary;
    case 48:
    case 50:
    case 51:
    case 52:
    case 70: return kHandled;
    case 54: AskAbout("DST_RENAME_MB_CHARAC_RENAME", nullptr, container, slot); return kHandled;
    case 55:
        // The leader check comes before the box, so that another player gets only the alarm and
        // never a name dialog.
        if (!Logic_I_am_GuildLeader()) {
            CVyrAlarmLink::KeyAlarm("DST_GUILD_IS_ONLY_MASTER", 0);
            return kRefused;
        }
        AskAboutItem("DST_GUILD_CHANGE_GUILD_NAME", nullptr, container, slot);
        return kHandled;
    case 62: {
        const auto* attr = dynamic_cast<CQelSobAvatarAttr*>(avatar ? avatar->GetSobAttr() : nullptr);
        // At level 30 with m_uiSp at 5 the box shows 30 - 5 - 1 = 24. Both operands are cast to
        // int first, so a small level gives a negative number and not a huge unsigned one. Without
        // avatar attributes it shows 0.
        const int points = attr ? static_cast<int>(Logic_GetLevel(avatar)) - static_cast<int>(attr->m_uiSp) - 1 : 0;
        const std::wstring text = Vyr_FormatDisplayText("DST_COMMERCIAL_SKILL_POINT_RESET_PLUS_MSG",
                                                        {Logic_GetItemName(record.tblidx), points});
        // With no text to show, the use is refused and no box opens.
        if (text.empty())
            return kRefused;
        AskAboutItem("DST_COMMERCIAL_SKILL_POINT_RESET_PLUS_MSG", text.c_str(), container, slot);
        return kHandled;
    }
    case 71: ResultAlarm("GAME_ITEM_CANT_USE_NOW"); return kRefused;
    default: return kOrdinary;
    }
}

} // namespace vyruseproc_detail

// Lets through only serials that belong to a live object of the four usable classes.
// Logic_UseProcSub does not repeat the class check, so a direct caller has to bring a fitting
// object.
bool Logic_UseProc(std::uint32_t serial, std::uint32_t rpBonusType, std::uint32_t targetSerial,
                   bool fromSkillTargetPick)
{
    using namespace vyruseproc_detail;
    // An unset serial is refused silently, while one that finds no object is also logged.
    if (serial == kNoSerial)
        return false;
    CQelSob* sob = CQelSobManager::Find(serial);
    if (!sob) {
        RWS_WARNING(false, "Not exist sob object of handle : " << serial);
        return false;
    }
    switch (sob->GetClassID()) {
    case kItemClass:
    case kSkillClass:
    case kQZBClass:
    case kActionSkillClass: return Logic_UseProcSub(serial, rpBonusType, targetSerial, fromSkillTargetPick);
    default: RWS_WARNING(false, "Unknown class: " << sob->GetClassID()); return false;
    }
}

// The refusals run in a fixed order: world, missing icon, vehicle, the icon's own state, then the
// special item types. The first that applies ends the call, so at most one of their alarms is
// raised here.
bool Logic_UseProcSub(std::uint32_t serial, std::uint32_t rpBonusType, std::uint32_t targetSerial,
                      bool fromSkillTargetPick)
{
    using namespace vyruseproc_detail;
    CQelWorldConcept* world = CQelWorldConcept::GetInstance();
    if (world && !world->IsEnableAction(E_ACTION_CAN_COMMUNICATION))
        return false;
    // A caller without a target of its own passes kNoSerial and gets the avatar's present target.
    if (targetSerial == kNoSerial)
        targetSerial = Logic_GetAvatarTargetHandle();
    CQelSob* sob = CQelSobManager::Find(serial);
    CQelSobIcon* icon = sob ? sob->GetIcon() : nullptr;
    if (!icon) {
        RWS_WARNING(false, "Not exist sob object of handle : " << serial);
        return false;
    }
    if (Logic_IsVehicleDriver(CQelSLGlobal::FindAvatar())) {
        ResultAlarm("GAME_COMMON_CANT_DO_THAT_IN_RIDEON_STATE");
        return false;
    }
    // The icon's failure code is turned into the alarm key, so the player is told the icon's own
    // reason.
    if (!icon->IsUsePossible()) {
        ResultAlarm(Logic_GetResultCodeString(icon->GetUseFailureCode(), "").c_str());
        return false;
    }
    // Runs before the icon's Use, so that an item taken by a dialog or a request does not send an
    // ordinary use as well.
    switch (Logic_UseProcSubForSpecialTypeItem(sob)) {
    case kHandled: return true;
    case kRefused: return false;
    default: icon->Use(targetSerial, rpBonusType, kNoSerial, fromSkillTargetPick ? 1 : 0); return false;
    }
}

// Skills, other classes and items without a table record are ordinary and stay with the icon. A
// missing avatar refuses the item before its type is looked at.
int Logic_UseProcSubForSpecialTypeItem(CQelSob* object)
{
    using namespace vyruseproc_detail;
    if (!object || object->GetClassID() != kItemClass)
        return kOrdinary;
    if (!CQelSLGlobal::FindAvatar())
        return kRefused;
    // The class check above is what makes this static_cast valid; keep it ahead of the cast.
    auto* item = static_cast<CQelSobItem*>(object);
    CQelSobItemAttr* attr = item->GetItemAttr();
    sITEM_TBLDAT* record = attr ? attr->GetItemTbl() : nullptr;
    if (!record)
        return kOrdinary;
    // The learn request and the dialogs name the item by this bag and slot, not by its serial.
    std::uint8_t container = 0, slot = 0;
    // Departure [item-outside-bags-not-used]: every item outside the five bags is
    // refused, a worn one of no special type too.
    if (!Logic_GetItemContainerPosFromHandle(item->GetSerialID(), container, slot))
        return kRefused;
    // Tested before the item type: a record with this effect is sent as a learn request whatever
    // its type says.
    if (Logic_GetItemSystemEffectValue(record, kLearnSkillEffect) != 0.0f) {
        vyr_itemmove::Sent([&](CGamePacketGenerator& game) { return game.SendSkillLearnByItemReq(container, slot); });
        return kHandled;
    }
    return SpecialByType(*record, container, slot);
}

// Returns false when the serial is no skill or the automatic bonus has type 255, and true in the
// other cases, even where no use went out.
bool Logic_UseProcRpBonusSkill(std::uint32_t skillSerial)
{
    using namespace vyruseproc_detail;
    CQelSob* skill = CQelSobManager::Find(skillSerial);
    auto* attr = dynamic_cast<CQelSobSkillAttr*>(skill ? skill->GetSobAttr() : nullptr);
    if (!skill || skill->GetClassID() != kSkillClass || !attr)
        return false;
    auto* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar || avatar->IsDie())
        return true;
    CQelSobIcon* icon = skill->GetIcon();
    // Without the automatic setting, the choice is left to the player and nothing is used yet.
    if (!attr->m_bRpBonusAuto) {
        CVyrEventGenerator::RpBonusSelect(icon);
        return true;
    }
    if (attr->m_byRpBonusType == 255)
        return false;
    // The automatic bonus event follows only a use the icon accepted. A missing icon or a failed
    // use raises no event.
    if (icon && icon->Use(Logic_GetAvatarTargetHandle(), attr->m_byRpBonusType, kNoSerial, 0))
        CVyrEventGenerator::RpBonusAuto(attr->m_byRpBonusType);
    return true;
}

std::uint8_t Logic_ItemGetGUI_EXTEND_MODEByCommonPointType(std::uint8_t commonPointType)
{
    // 1 and 2 stay as they are and any other type becomes 0, so 3 gives 0.
    return commonPointType == 1 || commonPointType == 2 ? commonPointType : 0;
}
