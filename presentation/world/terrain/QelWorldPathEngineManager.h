// CQelWorldPathEngineManager: the world's path-finding holder; it keeps the
// tile size and count of the world and offers nothing else yet.
#pragma once

class CQelWorldPathEngineManager
{
public:
    virtual ~CQelWorldPathEngineManager() = default;

    static CQelWorldPathEngineManager* CreateInstance();
    static void DestroyInstance();
    static CQelWorldPathEngineManager* GetInstance() { return s_pInstance; }

    int m_iTileSize = 0;
    int m_iTileNum = 0;
    int* m_pTiles = nullptr;

private:
    CQelWorldPathEngineManager();
    static CQelWorldPathEngineManager* s_pInstance;
};
