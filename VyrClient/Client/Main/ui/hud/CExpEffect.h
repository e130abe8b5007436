// One gain of experience floating up from the bar: it waits its turn, tells
// the gain once, then rises, grows and fades in one second.
#pragma once
#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/CNumberGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"

class CExpEffect
{
public:
    bool Create();
    void StartProc(int x, int y, unsigned int uiGain, float fDelay, unsigned int uiBaseGain, unsigned int uiBonus);
    // False once the effect has ended.
    bool Update(float fElapsed);
    void Render();
    // The bar moved: the effect follows it without starting again.
    void Anchor(int x, int bottom);

    float GetTimer() const { return m_fTimer; }
    bool IsNoticePending() const { return m_bPendingNotice; }
    CSurfaceGui& GetLabel() { return m_surLabel; }
    CNumberGui& GetNumber() { return m_Number; }
    int GetLabelX() const { return m_iLabelX; }
    int GetStartY() const { return m_iStartY; }

private:
    void SetNumberAlpha(unsigned char alpha);

    int m_iStartY = 0;
    int m_iEndY = 0;
    int m_iLabelX = 0;
    int m_iNumberX = 0;
    bool m_bPendingNotice = false;
    bool m_bActive = false;
    CSurfaceGui m_surLabel;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iFinalWidth = 0;
    int m_iFinalHeight = 0;
    CNumberGui m_Number;
    float m_fTimer = 0.0f;
    unsigned int m_uiBaseGain = 0;
    unsigned int m_uiBonus = 0;
    unsigned int m_uiGain = 0;
};
