// CQelSobCameraFov: a steady rate, not clamped at the target.
#include "VyrClient/Lib/QelSimulation/camera/nodes/QelSobCameraFov.h"

#include "VyrClient/Lib/QelSimulation/camera/QelCameraHost.h"

void CQelSobCameraFov::Enter()
{
    if (CQelCameraHost* manager = CQelCameraHost::GetInstance())
        m_fCurrFov = manager->GetFov();
    // No time to move in: the target at once, not an endless rate.
    if (m_fDuration > 0.0f)
        m_fRate = (m_fTargetFov - m_fCurrFov) / m_fDuration;
    else
        m_fCurrFov = m_fTargetFov;
    CQelSobCameraNode::Enter();
}

void CQelSobCameraFov::Update(float elapsed)
{
    CQelSobCameraNode::Update(elapsed);
    m_fElapsed += elapsed;
    m_fCurrFov += m_fRate * elapsed;
    if (CQelCameraHost* manager = CQelCameraHost::GetInstance())
        manager->SetFov(m_fCurrFov);
}

int CQelSobCameraFov::IsFinish()
{
    return !HasChildren() && m_fElapsed >= m_fDuration ? 1 : 0;
}
