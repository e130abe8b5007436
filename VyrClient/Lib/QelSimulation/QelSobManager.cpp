// The simulation objects by serial.
#include "VyrClient/Lib/QelSimulation/QelSobManager.h"

#include "VyrClient/Lib/QelSimulation/QelSob.h"

// Owns the simulation objects in one shared map; the raw pointers handed out stay valid until
// their entry is deleted, replaced or cleared.
CQelSobManager* CQelSobManager::GetInstance()
{
    static CQelSobManager instance;
    return &instance;
}

CQelSob* CQelSobManager::GetSobObject(unsigned int serial)
{
    auto it = m_mapObject.find(serial);
    return it == m_mapObject.end() ? nullptr : it->second.get();
}

CQelSob* CQelSobManager::AddSobObject(std::unique_ptr<CQelSob> sob)
{
    // An object refused here is destroyed on return, because the pointer was passed by value.
    if (!sob || sob->GetSerialID() == 0xFFFFFFFF)
        return nullptr;
    CQelSob* raw = sob.get();
    m_mapObject[raw->GetSerialID()] = std::move(sob);
    return raw;
}

void CQelSobManager::DeleteSobObject(unsigned int serial) { m_mapObject.erase(serial); }

void CQelSobManager::DeleteAllSobObject() { m_mapObject.clear(); }
