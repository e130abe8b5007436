// Gamma ramp computation and its re-application with the alternating nudge.
#include "VyrClient/Client/Main/shell/CQelGammaController.h"
#include "VyrClient/Client/Main/shell/CQelApplication.h"
#include "core/QelCallback.h"
#include "core/QelCoreApi.h"
#include "core/QelDeviceRestoreHandler.h"

#include <algorithm>
#include <cmath>

CQelGammaController::~CQelGammaController()
{
    // The application's shutdown calls Destroy itself before deleting the controller; m_bCreated
    // then makes this second call a no-op.
    Destroy();
}

bool CQelGammaController::Create(float)
{
    // A repeated call fails here, so the event and the restore callback are linked once per
    // Destroy.
    if (m_bCreated)
        return false;
    LinkMsg(g_EventToggleFullScreen, nullptr, 0x8000);
    m_pRestoreCallback = new CQelCallbackWidget0<CQelGammaController>(this, &CQelGammaController::RestoreHandler);
    CQelDeviceRestoreHandler::GetInstance()->LinkDeviceRestore(m_pRestoreCallback);
    m_bCreated = true;
    return true;
}

void CQelGammaController::Destroy()
{
    if (!m_bCreated)
        return;
    UnLinkMsg(g_EventToggleFullScreen);
    CQelDeviceRestoreHandler::GetInstance()->UnLinkDeviceRestore(m_pRestoreCallback);
    m_pRestoreCallback = nullptr;
    m_bCreated = false;
}

bool CQelGammaController::IsFullScreen() const
{
    return CQelApplication::m_pInstance && CQelApplication::m_pInstance->IsFullScreen();
}

// The three channels share one curve. For gamma 1, entry 0 gives 1 and is stored as 256; entry 128
// gives 128.5, cut to 128 and stored as 32768; entry 255 is limited to 255 and stored as 65280.
void CQelGammaController::ComputeRamp(float gamma, std::uint16_t (&ramp)[3][256])
{
    for (int i = 0; i < 256; ++i) {
        float v = 255.0f * std::pow(static_cast<float>(i) / 256.0f, 1.0f / gamma) + 1.0f;
        v = std::clamp(v, 0.0f, 255.0f);
        const auto entry = static_cast<std::uint16_t>(static_cast<int>(v) << 8);
        ramp[0][i] = ramp[1][i] = ramp[2][i] = entry;
    }
}

// Steps alternate down and up, so repeated calls swing between two values, such as 1.0 and 0.99,
// instead of drifting.
void CQelGammaController::Nudge()
{
    if (!m_bNudgeToggle) {
        m_fCurrentGamma -= 0.01f;
        m_bNudgeToggle = true;
    } else {
        m_fCurrentGamma += 0.01f;
        m_bNudgeToggle = false;
    }
}

void CQelGammaController::SetGamma(float gamma)
{
    // In a window the value is only kept, even before Create; ApplyCurrent builds the ramp from it
    // on the return to full screen.
    if (!IsFullScreen()) {
        m_fCurrentGamma = gamma;
        return;
    }
    if (!m_bCreated)
        return;
    if (gamma == m_fCurrentGamma) {
        Nudge();
        gamma = m_fCurrentGamma;
    }
    ComputeRamp(gamma, m_Ramp);
    m_fCurrentGamma = gamma;
}

void CQelGammaController::ApplyCurrent()
{
    if (!m_bCreated || !IsFullScreen())
        return;
    if (!std::isnan(m_fCurrentGamma))
        Nudge();
    ComputeRamp(m_fCurrentGamma, m_Ramp);
}

void CQelGammaController::SetCurrentGamma()
{
    ApplyCurrent();
}

int CQelGammaController::RestoreHandler()
{
    ApplyCurrent();
    return 1;
}

void CQelGammaController::HandleEvents(RWS::CMsg& msg)
{
    // ApplyCurrent tests IsFullScreen again, so the application's flag must already be set when
    // this message arrives.
    if (msg.Id == g_EventToggleFullScreen && msg.pData && *static_cast<const bool*>(msg.pData))
        ApplyCurrent();
}
