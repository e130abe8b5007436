/*
 * Turns the camera by sending one event, but only once its target exists. The check sits in Update
 * rather than Enter, so a missing monster or NPC is looked for again on each pass. The step
 * finishes right after sending, and the sync group then drops it, so the event is not repeated.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLPlayCamera.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Tutorial.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobGroup.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"

namespace vyrtlplaycamera_detail {

constexpr int kMonsterClass = 4;

bool MonsterOfTable(std::uint32_t tblidx)
{
    CQelSobManager* sobs = CQelSobManager::GetInstance();
    // No manager or no group reads as not found, so the step waits instead of failing.
    CQelSobGroup* monsters = sobs ? sobs->GetSobGroup(kMonsterClass) : nullptr;
    if (!monsters)
        return false;
    for (auto it = monsters->Begin(); it != monsters->End(); ++it) {
        // Entries with a null object, or with attributes of another type, are passed over.
        const auto* attr = it->second ? dynamic_cast<CQelSobMonsterAttr*>(it->second->GetSobAttr()) : nullptr;
        if (attr && attr->GetMobTblIdx() == tblidx)
            return true;
    }
    return false;
}

bool NpcOfTable(std::uint32_t tblidx)
{
    const CQelSobManager* sobs = CQelSobManager::GetInstance();
    // The table index is first turned into a serial, and only a serial that still finds an object
    // counts.
    return sobs && CQelSobManager::Find(sobs->GetNpcTriggerSerialFromId(tblidx)) != nullptr;
}

} // namespace vyrtlplaycamera_detail

CVyrTLPlayCamera::CVyrTLPlayCamera(std::uint32_t kind, std::uint32_t tblidx, RwV3d position)
    : m_uiKind(kind), m_uiTblIdx(tblidx), m_vPos(position)
{}

// Another kind never finishes.
void CVyrTLPlayCamera::Update(float)
{
    using namespace vyrtlplaycamera_detail;
    if (m_uiKind == kPlace) {
        CQelSLEventGenerator::TLPlayCamera_POS(kPlace, m_vPos);
        m_bFinish = true;
    } else if ((m_uiKind == kNpc && NpcOfTable(m_uiTblIdx)) || (m_uiKind == kMonster && MonsterOfTable(m_uiTblIdx))) {
        CQelSLEventGenerator::TLPlayCamera_TBLIDX(m_uiKind, m_uiTblIdx);
        m_bFinish = true;
    }
}
