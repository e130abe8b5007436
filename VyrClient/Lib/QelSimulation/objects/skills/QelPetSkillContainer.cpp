// CQelPetSkillContainer: the pet's skills and their firing rules.
#include "VyrClient/Lib/QelSimulation/objects/skills/QelPetSkillContainer.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobLookup.h"
#include "VyrClient/Lib/QelSimulation/objects/QelPetBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/NPCTable.h"

#include <algorithm>
#include <cstring>

namespace psc_detail {

constexpr std::uint32_t kEmptySlot = 0xFFFFFFFF;
constexpr std::uint32_t kSkillClass = 12;

// Shared by the setters, which pass their own text for the report. The false result keeps the
// value from being stored even where execution goes on after the assert.
bool InRange(int slot, const char* refusal)
{
    if (slot >= 0 && slot < CQelPetSkillContainer::kSkillSlots)
        return true;
    RWS_ASSERT(false, refusal);
    return false;
}

} // namespace psc_detail

// A slot that was never set reads 255 or 0xFFFF from the use getters, while a slot out of range
// reads 0, so the two cases can be told apart.
CQelPetSkillContainer::CQelPetSkillContainer()
{
    m_ahSkill.fill(psc_detail::kEmptySlot);
    m_abyUseBasis.fill(255);
    m_awUseLp.fill(0xFFFF);
    m_awUseTime.fill(0xFFFF);
}

// Emptying each slot makes a second call harmless, as no serial is deleted twice. Only the serials
// are reset; the use basis, LP and time keep their values.
void CQelPetSkillContainer::Destroy()
{
    for (std::uint32_t& serial : m_ahSkill) {
        if (serial != psc_detail::kEmptySlot)
            CQelSLEventGenerator::SobDelete(serial);
        serial = psc_detail::kEmptySlot;
    }
}

// Overwrites the serial without deleting the object that the slot named before.
void CQelPetSkillContainer::SetSkillSerial(int slot, std::uint32_t serial)
{
    if (psc_detail::InRange(slot, "CQelPetSkillContainer::SetSkillSerial => slot id is invalid"))
        m_ahSkill[slot] = serial;
}

void CQelPetSkillContainer::SetSkillUseBasis(int slot, std::uint8_t basis)
{
    if (psc_detail::InRange(slot, "CQelPetSkillContainer::SetSkillUseBasis => slot id is invalid"))
        m_abyUseBasis[slot] = basis;
}

void CQelPetSkillContainer::SetSkillUseLp(int slot, std::uint16_t lp)
{
    if (psc_detail::InRange(slot, "CQelPetSkillContainer::SetSkillUseLp => slot id is invalid"))
        m_awUseLp[slot] = lp;
}

void CQelPetSkillContainer::SetSkillUseTime(int slot, std::uint16_t time)
{
    if (psc_detail::InRange(slot, "CQelPetSkillContainer::SetSkillUseTime => slot id is invalid"))
        m_awUseTime[slot] = time;
}

// Slots hold serials, not pointers, so the object is looked up at each call. Unlike the setters, a
// slot out of range gives null without a report.
CQelSob* CQelPetSkillContainer::GetSkill(int slot) const
{
    if (slot < 0 || slot >= kSkillSlots || m_ahSkill[slot] == psc_detail::kEmptySlot)
        return nullptr;
    return Sob_Find(m_ahSkill[slot]);
}

// The pointer leads into the skill's attribute, so it must not be kept beyond the life of that
// skill object. It is null when the slot has no object or its attribute is of another type.
sSKILL_TBLDAT* CQelPetSkillContainer::GetSkillFromTable(int slot) const
{
    CQelSob* skill = GetSkill(slot);
    auto* attr = skill ? dynamic_cast<CQelSobSkillAttr*>(skill->GetSobAttr()) : nullptr;
    return attr ? &attr->m_sSkillTbl : nullptr;
}

// Searches from slot 0 upward, so the lowest slot wins when two carry the same table id.
CQelSob* CQelPetSkillContainer::GetSkillFromTableId(std::uint32_t tblidx) const
{
    for (int slot = 0; slot < kSkillSlots; ++slot) {
        CQelSob* skill = GetSkill(slot);
        const auto* attr = skill ? dynamic_cast<CQelSobSkillAttr*>(skill->GetSobAttr()) : nullptr;
        if (attr && attr->m_uiTblidx == tblidx)
            return skill;
    }
    return nullptr;
}

std::uint8_t CQelPetSkillContainer::GetSkillUseBasis(int slot) const
{
    return slot >= 0 && slot < kSkillSlots ? m_abyUseBasis[slot] : 0;
}

std::uint16_t CQelPetSkillContainer::GetSkillUseLp(int slot) const
{
    return slot >= 0 && slot < kSkillSlots ? m_awUseLp[slot] : 0;
}

std::uint16_t CQelPetSkillContainer::GetSkillUseTime(int slot) const
{
    return slot >= 0 && slot < kSkillSlots ? m_awUseTime[slot] : 0;
}

// Message data is not checked here; each handler tests its own for null.
void CQelPetSkillContainer::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventSobCreate)
        CreateEventHandler(msg);
    else if (msg.Id == g_EventSobSkillAction)
        SkillActionEventHandler(msg);
}

// Builds the skills from two sources: the globals give table ids and slots, and the pet's NPC
// record gives the rules for using them. The rules are matched to a skill by table id.
void CQelPetSkillContainer::CreateEventHandler(RWS::CMsg& msg)
{
    const auto* create = static_cast<const SQelEventSobPetCreate*>(msg.pData);
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    if (!create || !global)
        return;
    // Stays null when the message has no pet data. The skills are then still created, but their
    // use rules are left as they were.
    const sNPC_TBLDAT* npc = nullptr;
    if (create->uPetData)
        npc = SLFindTableRecord<sNPC_TBLDAT>(CTableContainer::TABLE_NPC,
                                             PetDataNpcTblidx(create->uPetData, create->bOwnerAvatar != 0));
    // At most seven entries are read: with a count of 9 in the globals, the last two are ignored.
    const int count = std::min<int>(global->GetPetSkillCount(), kSkillSlots);
    for (int index = 0; index < count; ++index) {
        const std::uint8_t* entry = global->GetPetSkillInfo(static_cast<std::size_t>(index));
        std::uint32_t tblidx;
        // An entry starts with the table id in bytes 0 to 3, followed by the slot in byte 4. The
        // id is copied because a byte pointer need not be aligned for a 32-bit read.
        std::memcpy(&tblidx, entry, sizeof tblidx);
        const std::uint8_t slot = entry[4];
        // Tested before the object is created. Otherwise a skill would exist that no slot names,
        // and Destroy could not delete it.
        if (slot >= kSkillSlots) {
            RWS_ASSERT(false, "CQelPetSkillContainer::SetSkillSerial => slot id is invalid");
            continue;
        }
        // Takes the serial from the pet object when the message has one, else the serial in the
        // message.
        const std::uint32_t owner = create->pSobObj ? create->pSobObj->GetSerialID() : create->hSerialId;
        CQelSob* skill = CQelSLEventGenerator::SobSkillCreate(owner, psc_detail::kSkillClass, 0xFFFFFFFF, tblidx, slot,
                                                              255, 0, 0, 0);
        if (skill)
            SetSkillSerial(slot, skill->GetSerialID());
        if (!npc)
            continue;
        // When several uses name the skill, the last one holds.
        for (int use = 0; use < kSkillSlots; ++use) {
            // The use number and the slot are separate: if use 1 names the skill that sits in slot
            // 5, the values of use 1 are stored at index 5.
            if (npc->use_Skill_Tblidx[use] != tblidx)
                continue;
            SetSkillUseBasis(slot, npc->byUse_Skill_Basis[use]);
            SetSkillUseLp(slot, npc->wUse_Skill_LP[use]);
            SetSkillUseTime(slot, npc->wUse_Skill_Time[use]);
        }
    }
}

// Finds the skill by the table id in the message and sets its icon to cooling. A null message, a
// skill the pet does not have or a skill without an icon changes nothing.
void CQelPetSkillContainer::SkillActionEventHandler(RWS::CMsg& msg)
{
    const auto* action = static_cast<const SQelEventSobSkillAction*>(msg.pData);
    CQelSob* skill = action ? GetSkillFromTableId(action->uiSkillTblidx) : nullptr;
    if (CQelSobIcon* icon = skill ? skill->GetIcon() : nullptr)
        icon->SetSkillIconState(ICON_STATE_COOLING, 255, 1, 0.0f);
}
