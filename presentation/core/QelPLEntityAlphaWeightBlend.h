// A weight that holds, or moves from a start to an end value over a blend
// time, and finishes after a life time unless it loops.
#pragma once

class CQelPLEntityAlphaWeightBlend
{
public:
    virtual ~CQelPLEntityAlphaWeightBlend() = default;
    virtual void Update(float fElapsed);

    void SetWeight(float fWeightValue, float fLifeTime, int bLoop);
    void SetWeight(float fStartWeight, float fEndWeight, float fBlendTime, float fLifeTime, int bLoop);
    int IsCalcWeightValue() const { return m_bCalcWeightValue; }
    int IsFinish() const { return m_bFinish; }
    float GetWeightValue() const { return m_fWeightValue; }

    unsigned char m_byState = 1;
    float m_fWeightValue = 1.0f;
    float m_fElapsedTime = 0.0f;
    float m_fStartWeight = 1.0f;
    float m_fEndWeight = 1.0f;
    float m_fBlendTime = 1.0f;
    float m_fLifeTime = 0.0f;
    int m_bLoop = 0;
    int m_bCalcWeightValue = 1;
    int m_bFinish = 0;

protected:
    void Advance(float fElapsed);
};
