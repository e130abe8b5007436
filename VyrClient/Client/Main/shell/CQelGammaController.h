// The display gamma ramp from the gamma option, recomputed when the
// application returns to full screen or the device is restored.
#pragma once
#include "core/RwsEventHandler.h"

#include <cstdint>

class CQelCallbackParam0;

class CQelGammaController : public RWS::CEventHandler
{
public:
    CQelGammaController() = default;
    ~CQelGammaController() override;

    bool Create(float gamma);
    void Destroy();
    void SetGamma(float gamma);
    void SetCurrentGamma();
    int RestoreHandler();
    void RestoreBackGroundGamma() {}
    void HandleEvents(RWS::CMsg& msg) override;

    float GetCurrentGamma() const { return m_fCurrentGamma; }
    const std::uint16_t* GetRamp(int channel) const { return m_Ramp[channel]; }
    bool IsCreated() const { return m_bCreated; }

    // 3 x 256 entries for gamma g: (255 (i/256)^(1/g) + 1), limited to 0..255, shifted left 8.
    static void ComputeRamp(float gamma, std::uint16_t (&ramp)[3][256]);

private:
    bool IsFullScreen() const;
    void Nudge();
    void ApplyCurrent();

    std::uint16_t m_Ramp[3][256] = {};
    float m_fCurrentGamma = 0.0f;
    bool m_bNudgeToggle = false;
    bool m_bCreated = false;
    CQelCallbackParam0* m_pRestoreCallback = nullptr;
};
