// The time-machine departure camera: a fixed six-key flight around the
// actor between the cinematic bars; it rests on the last key until ended.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraFromArtData.h"

class CQelCameraTimeMachineController : public CQelCameraFromArtData
{
public:
    static constexpr std::uint8_t kType = 5;
    enum : int { TM_IDLE, TM_PLAY, TM_END };

    CQelCameraTimeMachineController();
    ~CQelCameraTimeMachineController() override;

    void Enter() override;
    void Exit() override;
    void Update(float elapsed) override;
    void SetActiveActor(const CQelSobActor* actor) override;
    // Also starts the state's clock again.
    void ChangeState(int state) override;

private:
    std::vector<SCameraData> m_vecKeys;
    CQel3DTimeSequence* m_pPosPath = nullptr;
    CQel3DTimeSequence* m_pLookAtPath = nullptr;
};
