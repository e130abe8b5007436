// CQelSkillContainer: the slots and their objects.
#include "VyrClient/Lib/QelSimulation/objects/QelSkillContainer.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSkillAttr.h"
#include "core/RwsDebugStream.h"

namespace {
constexpr std::uint32_t kEmptySlot = 0xFFFFFFFF;
}

CQelSkillContainer::CQelSkillContainer()
{
    m_ahSkill.fill(kEmptySlot);
}

void CQelSkillContainer::Destroy()
{
    for (std::uint32_t& serial : m_ahSkill) {
        if (serial != kEmptySlot)
            CQelSLEventGenerator::SobDelete(serial);
        serial = kEmptySlot;
    }
}

void CQelSkillContainer::SetSkillSerial(int slot, std::uint32_t serial)
{
    if (slot < 0 || slot >= kSkillSlots) {
        RWS_ASSERT(false, "CQelSkillContainer::SetSkillSerial => slot id is invalid");
        return;
    }
    m_ahSkill[slot] = serial;
}

CQelSob* CQelSkillContainer::GetSkill(int slot) const
{
    if (slot < 0 || slot >= kSkillSlots || m_ahSkill[slot] == kEmptySlot)
        return nullptr;
    CQelSobManager* manager = CQelSobManager::GetInstance();
    return manager ? manager->GetSobObject(m_ahSkill[slot]) : nullptr;
}

sSKILL_TBLDAT* CQelSkillContainer::GetSkillFromTable(int slot) const
{
    CQelSob* skill = GetSkill(slot);
    auto* attr = skill ? dynamic_cast<CQelSobSkillAttr*>(skill->GetSobAttr()) : nullptr;
    return attr ? &attr->m_sSkillTbl : nullptr;
}

int CQelSkillContainer::GetSkillSlotIdx(std::uint32_t serial) const
{
    for (int slot = 0; slot < kSkillSlots; ++slot)
        if (m_ahSkill[slot] == serial && serial != kEmptySlot)
            return slot;
    return -1;
}
