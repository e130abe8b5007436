// The single door through which the client reaches the active scene manager.
#pragma once

class CQelPLSceneManager;

class CQelPLSceneManagerFactory
{
public:
    static void ActiveSceneManager(CQelPLSceneManager* pSceneManager);
    static CQelPLSceneManager* GetInstance() { return m_pSceneManager; }

private:
    static CQelPLSceneManager* m_pSceneManager;
};
