// CQelSobIcon: whether its cooling runs on. Written here, above the avatar
// whose state decides it, so that the objects below the avatar hold icons.
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"

#include <cmath>

// Cooling is frozen, not lost, while the avatar's state holds cool times.
bool CQelSobIcon::AdvanceCooling(float elapsed)
{
    if (m_byIconState != ICON_STATE_COOLING || !Logic_IsCoolTimeUpdate(Avatar()))
        return false;
    m_fCoolingTime = std::fma(elapsed, m_fCoolingUpdateFactor, m_fCoolingTime);
    return m_fCoolingTime >= m_fMaxCoolingTime;
}
