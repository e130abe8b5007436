// A countdown others drive: whole seconds left as bitmap digits, on a plain
// background or over a circular movie, with a clock tick in the last seconds.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CNumberGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "gui/core/CSlot.h"

namespace gui {
class CFlash;
}

enum eCounterDisplayType : int { COUNTER_DISPLAY_1 = 0, COUNTER_DISPLAY_2 = 1 };
// Where the counter extends from its anchor: up-right, up-left, down-left, down-right.
enum eCounterQuadrant : int { COUNTER_QUADRANT_0 = 0, COUNTER_QUADRANT_1, COUNTER_QUADRANT_2, COUNTER_QUADRANT_3 };

class CCounterGui : public CQelPLGui
{
public:
    explicit CCounterGui(const char* name);
    ~CCounterGui() override;

    bool Create(eCounterDisplayType display, float fSeconds, eCounterQuadrant quadrant = COUNTER_QUADRANT_3);
    void Destroy() override;
    void Update(float fElapsed) override;
    void SetQuadrant(eCounterQuadrant quadrant);

    void OnMove(int iOldX, int iOldY);
    void OnPaintDisplay_1();
    void OnPaintDisplay_2();
    void OnFrameCallback_Display2(const char* pCommand, const char* pArgs);

    // What the owners set directly.
    float m_fSeconds = 0.0f;
    float m_fSoundThreshold = 0.0f;
    int m_iLastSoundSecond = 0;
    int m_bStop = 0;
    int m_bClockSound = 0;
    int m_iAutoScale = 0; // bit 0: the digits shrink for long times (digital display)

    float GetRate() const { return m_fRate; }
    eCounterQuadrant GetQuadrant() const { return m_eQuadrant; }
    // The strip shown: minutes' style from 60 seconds up.
    CNumberGui& ShownNumber() { return m_fSeconds >= 60.0f ? m_MinuteNumber : m_SecondNumber; }
    const CNumberGui& ShownNumber() const { return m_fSeconds >= 60.0f ? m_MinuteNumber : m_SecondNumber; }
    bool IsMovieReady() const { return m_bReady; }
    // The pie display's movie (its words are in its frames' pictures), null for the digital display.
    const gui::CFlash* GetMovie() const { return m_pFlash; }
    // Whether the digits are drawn: always on the digital display, on the pie once its movie has called.
    bool DigitsShown() const { return m_eDisplay == COUNTER_DISPLAY_1 || m_bReady; }
    CSurfaceGui& GetBack() { return m_surBack; }

private:
    bool LoadSurface_1();
    bool LoadSurface_2();
    void LoadNumberSurface();
    void RelocatePosition_1();
    void RelocatePosition_2();
    void Relocate();

    CNumberGui m_MinuteNumber;
    CNumberGui m_SecondNumber;
    CSurfaceGui m_surBack;
    int m_iBackWidth = 0;
    int m_iBackHeight = 0;
    gui::CFlash* m_pFlash = nullptr;
    bool m_bReady = false;
    eCounterDisplayType m_eDisplay = COUNTER_DISPLAY_1;
    eCounterQuadrant m_eQuadrant = COUNTER_QUADRANT_3;
    float m_fRate = 1.0f;
    gui::CSlot m_slotMove;
    gui::CSlot m_slotPaint;
    gui::CSlot m_slotFlashPaint;
    gui::CSlot m_slotFrame;
};
