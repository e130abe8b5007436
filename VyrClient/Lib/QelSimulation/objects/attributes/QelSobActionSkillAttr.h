// The values of an action (emote or command) skill.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

struct sACTION_TBLDAT;

class CQelSobActionSkillAttr : public CQelSobAttr
{
    QEL_DECLARE_FREELIST(CQelSobActionSkillAttr)
public:
    std::uint32_t m_uiTblidx = 0xFFFFFFFF;
    sACTION_TBLDAT* m_pActionTbl = nullptr;
};
