// CQelAvatarSkillContainer: creation and the skill messages.
#include "VyrClient/Lib/QelSimulation/objects/skills/QelAvatarSkillContainer.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobQZBSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/ActionTable.h"
#include "shared/tables/QZBSetTable.h"
#include "shared/tables/SkillTable.h"
#include "shared/tables/SystemEffectTable.h"

#include <algorithm>
#include <cstring>

namespace asc_detail {

// Class ids handed to the creation calls, one for each of the three slot arrays: skills, QZB
// skills and action skills.
constexpr std::uint32_t kSkillClass = 12, kQZBSkillClass = 13, kActionSkillClass = 14;
// Passed as the serial on creation. The real serial is read back from the created object with
// GetSerialID and stored in the slot.
constexpr std::uint32_t kNewSerial = 0xFFFFFFFF;
// Stands in AddEventHandler where CreateEventHandler passes byte 13 of the avatar's skill entry.
constexpr std::uint8_t kNoRpBonus = 255;

// Codes of the system-effect name list.
enum : std::uint32_t {
    // These values are compared with effectCode in DetectPassiveSkill, so they must stay equal to
    // the codes in the system effect table.
    PASSIVE_DASH = 13,
    PASSIVE_CHARGE = 29,
    PASSIVE_BLOCK_MODE = 30,
    PASSIVE_AIR_MASTERY = 41,
};

// The entries are plain byte arrays with fields at any offset, such as a 32-bit value at offset 5.
// Copying with memcpy avoids an unaligned read; the caller must make sure that the bytes exist.
template <typename T>
T Read(const std::uint8_t* bytes, std::size_t offset)
{
    T value;
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

CQelSobIcon* SkillIcon(CQelSob* skill)
{
    return skill ? skill->GetIcon() : nullptr;
}

} // namespace asc_detail

std::uint32_t CQelAvatarSkillContainer::AvatarSerial() const
{
    return Avatar_Serial();
}

// Sends each message to one handler, the first whose id matches. A zero id is dropped at once,
// since it would match any event variable that still holds zero.
void CQelAvatarSkillContainer::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.Id)
        return;
    if (msg.Id == g_EventSobCreate)
        CreateEventHandler(msg);
    else if (msg.Id == g_EventSobSkillAdd)
        AddEventHandler(msg);
    else if (msg.Id == g_EventSobSkillUpgrade)
        UpgradeEventHandler(msg);
    else if (msg.Id == g_EventSobSkillAction)
        SkillActionEventHandler(msg);
    else if (msg.Id == g_EventSobQZBSkillAdd)
        QZBAddEventHandler(msg);
    else if (msg.Id == g_EventSobQZBSkillAction)
        QZBActionEventHandler(msg);
    else if (msg.Id == g_EventSobSocialActionCooling)
        SocialActionCoolingEventHandler(msg);
    else if (msg.Id == g_EventRpBonusSetupRes)
        RpBonusSetupEventHandler(msg);
    else if (msg.Id == g_EventSkillInit)
        DestroySkills();
    else if (msg.Id == g_EventSetSkillPassiveEffect)
        PassiveEffectEventHandler(msg);
}

// Builds the container from the avatar info: skills, then QZB skills, then action skills, and last
// the passive effects that were stored before the skills existed. The message itself carries
// nothing that is used.
void CQelAvatarSkillContainer::CreateEventHandler(RWS::CMsg&)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    if (!global)
        return;
    const _SAvatarInfo& info = *global->GetAvatarInfo();
    const std::uint32_t owner = info.uiSerialID;
    // The count comes from the avatar info, so it is capped at the number of slots.
    const int skills = std::min<int>(info.bySkillCount, kSkillSlots);
    for (int index = 0; index < skills; ++index) {
        const std::uint8_t* entry = info.abySkillInfo[index];
        const auto tblidx = asc_detail::Read<std::uint32_t>(entry, 0);
        // The slot comes from the entry, not from the loop index, so the stored skills may leave
        // gaps. A skill entry holds the table id at 0, 32-bit values at 4 and 8, the slot at 12
        // and single bytes at 13 and 14.
        const std::uint8_t slot = entry[12];
        CQelSob* skill = CQelSLEventGenerator::SobSkillCreate(
            owner, asc_detail::kSkillClass, asc_detail::kNewSerial, tblidx, slot, entry[13], entry[14],
            static_cast<std::int32_t>(asc_detail::Read<std::uint32_t>(entry, 8)),
            asc_detail::Read<std::uint32_t>(entry, 4));
        if (skill)
            SetSkillSerial(slot, skill->GetSerialID());
        DetectPassiveSkill(tblidx);
    }
    const int combos = std::min<int>(info.byQZBSkillCount, kQZBSkillSlots);
    for (int index = 0; index < combos; ++index) {
        // QZB entries have their own layout: table id at 0, slot at 4 and a 32-bit value at 5.
        const std::uint8_t* entry = info.abyQZBSkillInfo[index];
        const std::uint8_t slot = entry[4];
        CQelSob* qzb = CQelSLEventGenerator::SobQZBSkillCreate(
            owner, asc_detail::kQZBSkillClass, asc_detail::kNewSerial, asc_detail::Read<std::uint32_t>(entry, 0), slot,
            asc_detail::Read<std::uint32_t>(entry, 5));
        if (qzb)
            SetQZBSkillSerial(slot, qzb->GetSerialID());
    }
    CTableContainer* tables = API_GetTableContainer();
    if (CTable* actions = tables ? tables->GetTable(CTableContainer::TABLE_ACTION) : nullptr) {
        int slot = 0;
        // The slot is the record's place in the action table, and it advances even when a creation
        // fails, so later actions keep their slots. The third record gets slot 2; records beyond
        // kActionSkillSlots are left out.
        for (auto it = actions->Begin(); it != actions->End() && slot < kActionSkillSlots; ++it, ++slot) {
            CQelSob* action = CQelSLEventGenerator::SobActionSkillCreate(
                static_cast<std::uint8_t>(asc_detail::kActionSkillClass), asc_detail::kNewSerial, it->first,
                static_cast<std::uint8_t>(slot));
            if (!action)
                continue;
            // SobActionSkillCreate takes no owner, unlike the two creation calls above, so it is
            // set here.
            action->SetOwnerID(owner);
            SetActionSkillSerial(slot, action->GetSerialID());
        }
    }
    // This must follow the skill loop, because each stored effect finds its skill through the slot
    // in byValue. An effect whose slot has no skill is passed over.
    for (const SPassiveEffect& pending : global->GetPassiveEffects()) {
        CQelSob* skill = GetSkill(pending.byValue);
        auto* attr = skill ? dynamic_cast<CQelSobSkillAttr*>(skill->GetSobAttr()) : nullptr;
        if (attr)
            attr->UpdatePassiveEffect(reinterpret_cast<const sVYR_UPDATED_SKILL_DATA*>(pending.abyEffect));
    }
    // Clearing keeps the same effects from being applied again on a later create event. Effects
    // that found no skill are dropped as well.
    global->GetPassiveEffects().clear();
}

// Looks at both effects of a skill record and sets the avatar's passive abilities from them.
// Creation and adding both call it, and it needs only the table id, not the skill object. Unknown
// skills and effects are ignored.
void CQelAvatarSkillContainer::DetectPassiveSkill(std::uint32_t tblidx)
{
    const sSKILL_TBLDAT* skill = Logic_GetSkillDataFromTable(tblidx);
    if (!skill)
        return;
    for (std::uint32_t effectId : {skill->dwSkill_Effect_1, skill->dwSkill_Effect_2}) {
        const auto* effect = Logic_GetSystemEffectDataFromTable(effectId);
        if (!effect)
            continue;
        switch (effect->effectCode) {
        case asc_detail::PASSIVE_DASH:
            // The costs of dashing are copied from the skill record, so a dash can be charged
            // without looking the skill up again.
            m_uiDashLp = skill->dwRequire_LP;
            m_wDashEp = skill->wRequire_EP;
            m_wDashRp = skill->byRequire_RP_Ball;
            m_bPassiveDash = 1;
            break;
        case asc_detail::PASSIVE_CHARGE: m_bPassiveCharging = 1; break;
        case asc_detail::PASSIVE_BLOCK_MODE: m_bPassiveBlocking = 1; break;
        case asc_detail::PASSIVE_AIR_MASTERY:
            // Flight is switched on only the first time; a second skill with this effect does not
            // send the event again.
            if (!m_bPassiveAirMastery)
                CQelSLEventGenerator::EnableAir(true);
            m_bPassiveAirMastery = true;
            break;
        default: break;
        }
    }
}

// Adds one skill after creation. The slot must be in range and empty, otherwise the message is
// dropped and the container stays as it was.
void CQelAvatarSkillContainer::AddEventHandler(RWS::CMsg& msg)
{
    const auto* add = static_cast<const SQelEventSobSkillAdd*>(msg.pData);
    if (!add)
        return;
    if (add->bySkillSlotIdx >= kSkillSlots) {
        RWS_ASSERT(false, "CQelAvatarSkillContainer::AddEventHandler => slot id( " << int{add->bySkillSlotIdx}
                                                                                   << " ) is range out");
        return;
    }
    // 0xFFFFFFFF marks an empty slot. Writing over a used one would lose the serial of the skill
    // object already there.
    if (m_ahSkill[add->bySkillSlotIdx] != 0xFFFFFFFF) {
        RWS_ASSERT(false, "CQelAvatarSkillContainer::AddEventHandler => slot id( " << int{add->bySkillSlotIdx}
                                                                                   << " ) is valid skill exist");
        return;
    }
    CQelSob* skill =
        CQelSLEventGenerator::SobSkillCreate(AvatarSerial(), asc_detail::kSkillClass, asc_detail::kNewSerial,
                                             add->uiSkillTblId, add->bySkillSlotIdx, asc_detail::kNoRpBonus, 0, 0, 0);
    if (skill)
        SetSkillSerial(add->bySkillSlotIdx, skill->GetSerialID());
    // A newly learned passive skill takes effect at once, without waiting for the next create
    // event.
    DetectPassiveSkill(add->uiSkillTblId);
}

// The reverse of adding: the slot must already be filled and its object must exist. The container
// checks only that and passes the message on to the skill, which does the upgrade itself.
void CQelAvatarSkillContainer::UpgradeEventHandler(RWS::CMsg& msg)
{
    const auto* upgrade = static_cast<const SQelEventSobSkillUpgrade*>(msg.pData);
    if (!upgrade)
        return;
    if (upgrade->bySkillSlotIdx >= kSkillSlots) {
        RWS_ASSERT(false, "CQelAvatarSkillContainer::UpgradeEventHandler => slot id( " << int{upgrade->bySkillSlotIdx}
                                                                                       << " ) is range out");
        return;
    }
    if (m_ahSkill[upgrade->bySkillSlotIdx] == 0xFFFFFFFF) {
        RWS_ASSERT(false, "CQelAvatarSkillContainer::UpgradeEventHandler => slot id( " << int{upgrade->bySkillSlotIdx}
                                                                                       << " ) is not exist");
        return;
    }
    CQelSob* skill = GetSkill(upgrade->bySkillSlotIdx);
    if (!skill) {
        RWS_ASSERT(false, "CQelAvatarSkillContainer::UpgradeEventHandler => skill object not exist");
        return;
    }
    skill->HandleEvents(msg);
}

// The message names the skill by table id, not by slot, so the skill is searched for. A skill
// without an icon ends in the same warning as an unknown id.
void CQelAvatarSkillContainer::SkillActionEventHandler(RWS::CMsg& msg)
{
    const auto* action = static_cast<const SQelEventSobSkillAction*>(msg.pData);
    if (!action)
        return;
    if (CQelSobIcon* icon = asc_detail::SkillIcon(GetSkillFromTableId(action->uiSkillTblidx)))
        icon->SetSkillIconState(ICON_STATE_COOLING, action->byRpBonusType, 1, 0.0f);
    else
        RWS_WARNING(false, "Skill TBLID " << action->uiSkillTblidx << " is Invalid");
}

// Same slot rules as AddEventHandler, but on the QZB array with its own limit. Passive effects are
// not looked up for these skills.
void CQelAvatarSkillContainer::QZBAddEventHandler(RWS::CMsg& msg)
{
    const auto* add = static_cast<const SQelEventSobQZBSkillAdd*>(msg.pData);
    if (!add)
        return;
    if (add->bySkillSlotIdx >= kQZBSkillSlots) {
        RWS_ASSERT(false, "CQelAvatarSkillContainer::AddEventHandler => slot id( " << int{add->bySkillSlotIdx}
                                                                                   << " ) is range out");
        return;
    }
    if (m_ahQZBSkill[add->bySkillSlotIdx] != 0xFFFFFFFF) {
        RWS_ASSERT(false, "CQelAvatarSkillContainer::AddEventHandler => slot id( " << int{add->bySkillSlotIdx}
                                                                                   << " ) is valid skill exist");
        return;
    }
    CQelSob* qzb = CQelSLEventGenerator::SobQZBSkillCreate(
        AvatarSerial(), asc_detail::kQZBSkillClass, asc_detail::kNewSerial, add->uiSkillTblId, add->bySkillSlotIdx, 0);
    if (qzb)
        SetQZBSkillSerial(add->bySkillSlotIdx, qzb->GetSerialID());
}

void CQelAvatarSkillContainer::QZBActionEventHandler(RWS::CMsg& msg)
{
    const auto* action = static_cast<const SQelEventSobQZBSkillAction*>(msg.pData);
    if (!action || !action->pCharState)
        return;
    // The id of the set that was used is in the first four bytes of the character state's detail
    // data.
    const auto setId = asc_detail::Read<std::uint32_t>(action->pCharState->abyCharStateDetail, 0);
    for (int slot = 0; slot < kQZBSkillSlots; ++slot) {
        CQelSob* qzb = GetQZBSkill(slot);
        const auto* attr = qzb ? dynamic_cast<CQelSobQZBSkillAttr*>(qzb->GetSobAttr()) : nullptr;
        // The id is compared with each slot's set record. The first match starts its cooling and
        // ends the search; if none matches, nothing happens.
        if (attr && attr->m_pQZBSetTbl && attr->m_pQZBSetTbl->tblidx == setId) {
            if (CQelSobIcon* icon = qzb->GetIcon())
                icon->SetIconState(ICON_STATE_COOLING, 0.0f);
            return;
        }
    }
}

void CQelAvatarSkillContainer::SocialActionCoolingEventHandler(RWS::CMsg& msg)
{
    const auto* cooling = static_cast<const SQelEventSobSocialActionCooling*>(msg.pData);
    if (!cooling)
        return;
    // The table id serves only as a check that the action is known. After that every filled action
    // slot cools, so using one social action blocks them all for a while.
    if (!GetActionSkillFromTableId(cooling->uiTblidx)) {
        RWS_WARNING(false, "SocialAction TBLID " << cooling->uiTblidx << " is Invalid");
        return;
    }
    for (int slot = 0; slot < kActionSkillSlots; ++slot) {
        // Empty slots are normal, since a failed creation leaves a gap. A filled slot without an
        // object is an error.
        if (m_ahActionSkill[slot] == 0xFFFFFFFF)
            continue;
        CQelSob* action = GetActionSkill(slot);
        if (!action) {
            RWS_ASSERT(false, "ActionSkill Slot " << slot << " has invalid serial");
            return;
        }
        if (CQelSobIcon* icon = action->GetIcon())
            icon->SetIconState(ICON_STATE_COOLING, 0.0f);
    }
}

// Applies an effect straight to a skill that already exists. Effects stored before creation go
// through the loop at the end of CreateEventHandler instead.
void CQelAvatarSkillContainer::PassiveEffectEventHandler(RWS::CMsg& msg)
{
    const auto* passive = static_cast<const SQelEventSetSkillPassiveEffect*>(msg.pData);
    CQelSob* skill = passive ? GetSkill(passive->bySkillSlotIdx) : nullptr;
    if (auto* attr = skill ? dynamic_cast<CQelSobSkillAttr*>(skill->GetSobAttr()) : nullptr)
        attr->UpdatePassiveEffect(passive->pData);
}

// The container only finds the skill by slot; the change is made by its attribute, which receives
// the message unchanged. A message for a slot without a skill is ignored.
void CQelAvatarSkillContainer::RpBonusSetupEventHandler(RWS::CMsg& msg)
{
    const auto* setup = static_cast<const SQelEventRpBonusSetupRes*>(msg.pData);
    CQelSob* skill = setup ? GetSkill(setup->bySkillSlotIdx) : nullptr;
    if (skill && skill->GetSobAttr())
        skill->GetSobAttr()->HandleEvents(msg);
}
