// The single door through which the client reaches the active scene manager.
#pragma once

class CQelPLSceneManager;

class CQelPLSceneManagerFactory
{
public:
    static void ActiveSceneManager(CQelPLSceneManager* pSceneManager);
    static CQelPLSceneManager* GetInstance() { return m_pSceneManager; }
    // A scene manager on its way out stops being the active one, if it is; no report, for it is no mistake.
    static void Forget(const CQelPLSceneManager* pSceneManager)
    {
        if (m_pSceneManager == pSceneManager)
            m_pSceneManager = nullptr;
    }

private:
    static CQelPLSceneManager* m_pSceneManager;
};
