/*
 * Recomputes the inherited weights from the stored colour bytes on each update, flipping the phase
 * whenever a half period has run out.
 */
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxySystemEffectColorFlickering.h"

#include <algorithm>

void CQelSobProxySystemEffectColorFlickering::SetData(unsigned char r, unsigned char g, unsigned char b,
                                                      float halfPeriod)
{
    CQelSobProxySystemEffectColor::SetData(r, g, b, 0);
    // Update divides by this, so zero or less becomes 1.
    m_fHalfPeriod = halfPeriod > 0.0f ? halfPeriod : 1.0f;
    m_iPhase = 0;
    m_fTime = 0.0f;
}

void CQelSobProxySystemEffectColorFlickering::Update(float elapsed)
{
    m_fTime += elapsed;
    const unsigned char colour[3] = {m_byRed, m_byGreen, m_byBlue};
    const float part = m_fTime / m_fHalfPeriod;
    for (int i = 0; i < 3; ++i) {
        const float c = colour[i];
        // Red 55 halfway through: 55 + 200 * 0.5 = 155, a weight of about 0.61.
        if (m_iPhase == 0)
            m_fWeight[i] = part >= 1.0f ? 1.0f : std::min(255, static_cast<int>(c + (255.0f - c) * part)) / 255.0f;
        else
            m_fWeight[i] =
                part >= 1.0f ? c / 255.0f : std::max(0, static_cast<int>(255.0f - (255.0f - c) * part)) / 255.0f;
    }
    if (part >= 1.0f) {
        m_iPhase = 1 - m_iPhase;
        // Time beyond the half period is dropped, so a long frame turns the swing only once.
        m_fTime = 0.0f;
    }
}

void CQelSobProxySystemEffectColorFlickering::Exit()
{
    m_fWeight[0] = m_fWeight[1] = m_fWeight[2] = 255.0f;
}
