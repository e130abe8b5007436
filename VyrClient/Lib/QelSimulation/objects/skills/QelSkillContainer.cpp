// CQelSkillContainer: the slots and their objects.
#include "VyrClient/Lib/QelSimulation/objects/skills/QelSkillContainer.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Delete.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobLookup.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobActionSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobQZBSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSkillAttr.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/ActionTable.h"
#include "shared/tables/QZBSetTable.h"

namespace skc_detail {

constexpr std::uint32_t kEmptySlot = 0xFFFFFFFF;

// The range is tested before the array is read, so a getter accepts any int. The size comes from
// the array type, which lets one function serve the 60, 2 and 50 slots.
template <std::size_t N>
CQelSob* SlotObject(const std::array<std::uint32_t, N>& slots, int slot)
{
    if (slot < 0 || slot >= static_cast<int>(N) || slots[slot] == kEmptySlot)
        return nullptr;
    return Sob_Find(slots[slot]);
}

// Each slot is emptied as its object goes, so a repeated call finds nothing left to delete.
template <std::size_t N>
void DeleteAll(std::array<std::uint32_t, N>& slots)
{
    for (std::uint32_t& serial : slots) {
        if (serial != kEmptySlot)
            CQelSLEventGenerator::SobDelete(serial);
        serial = kEmptySlot;
    }
}

// The serial that the slot held is overwritten and its object is not deleted. Storing 0xFFFFFFFF
// empties the slot.
template <std::size_t N>
bool Store(std::array<std::uint32_t, N>& slots, int slot, std::uint32_t serial, const char* refusal)
{
    if (slot < 0 || slot >= static_cast<int>(N)) {
        RWS_ASSERT(false, refusal);
        return false;
    }
    slots[slot] = serial;
    return true;
}

template <std::size_t N>
int SlotOf(const std::array<std::uint32_t, N>& slots, std::uint32_t serial)
{
    // The test of the serial matters: without it, a search for 0xFFFFFFFF would match the first
    // empty slot and return its number instead of -1.
    for (std::size_t slot = 0; slot < N; ++slot)
        if (serial != kEmptySlot && slots[slot] == serial)
            return static_cast<int>(slot);
    return -1;
}

// Returns the empty mark for a null object or an attribute of another type, so callers can pass
// the result of GetSkill unchecked.
std::uint32_t SkillTblidx(const CQelSob* sob)
{
    const auto* attr = sob ? dynamic_cast<const CQelSobSkillAttr*>(sob->GetSobAttr()) : nullptr;
    return attr ? attr->m_uiTblidx : kEmptySlot;
}

} // namespace skc_detail

// Slots must start with the empty mark, because 0 would be taken for a serial and looked up or
// deleted.
CQelSkillContainer::CQelSkillContainer()
{
    m_ahSkill.fill(skc_detail::kEmptySlot);
    m_ahQZBSkill.fill(skc_detail::kEmptySlot);
    m_ahActionSkill.fill(skc_detail::kEmptySlot);
}

// The destructor is defaulted and deletes none of these objects, so the owner has to call this
// before the container goes.
void CQelSkillContainer::Destroy()
{
    skc_detail::DeleteAll(m_ahSkill);
    skc_detail::DeleteAll(m_ahQZBSkill);
    skc_detail::DeleteAll(m_ahActionSkill);
}

void CQelSkillContainer::DestroySkills()
{
    skc_detail::DeleteAll(m_ahSkill);
}

void CQelSkillContainer::SetSkillSerial(int slot, std::uint32_t serial)
{
    skc_detail::Store(m_ahSkill, slot, serial, "CQelSkillContainer::SetSkillSerial => slot id is invalid");
}

void CQelSkillContainer::SetQZBSkillSerial(int slot, std::uint32_t serial)
{
    skc_detail::Store(m_ahQZBSkill, slot, serial, "CQelSkillContainer::SetQZBSkillSerial => slot id is invalid");
}

void CQelSkillContainer::SetActionSkillSerial(int slot, std::uint32_t serial)
{
    skc_detail::Store(m_ahActionSkill, slot, serial, "CQelSkillContainer::SetActionSkillSerial => slot id is invalid");
}

CQelSob* CQelSkillContainer::GetSkill(int slot) const
{
    return skc_detail::SlotObject(m_ahSkill, slot);
}

CQelSob* CQelSkillContainer::GetQZBSkill(int slot) const
{
    return skc_detail::SlotObject(m_ahQZBSkill, slot);
}

CQelSob* CQelSkillContainer::GetActionSkill(int slot) const
{
    return skc_detail::SlotObject(m_ahActionSkill, slot);
}

// The record is part of the attribute, so the pointer is good only while the skill object lives.
sSKILL_TBLDAT* CQelSkillContainer::GetSkillFromTable(int slot) const
{
    CQelSob* skill = GetSkill(slot);
    auto* attr = skill ? dynamic_cast<CQelSobSkillAttr*>(skill->GetSobAttr()) : nullptr;
    return attr ? &attr->m_sSkillTbl : nullptr;
}

CQelSob* CQelSkillContainer::GetSkillFromTableId(std::uint32_t tblidx) const
{
    // The null test keeps an empty slot, whose table id reads as 0xFFFFFFFF, from ending the
    // search.
    for (int slot = 0; slot < kSkillSlots; ++slot)
        if (CQelSob* skill = GetSkill(slot); skill && skc_detail::SkillTblidx(skill) == tblidx)
            return skill;
    return nullptr;
}

CQelSob* CQelSkillContainer::GetQZBSkillFromTableId(std::uint32_t tblidx) const
{
    for (int slot = 0; slot < kQZBSkillSlots; ++slot) {
        CQelSob* qzb = GetQZBSkill(slot);
        const auto* attr = qzb ? dynamic_cast<CQelSobQZBSkillAttr*>(qzb->GetSobAttr()) : nullptr;
        // This attribute refers to its record through a pointer that may be null, unlike the skill
        // attribute, which holds its record and table id itself. Hence the extra test before the
        // id is read.
        if (attr && attr->m_pQZBSetTbl && attr->m_pQZBSetTbl->tblidx == tblidx)
            return qzb;
    }
    return nullptr;
}

CQelSob* CQelSkillContainer::GetActionSkillFromTableId(std::uint32_t tblidx) const
{
    for (int slot = 0; slot < kActionSkillSlots; ++slot) {
        CQelSob* action = GetActionSkill(slot);
        const auto* attr = action ? dynamic_cast<CQelSobActionSkillAttr*>(action->GetSobAttr()) : nullptr;
        // As with combo skills, an action without a table record is passed over.
        if (attr && attr->m_pActionTbl && attr->m_pActionTbl->tblidx == tblidx)
            return action;
    }
    return nullptr;
}

// Compares serials only and looks up no object, so a slot is found even if its object can no
// longer be.
int CQelSkillContainer::GetSkillSlotIdx(std::uint32_t serial) const
{
    return skc_detail::SlotOf(m_ahSkill, serial);
}

int CQelSkillContainer::GetQZBSkillSlotIDx(std::uint32_t serial) const
{
    return skc_detail::SlotOf(m_ahQZBSkill, serial);
}

// Both bounds are included: with 1000 and 1004, a skill of id 1004 counts and one of 1005 does
// not. A low bound above the high one matches nothing.
bool CQelSkillContainer::SkillExists(std::uint32_t low, std::uint32_t high) const
{
    // 0xFFFFFFFF marks a missing id, so a range that has it as either bound is refused before any
    // slot is read.
    if (low == skc_detail::kEmptySlot || high == skc_detail::kEmptySlot)
        return false;
    for (int slot = 0; slot < kSkillSlots; ++slot) {
        const std::uint32_t tblidx = skc_detail::SkillTblidx(GetSkill(slot));
        if (tblidx != skc_detail::kEmptySlot && tblidx >= low && tblidx <= high)
            return true;
    }
    return false;
}
