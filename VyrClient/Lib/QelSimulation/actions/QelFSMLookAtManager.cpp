// The shared machines' making and ending.
#include "VyrClient/Lib/QelSimulation/actions/QelFSMLookAtManager.h"

#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharAct.h"
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelFSMVehicleAct.h"

CQelFSMLookAtManager::CQelFSMLookAtManager()
{
    // The instance made last is the one GetInstance returns.
    m_pInstance = this;
}

CQelFSMLookAtManager::~CQelFSMLookAtManager()
{
    Destroy();
    // Cleared only if it still points here, so ending an older holder leaves a newer one in place.
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

bool CQelFSMLookAtManager::Create()
{
    m_pCharAct = std::make_unique<CQelFSMCharAct>();
    m_pCharAct->Create();
    m_pVehicleAct = std::make_unique<CQelFSMVehicleAct>();
    m_pVehicleAct->Create();
    return true;
}

void CQelFSMLookAtManager::Destroy()
{
    // The null checks let the destructor call Destroy a second time without effect.
    if (m_pCharAct)
        m_pCharAct->Destroy();
    m_pCharAct.reset();
    if (m_pVehicleAct)
        m_pVehicleAct->Destroy();
    m_pVehicleAct.reset();
}
