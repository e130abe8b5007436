// A sprite swept by a clock hand: cut into eight triangles around its centre, it
// grows or shrinks clockwise from twelve o'clock over a duration (cool-downs).
#pragma once

#include "gui/core/CRectangle.h"
#include "gui/core/CSurface.h"
#include "gui/core/PlaneSnapShot.h"

namespace gui {
class CTexture;

class CRadarEffect
{
public:
    using CalcProc = void (CRadarEffect::*)(float slope, int complete);

    CRadarEffect();

    void SetSurface(const CSurface& surface);
    void SetPosition(int x, int y);
    int StartProc(float duration, int forward, int grow);
    void EndProc() { m_nRunning = 0; }
    void Update(float time);
    void Render();
    void SetClippingMode(int mode) { m_nClippingMode = mode; }
    void SetClippingRect(CRectangle& rect) { m_rtClipping = rect; }

    TriSnapShot m_Templates[8];
    TriSnapShot m_Working[8];
    CTexture* m_pTexture = nullptr;
    CalcProc m_Procs[8];
    float m_fLastTime = 0.0f;
    float m_fDuration = 0.0f;
    int m_nCurrent = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    float m_fUVWidth = 0.0f;
    float m_fUVHeight = 0.0f;
    CRectangle m_rtClipping;
    int m_nClippingMode = 0;
    int m_nRunning = 0;
    int m_nDirection = 1;
    int m_nFill = 0;

private:
    void BuildTemplates(int left, int top, float uLeft, float vTop, unsigned char r, unsigned char g, unsigned char b,
                        unsigned char a);
    // Moves the swept point of triangle k along its border edge to p (0 to 1).
    void Sweep(int k, float p, bool horizontal, int complete);
    void CalcProc0(float s, int complete);
    void CalcProc1(float s, int complete);
    void CalcProc2(float s, int complete);
    void CalcProc3(float s, int complete);
    void CalcProc4(float s, int complete);
    void CalcProc5(float s, int complete);
    void CalcProc6(float s, int complete);
    void CalcProc7(float s, int complete);

    int m_nLeft = 0;
    int m_nTop = 0;
    float m_fULeft = 0.0f;
    float m_fVTop = 0.0f;
};
} // namespace gui
