// The values of a dynamic object.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobLifeAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

class CQelSobDynamicObjectAttr : public CQelSobLifeAttr
{
    QEL_DECLARE_FREELIST(CQelSobDynamicObjectAttr)
public:
    std::uint32_t m_uiTblidx = 0xFFFFFFFF;
};
