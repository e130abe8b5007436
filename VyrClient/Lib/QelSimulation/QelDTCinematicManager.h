// The cinematic player as the rest of the client sees it so far: one
// process-wide instance whose running flag is set while a cinematic plays.
#pragma once

class CQelDTCinematicManager
{
public:
    static CQelDTCinematicManager* GetInstance() { return m_pInstance; }
    static void CreateInstance();
    static void DeleteInstance();

    int IsRunning() const { return m_bRunning; }
    void SetRunning(int running) { m_bRunning = running; }

private:
    static inline CQelDTCinematicManager* m_pInstance = nullptr;
    int m_bRunning = 0;
};
