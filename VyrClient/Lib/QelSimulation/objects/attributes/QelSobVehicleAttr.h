// The values of a vehicle.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

class CQelSobVehicleAttr : public CQelSobAttr
{
    QEL_DECLARE_FREELIST(CQelSobVehicleAttr)
public:
    std::uint32_t m_uiTblidx = 0xFFFFFFFF;
};
