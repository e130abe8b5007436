/*
 * Applies a shake, a change of the shake factors or their reset exactly once, then finishes. With
 * no delay Act runs in Enter and Update merely finishes; with a delay Update runs it when the time
 * has passed. The factors live in CQelCameraShakeController, so they outlast the node until
 * something resets them.
 */
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicCameraShakeNode.h"

#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraShakeController.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLEventGenerator_Camera.h"

QEL_DEFINE_FREELIST(CQelDTCinematicCameraShakeNode)

void CQelDTCinematicCameraShakeNode::SetData(float factor, float maxHeight, float delay)
{
    m_byKind = KIND_SHAKE;
    m_fFactor = factor;
    m_fMaxHeight = maxHeight;
    m_fDelay = delay;
}

void CQelDTCinematicCameraShakeNode::SetDataShakeFactor(float factor, float maxHeight)
{
    m_byKind = KIND_SET_FACTOR;
    m_fFactor = factor;
    m_fMaxHeight = maxHeight;
    // Factor changes have no delay, so Enter applies them.
    m_fDelay = 0.0f;
}

void CQelDTCinematicCameraShakeNode::SetDataShakeFactorReset()
{
    m_byKind = KIND_RESET_FACTOR;
    m_fDelay = 0.0f;
}

void CQelDTCinematicCameraShakeNode::Act() const
{
    if (m_byKind == KIND_RESET_FACTOR) {
        CQelCameraShakeController::ResetShakeFactor();
        return;
    }
    // The factors are set before the shake event is sent, so the shake starts with them in place.
    // KIND_SET_FACTOR stops after this line.
    CQelCameraShakeController::SetShakeFactor(m_fFactor, m_fMaxHeight);
    if (m_byKind == KIND_SHAKE)
        CQelSLEventGenerator::CameraShake(0, 1);
}

void CQelDTCinematicCameraShakeNode::Enter()
{
    if (m_fDelay <= 0.0f)
        Act();
}

void CQelDTCinematicCameraShakeNode::Update(float time)
{
    if (m_fDelay > 0.0f) {
        if (!DelayPassed(m_fElapsed, time, m_fDelay))
            return;
        Act();
    }
    Finish();
}
