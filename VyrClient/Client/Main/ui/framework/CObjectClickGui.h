// The clock above the avatar while it operates a world object for a set time (dialog 105).
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"
#include "gui/widgets/CRadarEffect.h"

// Holds the state of one countdown, which the time bar message starts and ends and Update
// advances. Being an event handler and an update target at once, it must be destroyed through
// Destroy, which takes back both registrations; the destructor does not.
class CObjectClickGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    explicit CObjectClickGui(const char* name = "ObjectClickGui");
    ~CObjectClickGui() override = default;

    bool Create();
    void Destroy() override;
    void Update(float elapsedSeconds) override;
    void HandleEvents(RWS::CMsg& msg) override;
    int SwitchDialog(bool open);
    void OnPaint();

    float GetRemain() const { return m_fRemainTime; }
    // The part of the dial the sweep has filled, 0 to 1.
    float GetFilled() const { return m_fFilled; }
    const CSurfaceGui& GetNeedle() const { return m_surNeedle; }
    const gui::CRadarEffect& GetDial() const { return m_Dial; }
    int IsActive() const { return m_bActive; }
    int IsOnScreen() const { return m_bOnScreen; }
    unsigned int GetSoundHandle() const { return m_hSound; }

private:
    void StopSound();

    gui::CSlot m_slotPaint;
    // 0xFFFFFFFF while no sound is held.
    unsigned int m_hSound = 0xFFFFFFFF;
    gui::CRadarEffect m_Dial;
    CSurfaceGui m_surNeedle;
    CSurfaceGui m_surHighlight;
    float m_fRemainTime = 0.0f;
    // Zero is allowed and stands for a finished clock, so check it before dividing.
    float m_fTotalTime = 0.0f;
    float m_fFilled = 0.0f;
    // Set by the message, apart from the window's visibility; Update needs both.
    int m_bActive = 0;
    // Written by Update and read by OnPaint.
    int m_bOnScreen = 0;
    bool m_bLinked = false;
};
