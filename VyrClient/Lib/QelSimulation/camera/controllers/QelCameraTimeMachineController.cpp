// CQelCameraTimeMachineController: the keys and their playback.
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraTimeMachineController.h"

#include "VyrClient/Lib/QelSimulation/core/Qel3DTimeSequence.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "presentation/core/QelPLEventGenerator.h"

// Plays a fixed camera flight from keys built once in the constructor and placed around the actor
// given to SetActiveActor. That call also starts the clock; Update samples the position and
// look-at paths at the same time value until Exit switches to TM_END, and the Update after that
// finishes.
CQelCameraTimeMachineController::CQelCameraTimeMachineController()
    : CQelCameraFromArtData(kType, CAMERA_CONTROL_PAUSE_NORMAL)
{
    AddCameraData(0.0f, -7.848f, 5.08f, 10.895f, 0.0f, 1.982f, 0.0f, &m_vecKeys);
    AddCameraData(6.2f, -7.335f, 9.102f, 29.443f, 0.0f, 1.982f, 0.0f, &m_vecKeys);
    // Only 0.01 s after the previous key, so the change of viewpoint reads as a cut and not as a
    // move. The keys at 7.83 and 7.84 do the same.
    AddCameraData(6.21f, 8.5f, 2.874f, 13.144f, 0.0f, 6.741f, 0.0f, &m_vecKeys);
    AddCameraData(7.83f, 8.5f, 2.874f, 13.144f, 0.0f, 10.465f, 0.0f, &m_vecKeys);
    AddCameraData(7.84f, -22.86f, 2.925f, 16.757f, 0.0f, 11.239f, -1.236f, &m_vecKeys);
    AddCameraData(12.23f, -17.172f, 4.017f, 16.413f, 0.0f, 11.239f, -3.782f, &m_vecKeys);
    CreateSequenceData(&m_pPosPath, &m_pLookAtPath, &m_vecKeys);
}

CQelCameraTimeMachineController::~CQelCameraTimeMachineController()
{
    DeletePath(m_pPosPath);
    DeletePath(m_pLookAtPath);
    m_vecKeys.clear();
}

void CQelCameraTimeMachineController::SetActiveActor(const CQelSobActor* actor)
{
    if (!actor) {
        Finish();
        return;
    }
    m_pActor = actor;
    PlaceAround(actor);
    ChangeState(TM_PLAY);
}

// Each state change restarts the clock, so TM_PLAY begins at the first key.
void CQelCameraTimeMachineController::ChangeState(int state)
{
    CQelCameraFromArtData::ChangeState(state);
    m_fElapsed = 0.0f;
}

void CQelCameraTimeMachineController::Enter()
{
    CQelPLEventGenerator::CinematicViewShow(1);
}

// Takes back the cinematic view switched on in Enter.
void CQelCameraTimeMachineController::Exit()
{
    CQelPLEventGenerator::CinematicViewShow(0);
    ChangeState(TM_END);
}

void CQelCameraTimeMachineController::Update(float elapsed)
{
    m_fElapsed += elapsed;
    if (GetState() == TM_END) {
        Finish();
        return;
    }
    // Reaching the last key at 12.23 s does not end playback here; only the change to TM_END does.
    if (GetState() != TM_PLAY || !m_pPosPath)
        return;
    // Copied out of the path because UpdateCameraTrans takes the position by non-const pointer,
    // and the stored keys must not change.
    RwV3d position = *static_cast<RwV3d*>(m_pPosPath->GetData(m_fElapsed));
    const RwV3d lookAt = *static_cast<RwV3d*>(m_pLookAtPath->GetData(m_fElapsed));
    UpdateCameraTrans(&position, &lookAt, 0.0f);
}
