// The cinematic player as the rest of the client sees it so far: one
// instance at a time whose running flag is set while a cinematic plays.
#pragma once

class CQelDTCinematicManager
{
public:
    CQelDTCinematicManager() { m_pInstance = this; }
    ~CQelDTCinematicManager()
    {
        if (m_pInstance == this)
            m_pInstance = nullptr;
    }
    CQelDTCinematicManager(const CQelDTCinematicManager&) = delete;
    CQelDTCinematicManager& operator=(const CQelDTCinematicManager&) = delete;

    static CQelDTCinematicManager* GetInstance() { return m_pInstance; }

    bool Create() { return true; }
    void Destroy() { m_bRunning = 0; }

    int IsRunning() const { return m_bRunning; }
    // Ends the scene that plays.
    void Clear() { m_bRunning = 0; }
    void SetRunning(int running) { m_bRunning = running; }

private:
    static inline CQelDTCinematicManager* m_pInstance = nullptr;
    int m_bRunning = 0;
};
