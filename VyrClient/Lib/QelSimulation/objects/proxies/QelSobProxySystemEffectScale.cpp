/*
 * Moves a scale linearly from start to target, lands exactly on the target and then stays there.
 */
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxySystemEffectScale.h"

#include <algorithm>

void CQelSobProxySystemEffectScale::SetData(float startScale, float targetScale, float duration)
{
    m_fStart = m_fWeight = startScale;
    m_fTarget = targetScale;
    m_fDuration = duration;
    m_fElapsed = 0.0f;
    m_bFinish = 0;
}

void CQelSobProxySystemEffectScale::Update(float elapsed)
{
    m_bChanged = 0;
    if (m_bFinish)
        return;
    m_fElapsed = std::min(m_fElapsed + elapsed, m_fDuration);
    m_bChanged = 1;
    // Also catches a zero duration before the division below.
    if (m_fElapsed >= m_fDuration) {
        m_fWeight = m_fTarget;
        m_bFinish = 1;
        return;
    }
    const float t = m_fElapsed / m_fDuration;
    // From 1 to 2, a quarter through: 0.75 + 0.5 = 1.25.
    m_fWeight = m_fStart * (1.0f - t) + m_fTarget * t;
}
