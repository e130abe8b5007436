// One lasting effect a proxy lays over its presentation: an alpha blend
// (type 0), a colour, multiplying or adding (1), a colour flicker (2) or a
// scale (4). The proxy updates each one every frame and deletes it once it
// finishes.
#pragma once

enum : unsigned int {
    SYSTEM_EFFECT_ALPHA_BLEND = 0,
    SYSTEM_EFFECT_COLOR = 1,
    SYSTEM_EFFECT_COLOR_FLICKERING = 2,
    SYSTEM_EFFECT_SCALE = 4,
};

class CQelSobProxySystemEffect
{
public:
    virtual ~CQelSobProxySystemEffect() = default;
    CQelSobProxySystemEffect(const CQelSobProxySystemEffect&) = delete;
    CQelSobProxySystemEffect& operator=(const CQelSobProxySystemEffect&) = delete;

    virtual void Enter() {}
    virtual void Exit() {}
    virtual void Update(float) {}
    virtual int IsFinish() { return 0; }
    // Whether the last update changed what the proxy shows.
    virtual int IsCalcWeightValue() { return 0; }
    unsigned int GetType() const { return m_uiType; }

protected:
    explicit CQelSobProxySystemEffect(unsigned int type) : m_uiType(type) {}

private:
    unsigned int m_uiType;
};
