// One lasting effect a proxy lays over its presentation: so far a colour,
// multiplying or adding.
#pragma once

class CQelSobProxySystemEffect
{
public:
    CQelSobProxySystemEffect(unsigned char r, unsigned char g, unsigned char b, int additive)
        : m_byRed(r), m_byGreen(g), m_byBlue(b), m_bAdditive(additive)
    {
    }
    virtual ~CQelSobProxySystemEffect() = default;

    unsigned char GetRed() const { return m_byRed; }
    unsigned char GetGreen() const { return m_byGreen; }
    unsigned char GetBlue() const { return m_byBlue; }
    int IsAdditive() const { return m_bAdditive; }

private:
    unsigned char m_byRed;
    unsigned char m_byGreen;
    unsigned char m_byBlue;
    int m_bAdditive;
};
