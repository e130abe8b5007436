// The values of an item or money lying in the world.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

class CQelSobWorldItemAttr : public CQelSobAttr
{
    QEL_DECLARE_FREELIST(CQelSobWorldItemAttr)
public:
    std::uint64_t m_qwValue = ~std::uint64_t{0};
};
