// The values of a combo (QZB) skill.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

// Holds a combo skill's table id and set record, which start as 0xFFFFFFFF and null, so test the
// pointer before use.
struct sQZB_SET_TBLDAT;

class CQelSobQZBSkillAttr : public CQelSobAttr
{
    QEL_DECLARE_FREELIST(CQelSobQZBSkillAttr)
public:
    std::uint32_t m_uiTblidx = 0xFFFFFFFF;
    sQZB_SET_TBLDAT* m_pQZBSetTbl = nullptr;
};
