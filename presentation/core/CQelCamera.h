// The engine camera the 3-D scene is rendered through: its frame, colour
// raster and optional depth raster, the view window kept in step with the
// field of view, and the clear, show and update calls of the frame loop.
#pragma once
#include "port/basics/VyrWindowsTypes.h"

#include <cstdint>

struct RwCamera;
struct RwRGBA;

// A screen rectangle: position and size in pixels (the engine has none yet).
struct RwRect {
    std::int32_t x, y, w, h;
};

class CQelCamera
{
public:
    CQelCamera() = default;
    virtual ~CQelCamera() = default;
    CQelCamera(const CQelCamera&) = delete;
    CQelCamera& operator=(const CQelCamera&) = delete;

    virtual RwCamera* Create(int width, int height, int zBuffer, float nearClip, float farClip);
    virtual void SetCameraSize(RwRect* rect) { SetCameraResize(m_pCamera, rect); }
    virtual bool Destroy();
    virtual RwCamera* CameraClear(RwRGBA* colour, int flags);
    virtual RwCamera* CameraShowRaster(HWND window, unsigned int flags);
    virtual RwCamera* PostCameraBeginUpdate(float) { return BeginUpdate(); }
    virtual void PostCameraEndUpdate() { EndUpdate(); }
    virtual RwCamera* MainCameraBeginUpdate(float) { return BeginUpdate(); }
    virtual void MainCameraEndUpdate() { EndUpdate(); }
    virtual void UpdatePostEffectFilter() {}
    virtual void UpdateHeatHaze(float) {}
    virtual void UpdateMotionBlur(float) {}
    virtual void SetEnableBlur(int, float) {}
    virtual bool GetEnableBlur() { return false; }
    virtual RwCamera* GetMainCamera() { return m_pCamera; }

    // Virtual so that a camera with more render targets keeps them all at
    // one field of view when the game camera sets it.
    virtual void SetCalcFov(float fov) { SetCalcFov(m_pCamera, fov); }

    void SetCameraResize(RwCamera* camera, RwRect* rect);
    void SetCalcFov(RwCamera* camera, float fov);
    float GetFov() const { return m_fFov; }
    // The camera the 3-D scene is drawn with, which the game camera orients.
    RwCamera* GetCamera() const { return m_pCamera; }

protected:
    void SetCamera(RwCamera* camera) { m_pCamera = camera; }
    float m_fFov = 45.0f;

private:
    RwCamera* BeginUpdate();
    void EndUpdate();
    void ApplyViewWindow(RwCamera* camera);

    RwCamera* m_pCamera = nullptr;
    float m_fTanHalf = 0.0f;
};

struct RwSphere;
struct RwPlane;

// Sphere against a plane and a camera's frustum: 0 outside, 1 crossing, 2 inside.
int RpQelCameraFrustumTestSphere(const RwCamera* camera, const RwSphere* sphere, RwPlane* plane);
// The same with a far plane at a distance along the camera's view direction.
int RpQelCameraFrustumTestSphere(const RwCamera* camera, const RwSphere* sphere, float* farDistance);
// Sphere against the given plane alone.
int RpQelFarPlaneFrustumTestSphere(const RwCamera* camera, const RwSphere* sphere, RwPlane* plane);
