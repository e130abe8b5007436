// The presence service singleton.
#include "VyrClient/Client/Main/shell/CDiscord.h"

// Creates the instance on the first call and keeps it on later ones, until DestroyInstance clears
// the pointer.
CDiscord* CDiscord::m_pInstance = nullptr;

bool CDiscord::CreateInstance()
{
    if (!m_pInstance)
        m_pInstance = new CDiscord;
    return true;
}

void CDiscord::DestroyInstance()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}
