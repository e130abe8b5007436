// The full-screen fade: one untextured quad drawn above every dialog, brought in
// by a cinematic fade-out and taken away by a fade-in, plain or as closing bars.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"
#include "gui/core/CSurface.h"

#include <cstdint>

class CQelPLSceneChangerGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    enum EFFECT : std::uint8_t { EFFECT_FADE = 0, EFFECT_SHUTDOWN_TV = 1, EFFECT_NONE = 2 };
    enum STATE { STATE_IDLE = 0, STATE_FADE_IN = 1, STATE_FADE_OUT = 2 };
    struct SColour {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
    };

    explicit CQelPLSceneChangerGui(const char* name);
    ~CQelPLSceneChangerGui() override;

    int Create();
    void Destroy() override;
    void Update(float fElapsed) override;
    void SetAlpha(unsigned char alpha) override;
    void HandleEvents(RWS::CMsg& msg) override;

    void OnPaint();
    void OnPaintShutDownTV();

    const PlaneSnapShot& GetDrawPlane() const { return m_Surface.m_DrawShot; }
    std::uint8_t GetEffect() const { return m_byEffect; }
    int GetState() const { return m_iState; }
    // The bar height of the closing-bars form now; 0 outside a fade.
    int ShutDownBarHeight() const;

private:
    void QueueFullScreenQuad();
    void EndFadeIn();
    void SetColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    float Progress() const;

    gui::CSlot m_slotPaint;
    gui::CSurface m_Surface;
    float m_fDuration = 0.0f;
    float m_fElapsed = 0.0f;
    SColour m_Start;
    SColour m_End;
    std::uint8_t m_byEffect = EFFECT_NONE;
    int m_iState = STATE_IDLE;
    bool m_bLinked = false;
};
