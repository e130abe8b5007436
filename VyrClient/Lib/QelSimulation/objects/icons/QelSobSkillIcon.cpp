// The skill icon's cooling and use rules.
#include "VyrClient/Lib/QelSimulation/objects/icons/QelSobSkillIcon.h"

#include "VyrClient/Lib/QelSimulation/core/QelResultCode.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobLookup.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelSobSkill.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobPlayerAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSkillAttr.h"
#include "core/RwsDebugStream.h"
#include "shared/rules/VyrCharState.h"
#include "shared/rules/VyrCombatRules.h"
#include "shared/tables/SkillTable.h"

#include <algorithm>
#include <initializer_list>

// Cools a skill and decides whether, and at whom, it may be used. Record supplies the table row on
// which nearly every step rests, and MaxCoolingTime turns its cool time into the icon's maximum.
// Use checks state, cooling and costs, then has AppointTargetCheck settle the target, which in
// turn asks ApplyTargetCheck whether the skill fits that kind of object. A good target raises the
// use event; a bad one starts select mode, and a use that comes from that mode is marked by a flag
// other than zero.
QEL_DEFINE_FREELIST(CQelSobSkillIcon)

bool CQelSobSkillIcon::m_bSkillRequest = false;
float CQelSobSkillIcon::m_fSkillRequestTimeOut = 0.0f;

namespace ssi_detail {

constexpr std::uint8_t kActiveSkillClass = 1;
// Skills with this function bit ignore state changes that SetSkillIconState is told are forced.
constexpr std::uint32_t kIgnoresForcedState = 0x20;
constexpr std::uint8_t kSubWeaponSlot = 1;
// Compared with two things in SetSkillIconState: the kind the caller passes and the skill's own RP
// effect slots.
constexpr std::uint8_t kCoolingEffectKind = 5;
constexpr std::uint16_t kNotActiveSkill = 598;
constexpr std::uint16_t kCantUseNow = 601;
constexpr unsigned int kEffectWarpStun = 271;
constexpr unsigned int kEffectVisit = 72;

bool OneOf(unsigned int kind, std::initializer_list<unsigned int> kinds)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// A missing object, or one without a player attribute, counts as outside the zone.
bool InFreePvpZone(CQelSob* sob)
{
    auto* attr = sob ? dynamic_cast<CQelSobPlayerAttr*>(sob->GetSobAttr()) : nullptr;
    return attr && attr->m_byFreePvpZone != 0;
}

void LeaveSelectMode()
{
    CQelSLEventGenerator::ActionSkillSelectMode(false, 0xFFFFFFFF);
}

} // namespace ssi_detail

CQelSobSkillIcon::CQelSobSkillIcon()
{
    SetClassID(19);
    SetClassName("Sob_SkillIcon");
    // Set directly and not through SetIconState, as there is no slot object or record to work from
    // yet.
    m_byIconState = ICON_STATE_USEABLE;
}

const sSKILL_TBLDAT* CQelSobSkillIcon::Record() const
{
    const auto* attr = m_pSobObj ? dynamic_cast<CQelSobSkillAttr*>(m_pSobObj->GetSobAttr()) : nullptr;
    // An attribute whose table pointer is still null gives the same answer as no attribute, so
    // callers need one test for both.
    return attr && attr->m_pSkillTbl ? attr->GetSkillTbl() : nullptr;
}

float CQelSobSkillIcon::MaxCoolingTime(const sSKILL_TBLDAT& skill) const
{
    // Only the active class takes the owner's factor: at 0.9, a cool time of 20 becomes 18 for an
    // active skill and stays 20 for others. Call it only with a record from Record, which proves
    // that m_pSobObj is set.
    float seconds = skill.wCool_Time;
    if (skill.bySkill_Class == ssi_detail::kActiveSkillClass) {
        auto* owner = dynamic_cast<CQelSobActor*>(Sob_Find(m_pSobObj->GetOwnerID()));
        seconds *= Logic_GetCoolingTimeFactor(owner);
    }
    return seconds;
}

void CQelSobSkillIcon::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.Id || msg.Id != g_EventSobCreate || !msg.pData)
        return;
    const sSKILL_TBLDAT* skill = Record();
    if (!skill)
        return;
    const auto& create = *static_cast<const SQelEventSobSkillCreate*>(msg.pData);
    m_fMaxCoolingTime = skill->wCool_Time;
    // What is left, in milliseconds, becomes what has passed, in seconds: a cool time of 20 with
    // 5000 left starts at 15.
    if (create.uiRemainCoolTime != 0)
        CQelSobIcon::SetIconState(ICON_STATE_COOLING, skill->wCool_Time - create.uiRemainCoolTime / 1000.0f);
    m_fMaxCoolingTime = MaxCoolingTime(*skill);
    CreateImage(skill->szIcon_Name);
}

void CQelSobSkillIcon::SetSkillIconState(std::uint8_t state, std::uint8_t kind, int forced, float coolTime)
{
    const sSKILL_TBLDAT* skill = Record();
    if (!skill)
        return;
    if (forced && (skill->dwFunction_Bit_Flag & ssi_detail::kIgnoresForcedState))
        return;
    // Worked out from the record at each call, so a reduction from an earlier use does not carry
    // over into this one.
    m_fMaxCoolingTime = MaxCoolingTime(*skill);
    if (kind == ssi_detail::kCoolingEffectKind) {
        for (int slot = 0; slot < 6; ++slot) {
            // Only the first matching slot counts. A maximum of 20 with a value of 5 gives 15, and
            // a value above the maximum gives 0, not a negative time.
            if (skill->abyRP_Effect[slot] == ssi_detail::kCoolingEffectKind) {
                m_fMaxCoolingTime = std::max(0.0f, m_fMaxCoolingTime - skill->afRP_Effect_Value[slot]);
                break;
            }
        }
    }
    // Comes after the maximum is settled, so that the cooling starts against the right length.
    CQelSobIcon::SetIconState(state, coolTime);
}

int CQelSobSkillIcon::IsDragAndDropPossible()
{
    const sSKILL_TBLDAT* skill = Record();
    return skill && skill->bySkill_Class == ssi_detail::kActiveSkillClass;
}

int CQelSobSkillIcon::IsUsePossible()
{
    const sSKILL_TBLDAT* skill = Record();
    // A missing record and a skill of another class share one code, and this test also lets the
    // code below read the record freely.
    if (!skill || skill->bySkill_Class != ssi_detail::kActiveSkillClass) {
        m_wUseFailureCode = ssi_detail::kNotActiveSkill;
        return 0;
    }
    CQelSobAvatar* avatar = Avatar();
    if (!avatar || !avatar->GetServerFullState()) {
        m_wUseFailureCode = ssi_detail::kCantUseNow;
        return 0;
    }
    // The rule check writes its reason straight into m_wUseFailureCode, where Use expects it after
    // a refusal.
    const sCHARSTATE_BASE& state = *avatar->GetServerFullState();
    // A stun's kind decides whether a skill that may be used while stunned is.
    return Vyr_IsValidStateToUseSkill(skill->dwTransform_Use_Info_Bit_Flag, state.byStateID,
                                      avatar->GetServerStateDetail(),
                                      state.sAspectState.byAspectStateId, state.qwCharCondition, false, false,
                                      state.byAirState, &m_wUseFailureCode)
               ? 1
               : 0;
}

int CQelSobSkillIcon::Use(std::uint32_t targetSerial, std::uint32_t param1, std::uint32_t, int flag)
{
    // Decides what a bad target leads to further down: opening select mode, or explaining the
    // failure and leaving it.
    const bool fromSelectMode = flag != 0;
    CQelSobAvatar* avatar = Avatar();
    if (!avatar) {
        RWS_ASSERT(false, "CQelSobSkillIcon::Use => pAvatar is null !!!");
        return 0;
    }
    const std::uint32_t ownerSerial = m_pSobObj->GetOwnerID();
    // Holds back only skills owned by the avatar itself, and does so without a message.
    if (ownerSerial == avatar->GetSerialID() && !Logic_CanAttackInTutorial())
        return 0;
    if (!IsUsePossible()) {
        RefuseWithFailureCode(1);
        return 0;
    }
    if (m_byIconState == ICON_STATE_COOLING) {
        Refuse("GAME_SKILL_NOT_READY_TO_BE_CAST", 1);
        return 0;
    }
    const sSKILL_TBLDAT* skill = Record();
    CQelSob* owner = Sob_Find(ownerSerial);
    // The cast keeps the low byte, so 0xFFFFFFFF becomes 255, which means no RP bonus and skips
    // the RP ball check below.
    const auto rpBonusType = static_cast<std::uint8_t>(param1);
    if (Logic_GetLp(owner) < skill->dwRequire_LP) {
        Refuse("GAME_SKILL_NOT_ENOUGH_LP", 1);
        return 0;
    }
    if (Logic_GetEp(owner) < skill->wRequire_EP) {
        Refuse("GAME_SKILL_NOT_ENOUGH_EP", 1);
        return 0;
    }
    if (rpBonusType != 255 && Logic_GetRpStock(avatar) < skill->byRequire_RP_Ball) {
        Refuse("GAME_SKILL_NOT_ENOUGH_RP_BALL", 1);
        return 0;
    }
    // Only this slot type is checked; a skill that asks for another type goes on without a look at
    // the equipment.
    if (skill->byRequire_Epuip_Slot_Type == ssi_detail::kSubWeaponSlot &&
        Logic_GetEquipedSubWeaponItemSerial(owner) == 0xFFFFFFFF) {
        Refuse("GAME_SKILL_NO_REQUIRED_ITEM", 1);
        return 0;
    }
    // AppointTargetCheck may replace the target, so everything after it must use finalTarget and
    // not targetSerial.
    std::uint32_t finalTarget = targetSerial;
    const int appointed = AppointTargetCheck(skill, targetSerial, finalTarget);
    RWS_WARNING(false, "AppointTargetCheck: " << appointed);
    switch (appointed) {
    case APPOINT_NONE: return 0;
    case APPOINT_OK: {
        auto* actor = dynamic_cast<CQelSobActor*>(owner);
        // With no forward speed the owner cannot close the distance by dashing, so the target must
        // already be within the skill's range. Both failures also leave select mode, as the player
        // would otherwise stay in it.
        if (skill->bDash_Able && actor && Logic_GetFrontRunSpeed(actor) <= 0.0f) {
            auto* target = dynamic_cast<CQelSobActor*>(Sob_Find(finalTarget));
            if (!target) {
                ssi_detail::LeaveSelectMode();
                return 0;
            }
            if (!Logic_InFollowRange(actor, target, Logic_GetSkillUseRange(skill))) {
                Refuse("GAME_SKILL_CANT_CAST_NOW", 1);
                ssi_detail::LeaveSelectMode();
                return 0;
            }
        }
        // Filled in by the world check and read only when that check refuses, to find the text for
        // the player.
        unsigned int code = 0;
        if (!Logic_CanUseSkillInWorld(finalTarget, code)) {
            Refuse(Logic_GetResultCodeString(static_cast<unsigned short>(code), "").c_str(), 1);
            return 0;
        }
        auto* learned = dynamic_cast<CQelSobSkill*>(m_pSobObj);
        CQelSLEventGenerator::ActionMapSkillUse(ownerSerial, 1, finalTarget, m_pSobObj->GetSerialID(),
                                                Logic_GetSkillUseRange(skill), learned ? learned->GetSlotIdx() : 255,
                                                rpBonusType, skill->tblidx);
        return 1;
    }
    case APPOINT_FREE_PVP:
    case APPOINT_INVALID:
    case APPOINT_OCCLUDED:
        // The first bad target only brings the prompt to choose one; the exact reason is given
        // when the choice made in select mode is bad too, and the mode then ends.
        if (!fromSelectMode) {
            Refuse("DST_SKILL_PLEASE_SELECT_TARGET", 0);
            StartSkillSelectMode();
        } else {
            Refuse(appointed == APPOINT_FREE_PVP  ? "GAME_CANT_DO_THAT_TO_FREE_PVP_ZONE_TARGET"
                   : appointed == APPOINT_INVALID ? "GAME_SKILL_INVALID_TARGET_APPOINTED"
                                                  : "DST_SKILL_OCCLUSION_CHECK",
                   appointed == APPOINT_OCCLUDED ? 0 : 1);
            ssi_detail::LeaveSelectMode();
        }
        return 0;
    default:
        // APPOINT_NO_TARGET lands here. In select mode nothing is said and the mode stays on, so
        // the player can still choose.
        if (!fromSelectMode) {
            Refuse("DST_SKILL_PLEASE_SELECT_TARGET", 0);
            StartSkillSelectMode();
        }
        return 0;
    }
}

int CQelSobSkillIcon::AppointTargetCheck(const sSKILL_TBLDAT* skill, std::uint32_t target, std::uint32_t& finalTarget)
{
    CQelSobAvatar* avatar = Avatar();
    RWS_ASSERT(skill, "CQelSobSkillIcon::AppointTargetCheck => pSkillTbldat is null !!!");
    RWS_ASSERT(avatar, "CQelSobSkillIcon::AppointTargetCheck => pAvatar is null !!!");
    // Written before any return, so the caller has a defined value even when the check fails.
    finalTarget = target;
    if (!skill || !avatar)
        return APPOINT_NONE;
    RWS_WARNING(false, "pSkillTbldat->byAppoint_Target: " << static_cast<int>(skill->byAppoint_Target));
    if (skill->byAppoint_Target == 255)
        return APPOINT_NONE;
    // A skill for oneself ignores the chosen target and skips all the checks below, zone and
    // occlusion included.
    if (skill->byAppoint_Target == 0) {
        finalTarget = avatar->GetSerialID();
        return APPOINT_OK;
    }
    CQelSob* object = Sob_Find(target);
    // Stands before the split into harmful and other skills, so it holds for both. Only an avatar
    // outside the zone is kept from a target inside it; two inside may go on.
    if (object && object->GetClassID() == 2 && ssi_detail::InFreePvpZone(object) && !ssi_detail::InFreePvpZone(avatar))
        return APPOINT_FREE_PVP;
    if (Vyr_IsHarmfulEffectType(skill->bySkill_Active_Type)) {
        // Kept apart from an invalid target, because Use answers the two differently in select
        // mode.
        if (target == 0xFFFFFFFF)
            return APPOINT_NO_TARGET;
        if (!ApplyTargetCheck(skill, target))
            return APPOINT_INVALID;
        // Asked after the target's kind, so a hidden target of the wrong kind is reported as
        // invalid and not as hidden.
        if (Logic_isEnemyTargetOcclusion(target))
            return APPOINT_OCCLUDED;
        if (!object || ssi_detail::OneOf(object->GetClassID(), {23, 24, 26}))
            return APPOINT_INVALID;
    } else if (!Logic_IsSkillSystemEffectCode(skill->tblidx, ssi_detail::kEffectWarpStun) &&
               !Logic_IsSkillSystemEffectCode(skill->tblidx, ssi_detail::kEffectVisit) &&
               !ApplyTargetCheck(skill, target)) {
        // A skill that is not harmful also ends here when no target is given, since
        // ApplyTargetCheck fails without an object. A skill with either of the two effects skips
        // that check and passes even then.
        return APPOINT_INVALID;
    }
    return APPOINT_OK;
}

// The table has no column that lets a skill apply to anyone: the class
// rules always decide.
bool CQelSobSkillIcon::ApplyTargetCheck(const sSKILL_TBLDAT* skill, std::uint32_t target)
{
    // The serial for no target is not looked up at all; it fails below just like a serial that
    // finds no object.
    CQelSob* object = target == 0xFFFFFFFF ? nullptr : Sob_Find(target);
    if (!skill || !object)
        return false;
    const unsigned int kind = skill->byApply_Target;
    CQelSobAvatar* avatar = Avatar();
    auto* actor = dynamic_cast<CQelSobActor*>(object);
    // False for an object that is not an actor, which then falls under the lists for those who are
    // not enemies.
    const bool enemy = avatar && actor && Logic_IsEnemyTarget(avatar, target);
    // Each list holds the apply kinds that fit the object's class; 5 is in all of them. A skill of
    // kind 3 on an object of class 2 passes for a party member and fails for anyone else.
    switch (object->GetClassID()) {
    case 1: return ssi_detail::OneOf(kind, {0, 2, 3, 5, 9});
    case 3: return ssi_detail::OneOf(kind, {2, 5, 7, 9});
    case 4: return ssi_detail::OneOf(kind, {1, 5, 8});
    case 5: return enemy ? ssi_detail::OneOf(kind, {1, 5}) : ssi_detail::OneOf(kind, {2, 5});
    case 2:
        // Enemy comes before party, so a party member who counts as an enemy is judged by the
        // enemy list.
        if (enemy)
            return ssi_detail::OneOf(kind, {1, 5});
        if (Logic_IsMyPartyMember(target))
            return ssi_detail::OneOf(kind, {2, 3, 5});
        return ssi_detail::OneOf(kind, {2, 5});
    default: return false;
    }
}

void CQelSobSkillIcon::StartSkillSelectMode()
{
    // A mode still open for another skill is closed first, so that each start is preceded by an
    // end and the new serial takes over.
    if (CQelSLGlobal::IsSkillSelectMode())
        ssi_detail::LeaveSelectMode();
    CQelSLEventGenerator::ActionSkillSelectMode(true, m_pSobObj ? m_pSobObj->GetSerialID() : 0xFFFFFFFF);
}
