// Its balloons, flashes and selections come with the cinematic staging.
#include "VyrClient/Client/Main/dialogs/CQelPLCinematicObject.h"

CQelPLCinematicObject* CQelPLCinematicObject::m_pInstance = nullptr;

CQelPLCinematicObject* CQelPLCinematicObject::CreateInstance()
{
    if (!m_pInstance)
        m_pInstance = new CQelPLCinematicObject();
    return m_pInstance;
}

void CQelPLCinematicObject::DeleteInstance()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}
