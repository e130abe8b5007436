// The holder of the state machines that every actor's layer shares. One
// instance at a time; so far it is made and ended with the layer and holds
// no machine yet.
#pragma once

class CQelFSMLookAtManager
{
public:
    CQelFSMLookAtManager() { m_pInstance = this; }
    ~CQelFSMLookAtManager()
    {
        if (m_pInstance == this)
            m_pInstance = nullptr;
    }
    CQelFSMLookAtManager(const CQelFSMLookAtManager&) = delete;
    CQelFSMLookAtManager& operator=(const CQelFSMLookAtManager&) = delete;

    static CQelFSMLookAtManager* GetInstance() { return m_pInstance; }

    bool Create() { return true; }
    void Destroy() {}

private:
    static inline CQelFSMLookAtManager* m_pInstance = nullptr;
};
