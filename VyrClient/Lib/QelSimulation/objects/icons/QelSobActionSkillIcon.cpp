// The action skill icon's use rules.
#include "VyrClient/Lib/QelSimulation/objects/icons/QelSobActionSkillIcon.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobActionSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/ActionTable.h"

// Gives an action skill's icon its picture and turns a use into an event. Use checks the record,
// the cooling, the avatar's form and the air mode, in that order, and then picks the event by the
// record's action types. IsUsePossible hands its reason to Use through m_wUseFailureCode. The
// record is not cached here but fetched through the icon's object at each call.
QEL_DEFINE_FREELIST(CQelSobActionSkillIcon)

namespace {
constexpr std::uint8_t kSocialAction = 2;
constexpr std::uint8_t kEtcDice = 2;
} // namespace

CQelSobActionSkillIcon::CQelSobActionSkillIcon()
{
    SetClassID(21);
    SetClassName("Sob_ActionSkillIcon");
    m_byIconState = ICON_STATE_USEABLE;
}

const sACTION_TBLDAT* CQelSobActionSkillIcon::Record() const
{
    // Null comes back when the icon has no object, when the attribute is of another type, or when
    // the attribute holds no record, so callers need just one test.
    const auto* attr = m_pSobObj ? dynamic_cast<CQelSobActionSkillAttr*>(m_pSobObj->GetSobAttr()) : nullptr;
    return attr ? attr->m_pActionTbl : nullptr;
}

void CQelSobActionSkillIcon::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.Id || msg.Id != g_EventSobCreate)
        return;
    // Sets only the length of the cooling; the icon stays usable.
    m_fMaxCoolingTime = kCoolingTime;
    const sACTION_TBLDAT* record = Record();
    CreateImage(record ? record->szIcon_Name : "");
}

int CQelSobActionSkillIcon::IsUsePossible()
{
    // The forms an action cannot be taken in, with the code the player hears.
    struct SRefusal {
        std::uint8_t byKind;
        std::uint16_t wCode;
    };
    // A state id of 5, for example, refuses with code 641, while an id not listed here is allowed.
    constexpr SRefusal kRefusals[] = {{4, 640}, {5, 641}, {6, 1456}};
    CQelSobAvatar* avatar = Avatar();
    // An avatar that is missing or not transformed passes without a look at the table. The failure
    // code is not written then, so it has meaning only after a return of 0.
    if (!avatar || !Logic_IsTransform(avatar))
        return 1;
    const std::uint8_t kind = avatar->GetServerFullState()->sAspectState.byAspectStateId;
    for (const SRefusal& refusal : kRefusals) {
        if (refusal.byKind == kind) {
            m_wUseFailureCode = refusal.wCode;
            return 0;
        }
    }
    return 1;
}

int CQelSobActionSkillIcon::Use(std::uint32_t, std::uint32_t, std::uint32_t, int)
{
    const sACTION_TBLDAT* record = Record();
    if (!record) {
        RWS_ASSERT(false, "CQelSobActionSkillIcon::Use => table data is not exist");
        return 0;
    }
    // Tested before the form, so a cooling icon gives this refusal even when the form would forbid
    // the action too.
    if (m_byIconState == ICON_STATE_COOLING) {
        Refuse("GAME_SKILL_NOT_READY_TO_BE_CAST", 1);
        return 0;
    }
    if (!IsUsePossible()) {
        // Depends on the code IsUsePossible has just stored, so nothing may overwrite it in
        // between.
        RefuseWithFailureCode(1);
        return 0;
    }
    CQelSobAvatar* avatar = Avatar();
    // The dice type is let through in the air and other types are refused; without an avatar the
    // test is skipped.
    if (record->byETC_Action_Type != kEtcDice && avatar && avatar->IsAirMode()) {
        Refuse("GAME_CHAR_IS_WRONG_STATE", 1);
        return 0;
    }
    // Social actions return here, so the switch below handles only the other action types.
    if (record->byAction_Type == kSocialAction) {
        CQelSLEventGenerator::ActionMapSocialUse(record->tblidx);
        return 1;
    }
    switch (record->byETC_Action_Type) {
    case 0: break;
    case 1: // the rule names its own refusal
        if (Logic_IsCanCreatePrivateShop())
            CQelSLEventGenerator::ActionMapPrivateShopOpen();
        break;
    case 2: CQelSLEventGenerator::ActionMapDice(); break;
    case 3: CQelSLEventGenerator::ActionFuncBasicAttack(); break;
    case 4: CQelSLEventGenerator::ActionFuncAssist(); break;
    case 5: CQelSLEventGenerator::ActionFuncGetItem(); break;
    case 6: CQelSLEventGenerator::ActionFuncSitAndStand(); break;
    default: RWS_ASSERT(false, "CQelSobActionSkillIcon::Use : Invalid ActionTblData->byETC_Action_Type"); break;
    }
    // Also reached for type 0, a shop the rule refused and an unknown type, so a result of 1 does
    // not prove that an event was raised.
    return 1;
}
