// CQelSpecularManager: lives between Create and Destroy.
#include "presentation/QelSpecularManager.h"

// Adds up elapsed time only between Create, which restarts it at zero, and Destroy, which leaves
// the total readable.
int CQelSpecularManager::Create()
{
    m_bCreated = 1;
    m_fTime = 0.0f;
    return 1;
}

void CQelSpecularManager::Update(float fElapsed)
{
    if (m_bCreated)
        m_fTime += fElapsed;
}

void CQelSpecularManager::Destroy()
{
    m_bCreated = 0;
}
