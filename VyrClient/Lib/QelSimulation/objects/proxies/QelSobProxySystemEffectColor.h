// A colour over a proxy's main entity: its channels as weights, multiplied
// into the entity's colour or added to it. The proxy recomputes the colour
// on the three updates after the colour was set, then leaves it alone.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxySystemEffect.h"

class CQelSobProxySystemEffectColor : public CQelSobProxySystemEffect
{
public:
    CQelSobProxySystemEffectColor() : CQelSobProxySystemEffect(SYSTEM_EFFECT_COLOR) {}

    void Update(float) override;
    int IsCalcWeightValue() override { return m_byUpdateCount < 3; }

    void SetData(unsigned char r, unsigned char g, unsigned char b, int additive);
    void GetWeightValue(float& r, float& g, float& b) const;
    int IsAdditive() const { return m_bAdditive; }

protected:
    explicit CQelSobProxySystemEffectColor(unsigned int type) : CQelSobProxySystemEffect(type) {}

    unsigned char m_byRed = 255, m_byGreen = 255, m_byBlue = 255;
    float m_fWeight[3] = {1.0f, 1.0f, 1.0f};
    unsigned char m_byUpdateCount = 0;
    int m_bAdditive = 0;
};
