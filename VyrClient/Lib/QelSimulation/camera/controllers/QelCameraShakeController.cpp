// CQelCameraShakeController: one decaying lift per frame.
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraShakeController.h"

#include "VyrClient/Lib/QelSimulation/camera/QelCameraHost.h"

#include <cmath>

namespace camshake_detail {

constexpr float kShakeRate = 110.0f;
constexpr float kUnseen = 0.0001f;

} // namespace camshake_detail

void CQelCameraShakeController::Update(float elapsed)
{
    const float t = m_fElapsed;
    // A decay factor of 0 or less from a hit record would give no number: no shake then.
    const float lift = m_fShakeFactor > 0.0f ? m_fShakeMaxHeightFactor * std::cos(camshake_detail::kShakeRate * t) *
                                                   std::exp(-camshake_detail::kShakeRate * t / m_fShakeFactor)
                                             : 0.0f;
    m_fElapsed += elapsed;
    if (CQelCameraHost* manager = CQelCameraHost::GetInstance()) {
        manager->AddCameraPosOffset({0.0f, lift, 0.0f});
        manager->AddLookAtOffset({0.0f, lift, 0.0f});
    }
    if (std::fabs(lift) < camshake_detail::kUnseen)
        Finish();
}

void CQelCameraShakeController::SetShakeFactor(float factor, float maxHeight)
{
    m_fShakeFactor = factor;
    m_fShakeMaxHeightFactor = maxHeight;
}

void CQelCameraShakeController::ResetShakeFactor()
{
    m_fShakeFactor = 8.0f;
    m_fShakeMaxHeightFactor = 2.0f;
}
