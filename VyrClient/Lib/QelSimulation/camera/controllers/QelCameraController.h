// What the game camera manager drives: every camera behaviour, standing or
// queued, with its type, its control flags and its finished mark, and the
// orbit rule, look height and character hiding they share.
#pragma once
#include "engine/types/RwMatrix.h"
#include "engine/types/RwV3d.h"

#include <cstdint>

class CQelSobActor;

// Control flags of a controller.
inline constexpr std::uint8_t CAMERA_CONTROL_PAUSE_NORMAL = 0x01;
inline constexpr std::uint8_t CAMERA_CONTROL_LOCK_ROTATE = 0x02;
inline constexpr std::uint8_t CAMERA_CONTROL_LOCK_DIST = 0x04;

class CQelCameraController
{
public:
    CQelCameraController(std::uint8_t type, std::uint8_t flags) : m_byType(type), m_byControlFlags(flags) {}
    CQelCameraController(const CQelCameraController&) = delete;
    CQelCameraController& operator=(const CQelCameraController&) = delete;

    // The orbit and the hiding stand before the destructor in the table of operations.
    // The point that orbits the look-at at the manager's distance + extra, pitch and yaw.
    virtual void UpdateCameraTrans(RwV3d* position, const RwV3d* lookAt, float extra);
    // Shows or hides the other players, the avatar, pets and vehicles.
    virtual void SetVisibleAllObject(int visible);
    virtual ~CQelCameraController() = default;

    virtual void Enter() {}
    virtual void Exit() {}
    virtual void Update(float elapsed) = 0;
    virtual void UpdateData(int) {}
    virtual void ZoomInOut(float) {}
    virtual void MoveSmoothing(int) {}
    virtual void SetActiveActor(const CQelSobActor*) {}
    virtual int IsCollisionCheck() { return 1; }
    virtual int IsInterpCheck() { return 1; }
    virtual void UserCameraControlEnable(int) {}
    virtual void ResetCamera() {}

    std::uint8_t GetType() const { return m_byType; }
    std::uint8_t GetControlFlags() const { return m_byControlFlags; }
    int IsSuspend() const { return m_bSuspend; }
    void SetSuspend(int suspend) { m_bSuspend = suspend; }
    int IsFinish() const { return m_bFinish; }
    void SetHeightBonus(float bonus) { m_fHeightBonus = bonus; }
    float GetHeightBonus() const { return m_fHeightBonus; }

    // The share of the target's height the camera looks at; the UI configuration may change it.
    static inline float m_fTargetHeightRatio = 0.7f;
    static inline RwMatrix m_matTrans{};

protected:
    void Finish() { m_bFinish = 1; }
    // How high above its feet the camera looks at an actor (bonus included).
    float GetLookHeight(const CQelSobActor* actor) const;
    // The actor's position raised by its look height; zero without an actor.
    RwV3d GetActorLookAt(const CQelSobActor* actor) const;

private:
    std::int32_t m_bSuspend = 0;
    std::int32_t m_bFinish = 0;
    std::uint8_t m_byType;
    std::uint8_t m_byControlFlags;
    float m_fHeightBonus = 0.0f;
};
