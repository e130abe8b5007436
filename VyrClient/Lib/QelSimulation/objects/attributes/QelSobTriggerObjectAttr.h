// The values of a trigger object: its object table id and record.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobLifeAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

class CQelSobTriggerObjectAttr : public CQelSobLifeAttr
{
    QEL_DECLARE_FREELIST(CQelSobTriggerObjectAttr)
public:
    std::uint32_t m_uiTblidx = 0xFFFFFFFF;
    const void* m_pTriggerObjTbl = nullptr;
};
