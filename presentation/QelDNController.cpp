// The day/night controller singleton.
#include "presentation/QelDNController.h"

CQelDNController* CQelDNController::m_pInstance = nullptr;

void CQelDNController::CreateInstance()
{
    if (m_pInstance == nullptr)
        m_pInstance = new CQelDNController;
}

void CQelDNController::DeleteInstance()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

void CQelDNController::Update(float fElapsed)
{
    m_fElapsedTime += fElapsed;
}
