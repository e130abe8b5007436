// One lasting effect a proxy lays over its presentation: a colour,
// multiplying or adding (type 1), or an alpha blend (type 0, derived). The
// proxy updates each one every frame and deletes it once it finishes.
#pragma once

enum : unsigned int {
    SYSTEM_EFFECT_ALPHA_BLEND = 0,
    SYSTEM_EFFECT_COLOR = 1,
};

class CQelSobProxySystemEffect
{
public:
    CQelSobProxySystemEffect(unsigned char r, unsigned char g, unsigned char b, int additive)
        : m_uiType(SYSTEM_EFFECT_COLOR), m_byRed(r), m_byGreen(g), m_byBlue(b), m_bAdditive(additive)
    {}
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

    unsigned char GetRed() const { return m_byRed; }
    unsigned char GetGreen() const { return m_byGreen; }
    unsigned char GetBlue() const { return m_byBlue; }
    int IsAdditive() const { return m_bAdditive; }

protected:
    explicit CQelSobProxySystemEffect(unsigned int type) : m_uiType(type) {}

private:
    unsigned int m_uiType;
    unsigned char m_byRed = 255;
    unsigned char m_byGreen = 255;
    unsigned char m_byBlue = 255;
    int m_bAdditive = 0;
};
