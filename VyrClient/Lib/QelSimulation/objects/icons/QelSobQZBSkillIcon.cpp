// The QZB skill icon's cooling and use rules.
#include "VyrClient/Lib/QelSimulation/objects/icons/QelSobQZBSkillIcon.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobLookup.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelSobQZBSkill.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobQZBSkillAttr.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/QZBSetTable.h"
#include "shared/tables/SkillTable.h"

// Cools a combo skill and gates its use, with both resting on the set record that Record finds
// through the slot object's attribute. The create message sets the picture and resumes a running
// cooling, and SetIconState works out the full cooling time anew at each change of state. Use
// tests form, cooling, target, EP and RP in that order, so the first failure decides the message,
// and then raises the combo's event without starting the cooling itself.
QEL_DEFINE_FREELIST(CQelSobQZBSkillIcon)

namespace {
// The skill of the first step that has one.
sSKILL_TBLDAT* FirstStepSkill(const sQZB_SET_TBLDAT& record)
{
    // Steps after the first filled one are not looked at: with steps none, 501 and 502 the answer
    // comes from 501. That one skill then stands for the whole combo in both the transform test
    // and the range.
    for (const sQZB_SET_STEP& step : record.aStep)
        if (step.skill_Tblidx != 0xFFFFFFFF)
            return Logic_GetSkillDataFromTable(step.skill_Tblidx);
    return nullptr;
}
// What each transformed form asks of the first skill before the combo may
// be used, and the code the player hears when the skill lacks it.
struct STransformRefusal {
    std::uint8_t byKind;
    std::uint32_t dwBit;
    std::uint16_t wCode;
};
// Each row reads as form, needed bit, refusal code: in form 3 the skill needs bit 0x10, or the
// code is 639. A form without a row here is not refused.
constexpr STransformRefusal kTransformRefusals[] = {
    {0, 0x4, 636}, {1, 0x8, 637}, {2, 0x2, 638}, {3, 0x10, 639}, {4, 0x20, 640}, {5, 0x40, 641}, {6, 0x400, 1456},
};
} // namespace

CQelSobQZBSkillIcon::CQelSobQZBSkillIcon()
{
    SetClassID(20);
    SetClassName("Sob_QZBSkillIcon");
}

const sQZB_SET_TBLDAT* CQelSobQZBSkillIcon::Record() const
{
    const auto* attr = m_pSobObj ? dynamic_cast<CQelSobQZBSkillAttr*>(m_pSobObj->GetSobAttr()) : nullptr;
    return attr ? attr->m_pQZBSetTbl : nullptr;
}

void CQelSobQZBSkillIcon::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.Id || msg.Id != g_EventSobCreate || !msg.pData)
        return;
    const sQZB_SET_TBLDAT* record = Record();
    if (!record)
        return;
    const auto& create = *static_cast<const SQelEventSobQZBSkillCreate*>(msg.pData);
    m_fMaxCoolingTime = record->wCool_Time;
    // The message tells what is left in milliseconds, while the icon counts what has passed in
    // seconds: a cool time of 60 with 15000 left starts at 45.
    if (create.uiRemainCoolTime != 0)
        SetIconState(ICON_STATE_COOLING, record->wCool_Time - create.uiRemainCoolTime / 1000.0f);
    CreateImage(record->szIcon_Name);
}

// Every cooling takes the owner's cooling factor as it is now.
void CQelSobQZBSkillIcon::SetIconState(std::uint8_t state, float coolingTime)
{
    // A record proves that m_pSobObj is set, so its owner can be asked for. The maximum is renewed
    // before the base takes the state: 60 seconds at a factor of 0.8 become 48.
    if (const sQZB_SET_TBLDAT* record = Record()) {
        auto* owner = dynamic_cast<CQelSobActor*>(Sob_Find(m_pSobObj->GetOwnerID()));
        m_fMaxCoolingTime = record->wCool_Time * Logic_GetCoolingTimeFactor(owner);
    }
    CQelSobIcon::SetIconState(state, coolingTime);
}

int CQelSobQZBSkillIcon::IsUsePossible()
{
    const sQZB_SET_TBLDAT* record = Record();
    const sSKILL_TBLDAT* skill = record ? FirstStepSkill(*record) : nullptr;
    CQelSobAvatar* avatar = Avatar();
    // Without an avatar or a transform there is nothing to refuse, and the failure code stays as
    // it was.
    if (!avatar || !Logic_IsTransform(avatar))
        return 1;
    const std::uint8_t kind = avatar->GetServerFullState()->sAspectState.byAspectStateId;
    for (const STransformRefusal& refusal : kTransformRefusals) {
        if (refusal.byKind != kind)
            continue;
        // A combo without any step skill counts as lacking the bit, so it is refused in each form
        // the table lists.
        if (skill && (skill->dwTransform_Use_Info_Bit_Flag & refusal.dwBit))
            return 1;
        m_wUseFailureCode = refusal.wCode;
        return 0;
    }
    return 1;
}

int CQelSobQZBSkillIcon::Use(std::uint32_t targetSerial, std::uint32_t, std::uint32_t, int)
{
    const sQZB_SET_TBLDAT* record = Record();
    if (!record) {
        RWS_ASSERT(false, "CQelSobQZBSkillIcon::Use => QZB skill table pointer is null !!!");
        return 0;
    }
    // IsUsePossible has just left its refusal in m_wUseFailureCode, so no other check may come
    // between the two calls.
    if (!IsUsePossible()) {
        RefuseWithFailureCode(1);
        return 0;
    }
    if (m_byIconState == ICON_STATE_COOLING) {
        Refuse("GAME_SKILL_NOT_READY_TO_BE_CAST", 1);
        return 0;
    }
    const std::uint32_t ownerSerial = m_pSobObj->GetOwnerID();
    // The owner is refused by serial before the lookup, so aiming at oneself is reported as an
    // invalid target and not as a wrong state.
    if (targetSerial == ownerSerial) {
        Refuse("GAME_SKILL_INVALID_TARGET_APPOINTED", 1);
        return 0;
    }
    CQelSob* target = Sob_Find(targetSerial);
    if (!target) {
        Refuse("GAME_SKILL_NO_TARGET_APPOINTED", 1);
        return 0;
    }
    if (!target->CanHurted()) {
        Refuse("GAME_CHAR_IS_WRONG_STATE", 1);
        return 0;
    }
    CQelSob* owner = Sob_Find(ownerSerial);
    // Having exactly the needed EP is enough. For RP the record is not asked: one ball in stock
    // will do.
    if (Logic_GetEp(owner) < record->wNeed_EP) {
        Refuse("GAME_SKILL_NOT_ENOUGH_EP", 1);
        return 0;
    }
    if (Logic_GetRpStock(owner) == 0) {
        Refuse("GAME_SKILL_NOT_ENOUGH_RP_BALL", 1);
        return 0;
    }
    sSKILL_TBLDAT* skill = FirstStepSkill(*record);
    // A combo without a step skill is sent with range 0, and an object that is not a
    // CQelSobQZBSkill with slot 255.
    const float range = skill ? Logic_GetSkillUseRange(skill) : 0.0f;
    auto* qzb = dynamic_cast<CQelSobQZBSkill*>(m_pSobObj);
    CQelSLEventGenerator::ActionMapQZBUse(ownerSerial, targetSerial, m_pSobObj->GetSerialID(), range,
                                          qzb ? qzb->GetSlotIdx() : 255);
    return 1;
}
