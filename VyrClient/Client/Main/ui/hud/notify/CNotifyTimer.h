// A repeating tick: after each interval of frame time it calls its one
// callback with the interval.
#pragma once
#include <functional>

class CNotifyTimer
{
public:
    // One callback per timer: a second link replaces it with an assertion.
    void LinkIntervalTimer(std::function<void(float)> callback, float fInterval);
    void Update(float fElapsed);

private:
    float m_fElapsed = 0.0f;
    float m_fInterval = 0.0f;
    std::function<void(float)> m_pCallTimer;
};
