// The camera that frames an NPC while the avatar deals with it. So far it
// holds the NPC and ends when told or when the NPC is gone; the framing
// motion comes with the camera's own controllers.
#pragma once
#include "VyrClient/Lib/QelSimulation/QelCameraController.h"

class CQelCameraNpcController : public CQelCameraController
{
public:
    static constexpr std::uint8_t kType = 3;

    CQelCameraNpcController() : CQelCameraController(kType, CAMERA_CONTROL_PAUSE_NORMAL) {}

    void Exit() override { Finish(); }
    void Update(float elapsed) override;
    void UpdateData(int) override {}
    // A null NPC ends the controller at once.
    void SetActiveActor(const CQelSobActor* npc) override;
    // The world collision stays off while the NPC is framed.
    int IsCollisionCheck() override { return 0; }
    int IsInterpCheck() override { return 0; }

    std::uint32_t GetNpcHandle() const { return m_hNpc; }

private:
    std::uint32_t m_hNpc = 0xFFFFFFFF;
};
