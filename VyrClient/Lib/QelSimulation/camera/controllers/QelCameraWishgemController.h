// The camera of the wish-gem collection event: a seven-second rise around
// the actor with a narrow field of view, a hold on the final framing, and a
// short upward tilt with a wide one when the gems scatter; the terrain's PVS
// culling is off while it runs.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraFromArtData.h"

class CQelCameraWishgemController : public CQelCameraFromArtData
{
public:
    static constexpr std::uint8_t kType = 4;

    enum : std::int32_t { WGM_IDLE, WGM_RISE, WGM_HOLD, WGM_SCATTER, WGM_END };

    CQelCameraWishgemController();
    ~CQelCameraWishgemController() override;

    void Enter() override;
    void Exit() override;
    void Update(float elapsed) override;
    // A null actor ends the controller at once.
    void SetActiveActor(const CQelSobActor* actor) override;
    void ChangeState(int state) override;

private:
    void PlayPaths(CQel3DTimeSequence* positionPath, CQel3DTimeSequence* lookAtPath);

    CQel3DTimeSequence* m_pRisePosPath = nullptr;
    CQel3DTimeSequence* m_pRiseLookAtPath = nullptr;
    std::vector<SCameraData> m_vecRiseKeys;
    CQel3DTimeSequence* m_pScatterPosPath = nullptr;
    CQel3DTimeSequence* m_pScatterLookAtPath = nullptr;
    std::vector<SCameraData> m_vecScatterKeys;
    float m_fHoldTime = 7.0f;
    RwV3d m_vHoldPos{-13.216f, 20.192f, 77.251f};
    RwV3d m_vHoldLookAt{-4.053f, 34.29f, 24.023f};
    float m_fSavedFov = 60.0f;
};
