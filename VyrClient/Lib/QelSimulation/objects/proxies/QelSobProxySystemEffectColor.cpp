/*
 * Keeps a colour as channel weights from 0 to 1 and counts the updates since it was set, whatever
 * their elapsed time.
 */
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxySystemEffectColor.h"

void CQelSobProxySystemEffectColor::Update(float)
{
    // Stops at 255, as a wrap to 0 would make IsCalcWeightValue report changes again.
    if (m_byUpdateCount < 255)
        ++m_byUpdateCount;
}

void CQelSobProxySystemEffectColor::SetData(unsigned char r, unsigned char g, unsigned char b, int additive)
{
    m_byRed = r;
    m_byGreen = g;
    m_byBlue = b;
    m_bAdditive = additive;
    m_fWeight[0] = r / 255.0f;
    m_fWeight[1] = g / 255.0f;
    m_fWeight[2] = b / 255.0f;
    m_byUpdateCount = 0;
}

void CQelSobProxySystemEffectColor::GetWeightValue(float& r, float& g, float& b) const
{
    r = m_fWeight[0];
    g = m_fWeight[1];
    b = m_fWeight[2];
}
