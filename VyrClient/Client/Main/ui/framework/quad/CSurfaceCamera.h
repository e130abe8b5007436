// A small render-to-texture camera: a parallel camera over a camera texture
// that the GUI can show. Destroy runs before deletion.
#pragma once
#include "gui/core/CTexture.h"

struct RwCamera;
struct RwTexture;

class CSurfaceCamera
{
public:
    CSurfaceCamera() = default;
    virtual ~CSurfaceCamera();
    CSurfaceCamera(const CSurfaceCamera&) = delete;
    CSurfaceCamera& operator=(const CSurfaceCamera&) = delete;

    bool Create(int width, int height);
    int CreateTexture();
    gui::CTexture* GetTexture() { return &m_Texture; }
    RwCamera* GetCamera() const { return m_pCamera; }
    // Clears the image to opaque black and begins; false when either fails.
    bool CameraBeginUpdate();
    void CameraEndUpdate();
    void Destroy();

private:
    RwCamera* m_pCamera = nullptr;
    RwTexture* m_pRwTexture = nullptr;
    gui::CTexture m_Texture;
};
