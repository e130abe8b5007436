// The free camera: the player flies the view with the movement keys inside
// the bounds of the current world and turns it with the usual controls.
#pragma once
#include "VyrClient/Lib/QelSimulation/camera/controllers/QelCameraController.h"
#include "engine/types/RwBBox.h"

class CQelFreeCameraController : public CQelCameraController
{
public:
    static constexpr std::uint8_t kType = 7;
    // Movement codes of the keyboard.
    enum : std::uint32_t { MOVE_NONE = 0, MOVE_FORWARD = 1, MOVE_BACKWARD = 2, MOVE_LEFT = 11, MOVE_RIGHT = 12 };

    CQelFreeCameraController() : CQelCameraController(kType, CAMERA_CONTROL_PAUSE_NORMAL) {}

    // Takes the bounds of the active world.
    void Enter() override;
    void Exit() override { Finish(); }
    void Update(float elapsed) override;
    int IsCollisionCheck() override { return 0; }
    int IsInterpCheck() override { return 0; }

    void UpdateRotate(const RwV3d& position);
    // One step of speed units; it repeats every update until a stop.
    void Move(std::uint32_t direction, float speed);
    const RwBBox& GetBounds() const { return m_bbox; }

    // The speed of a move that asks for none.
    static inline float m_fMoveSpeed = 0.2f;

private:
    std::uint32_t m_uiMoveDirection = MOVE_NONE;
    float m_fMoveStep = 0.0f;
    RwBBox m_bbox{};
};
