/*
 * Adds up frame time and, once it exceeds the interval, calls the callback with the interval
 * itself and restarts from zero, dropping any excess.
 */
#include "VyrClient/Client/Main/ui/hud/notify/CNotifyTimer.h"

#include "core/RwsDebugStream.h"

void CNotifyTimer::LinkIntervalTimer(std::function<void(float)> callback, float fInterval)
{
    RWS_ASSERT(!m_pCallTimer, "Failed PRE-condition: m_pCallTimer == 0");
    m_pCallTimer = std::move(callback);
    m_fInterval = fInterval;
}

void CNotifyTimer::Update(float fElapsed)
{
    m_fElapsed += fElapsed;
    if (m_fElapsed <= m_fInterval)
        return;
    m_fElapsed = 0.0f;
    if (m_pCallTimer)
        m_pCallTimer(m_fInterval);
}
