// The values of a quest item.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

class CQelSobQuestItemAttr : public CQelSobAttr
{
    QEL_DECLARE_FREELIST(CQelSobQuestItemAttr)
public:
    std::uint32_t m_uiTblidx = 0xFFFFFFFF;
    std::uint8_t m_byCount = 0;
};
