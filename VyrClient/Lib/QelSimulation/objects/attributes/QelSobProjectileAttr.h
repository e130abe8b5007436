// The attribute of a projectile: it carries no values of its own.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

class CQelSobProjectileAttr : public CQelSobAttr
{
    QEL_DECLARE_FREELIST(CQelSobProjectileAttr)
public:
    int Create() override
    {
        m_uiClassId = 9;
        return 1;
    }
};
