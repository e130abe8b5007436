// The camera that frames an NPC while the avatar deals with it: in front of
// the NPC at 70 % of its height, a half-second dolly towards it, then it
// follows the NPC; the other characters are hidden meanwhile and the world
// collision stays off.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelGameCameraControl.h"
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraController.h"

class CQel2DTimeSequence;

// Set on an object the camera frames: it is never made see-through.
inline constexpr std::uint32_t SLFLAG_CAMERA_NOT_FADE = 0x2000000;

class CQelCameraNpcController : public CQelCameraController
{
public:
    static constexpr std::uint8_t kType = CQelGameCameraControl::kNpcControllerType;

    enum : std::int32_t { NPC_IDLE, NPC_START, NPC_LOOP, NPC_END };

    CQelCameraNpcController();
    ~CQelCameraNpcController() override;

    void Enter() override;
    void Exit() override;
    void Update(float elapsed) override;
    void UpdateData(int) override {}
    // A null NPC ends the controller at once.
    void SetActiveActor(const CQelSobActor* npc) override;
    int IsCollisionCheck() override { return 0; }
    int IsInterpCheck() override { return 0; }

    std::uint32_t GetNpcHandle() const { return m_hNpc; }
    std::int32_t GetState() const { return m_iState; }

private:
    void UpdateStart(float elapsed);
    void UpdateLoop(float);
    void WriteCamera(const RwV3d& position);
    float DollyAt(float time) const;

    std::int32_t m_iState = NPC_IDLE;
    std::uint32_t m_hNpc = 0xFFFFFFFF;
    CQel2DTimeSequence* m_pDolly = nullptr;
    RwV3d m_vBasePos{0.0f, 0.0f, 0.0f};
    RwV3d m_vFollowOffset{0.0f, 0.0f, 0.0f};
    RwV3d m_vBackDir{0.0f, 0.0f, 0.0f};
    RwMatrix m_matTurn{};
    float m_fElapsed = 0.0f;
};
