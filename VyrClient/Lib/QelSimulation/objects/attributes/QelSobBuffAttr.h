// The values of a buff: a private copy of its skill record.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "shared/tables/SkillTable.h"

#include <cstdint>

class CQelSobBuffAttr : public CQelSobAttr
{
    QEL_DECLARE_FREELIST(CQelSobBuffAttr)
public:
    const sSKILL_TBLDAT* GetSkillTbl() const { return &m_sSkillTbl; }

    sSKILL_TBLDAT m_sSkillTbl{};
    std::uint8_t m_byValue = 1;
};
