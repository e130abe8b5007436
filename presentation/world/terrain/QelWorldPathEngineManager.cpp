// CQelWorldPathEngineManager: one per world, made by the field manager.
#include "presentation/world/terrain/QelWorldPathEngineManager.h"

#include "presentation/core/QelWorldParam.h"

// Makes the single path-finding holder on the first creation call and hands back the same one
// after that. The tile size and count are copied in the constructor, so later parameter changes
// don't reach an existing instance.
CQelWorldPathEngineManager* CQelWorldPathEngineManager::s_pInstance = nullptr;

CQelWorldPathEngineManager::CQelWorldPathEngineManager()
    : m_iTileSize(g_sQelWorldParam.WorldSectorTileSize), m_iTileNum(g_sQelWorldParam.WorldSectorTileNum)
{}

CQelWorldPathEngineManager* CQelWorldPathEngineManager::CreateInstance()
{
    if (s_pInstance == nullptr)
        s_pInstance = new CQelWorldPathEngineManager;
    return s_pInstance;
}

void CQelWorldPathEngineManager::DestroyInstance()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}
