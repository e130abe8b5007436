// The standing controller of the ordinary game view: the camera orbits the
// followed actor at the manager's distance, pitch and yaw, animates zoom
// steps, lets the look-at lag behind a moving actor, and glides back from
// wherever the camera was when control returns to it.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraController.h"

class CQelCameraNormalController : public CQelCameraController
{
public:
    static constexpr std::uint8_t kType = 0;

    // Smoothing states.
    enum : std::uint8_t {
        SMOOTH_DIRECT,
        SMOOTH_GLIDE,
        SMOOTH_FOLLOW_START,
        SMOOTH_CATCH_UP,
        SMOOTH_FOLLOWING,
        SMOOTH_STOP,
    };

    CQelCameraNormalController() : CQelCameraController(kType, 0) {}
    // For cameras that orbit another actor in the same way.
    CQelCameraNormalController(std::uint8_t type, std::uint8_t flags) : CQelCameraController(type, flags) {}

    void Update(float elapsed) override;
    // 0 stops smoothing; 1 glides back from the current camera position.
    void UpdateData(int glide) override;
    void ZoomInOut(float delta) override;
    void MoveSmoothing(int start) override;
    void SetActiveActor(const CQelSobActor* actor) override { m_pActor = actor; }
    void ResetCamera() override;

    RwV3d GetLookAt(const CQelSobActor* actor) const { return GetActorLookAt(actor); }
    std::uint8_t GetSmoothState() const { return m_bySmoothState; }
    int IsZooming() const { return (m_byZoomFlags & kZooming) != 0; }

private:
    static constexpr std::uint8_t kZooming = 0x02;

    void UpdateZoom(float elapsed);
    // Moves the smoothed look-at towards the direct one; 1 once it is there.
    int UpdateSmoothLookAt(RwV3d& lookAt, float elapsed, float factor);
    void UpdateSmoothFollowStart(RwV3d& position, RwV3d& lookAt, float& extra, float elapsed);
    void UpdateSmoothSmoothStop(RwV3d& position, RwV3d& lookAt, float& extra, float elapsed);
    void UpdateSmoothLerp(RwV3d& position, RwV3d& lookAt, float& extra, float elapsed);
    float RunSpeed() const;
    RwV3d ActorPosition() const;
    void WriteCamera(const RwV3d& lookAt, float extra);

    std::uint8_t m_byZoomFlags = 0;
    std::uint8_t m_bySmoothState = SMOOTH_DIRECT;
    float m_fSmoothElapsed = 0.0f;
    float m_fExtraDist = 0.0f;
    std::int32_t m_bCatchingUp = 0;
    RwV3d m_vSmoothLookAt{0.0f, 0.0f, 0.0f};
    RwV3d m_vPrevActorPos{0.0f, 0.0f, 0.0f};
    float m_fZoomTarget = 0.0f;
    float m_fZoomSpeed = 0.0f;
    RwV3d m_vGlideAnchor{0.0f, 0.0f, 0.0f};
    float m_fGlideSpeed = 0.0f;
    const CQelSobActor* m_pActor = nullptr;
};
