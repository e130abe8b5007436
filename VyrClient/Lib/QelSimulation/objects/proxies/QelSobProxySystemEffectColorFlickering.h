// A colour that swings between itself and white, each way over a half
// period, until it is removed.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxySystemEffectColor.h"

class CQelSobProxySystemEffectColorFlickering : public CQelSobProxySystemEffectColor
{
public:
    CQelSobProxySystemEffectColorFlickering() : CQelSobProxySystemEffectColor(SYSTEM_EFFECT_COLOR_FLICKERING) {}

    void Update(float elapsed) override;
    void Exit() override;
    int IsCalcWeightValue() override { return 1; }

    // The channels are unsigned: a bright colour stays bright.
    void SetData(unsigned char r, unsigned char g, unsigned char b, float halfPeriod);

private:
    int m_iPhase = 0; // 0 towards white, 1 back to the colour
    float m_fTime = 0.0f;
    float m_fHalfPeriod = 1.0f;
};
