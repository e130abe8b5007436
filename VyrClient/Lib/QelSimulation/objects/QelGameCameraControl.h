// What the objects and the world concepts ask of the game camera. The camera
// manager, a layer above them, implements it; null while none stands.
#pragma once
#include "engine/types/RwV3d.h"

#include <cstdint>

class CQelGameCameraControl
{
public:
    // The NPC talk camera's controller kind, which the object rules end.
    static constexpr std::uint8_t kNpcControllerType = 3;

    static CQelGameCameraControl* GetInstance() { return m_pInstance; }

    virtual void ResetCamera() = 0;
    virtual void SetDist(float dist) = 0;
    virtual void SetPitch(float pitch) = 0;
    virtual void SetYaw(float yaw) = 0;
    virtual const RwV3d& GetCameraPos() const = 0;
    // Where the camera looks, normalised.
    virtual RwV3d GetCameraDir() const = 0;
    // The motion blur of the active camera, faded over the time.
    virtual void SetEnableBlur(int enable, float fadeTime) = 0;
    // True while a controller of that kind runs.
    virtual bool HasController(std::uint8_t type) const = 0;
    // Plays a named camera spline placed at the position and turned by the angles.
    virtual void AddDTSplineSelfNode(RwV3d position, float pitch, float yaw, float roll, const char* spline) = 0;

protected:
    CQelGameCameraControl() { m_pInstance = this; }
    virtual ~CQelGameCameraControl()
    {
        if (m_pInstance == this)
            m_pInstance = nullptr;
    }

private:
    static inline CQelGameCameraControl* m_pInstance = nullptr;
};
