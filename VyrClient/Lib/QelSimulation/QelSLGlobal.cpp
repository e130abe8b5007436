// Simulation-wide state.
#include "VyrClient/Lib/QelSimulation/QelSLGlobal.h"

#include "VyrClient/Lib/QelSimulation/QelSobManager.h"

// One instance, built on first use, keeps the avatar's serial and looks its object up at each
// request.
CQelSLGlobal* CQelSLGlobal::GetInstance()
{
    static CQelSLGlobal instance;
    return &instance;
}

CQelSob* CQelSLGlobal::GetSobAvatar() { return CQelSobManager::GetInstance()->GetSobObject(m_hAvatarSerial); }
