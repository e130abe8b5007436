// Tilts a character to the slope of the ground under its front and back.
#pragma once

class CQelPLCharacter;
class CQelSob;

class CQelSobCharPitchAngleProxy
{
public:
    // The owner moved or turned: the pitch is worked out at the next update.
    void SetDirty(CQelSob* owner, CQelPLCharacter* character)
    {
        m_pSobObj = owner;
        m_pCharacter = character;
        m_bDirty = 1;
    }
    int IsDirty() const { return m_bDirty; }
    float GetPitchAngle() const { return m_fPitchAngle; }
    void CalcAngle();

private:
    float m_fPitchAngle = 0.0f;
    int m_bDirty = 0;
    CQelSob* m_pSobObj = nullptr;
    CQelPLCharacter* m_pCharacter = nullptr;
};
