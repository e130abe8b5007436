// The values of an item in a bag, the equipment or a warehouse.
#pragma once
#include "VyrClient/Lib/QelSimulation/QelSobAttr.h"
#include "VyrClient/Lib/QelSimulation/QelSobPool.h"
#include "VyrClient/Lib/QelSimulation/QelSLEventDef.h"

#include <cstdint>
#include <cstring>

class CQelSobItemAttr : public CQelSobAttr
{
    QEL_DECLARE_FREELIST(CQelSobItemAttr)
public:
    // A new item's option set: every byte set, no option.
    static sITEM_OPTION_SET AllBitsOptionSet()
    {
        sITEM_OPTION_SET set;
        std::memset(&set, 0xFF, sizeof set);
        return set;
    }

    std::uint32_t m_uiTblidx = 0xFFFFFFFF;
    std::uint8_t m_byStackCount = 1;
    std::uint8_t m_byDurability = 1;
    std::uint8_t m_byMaxDurability = 1;
    sITEM_OPTION_SET m_sOptionSet = AllBitsOptionSet();
};
