// CQelDNController: the day/night controller. The scene manager makes sure it
// exists, advances it each frame and drops its pending nodes at the end; the
// blending itself belongs to the environment layer.
#pragma once

class CQelDNController
{
public:
    static CQelDNController* GetInstance() { return m_pInstance; }
    static void CreateInstance();
    static void DeleteInstance();

    virtual ~CQelDNController() = default;
    virtual void Update(float fElapsed);

    float GetElapsedTime() const { return m_fElapsedTime; }

private:
    static CQelDNController* m_pInstance;
    float m_fElapsedTime = 0.0f;
};
