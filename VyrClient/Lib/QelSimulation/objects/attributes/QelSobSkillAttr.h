// The values of a learned skill: its table id, a private copy of its record
// and its experience.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "shared/tables/SkillTable.h"

#include <cstdint>

class CQelSobSkillAttr : public CQelSobAttr
{
    QEL_DECLARE_FREELIST(CQelSobSkillAttr)
public:
    const sSKILL_TBLDAT* GetSkillTbl() const { return &m_sSkillTbl; }
    // The last skill of its upgrade chain.
    bool IsMasterSkill() const { return m_sSkillTbl.dwNext_Skill_Tblidx == 0xFFFFFFFF; }

    std::uint32_t m_uiTblidx = 0xFFFFFFFF;
    sSKILL_TBLDAT m_sSkillTbl{};
    std::uint16_t m_wExp = 0;
    std::uint8_t m_byRpBonusType = 255; // none
};
