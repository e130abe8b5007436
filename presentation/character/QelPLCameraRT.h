// CQelPLCameraRT: a parallel camera drawing into a square texture of its
// own, the target the emblem maker composes its parts in.
#pragma once

struct RwCamera;
struct RwTexture;

class CQelPLCameraRT
{
public:
    CQelPLCameraRT() = default;
    CQelPLCameraRT(const CQelPLCameraRT&) = delete;
    CQelPLCameraRT& operator=(const CQelPLCameraRT&) = delete;
    virtual ~CQelPLCameraRT() { Destroy(); }

    // False when the camera, its frame, raster or texture cannot be made (what was made is released).
    bool Create(int iWidth, int iHeight);
    void Destroy();
    // Clears to transparent black and begins drawing; 0 when either fails.
    int CameraBeginUpdate();
    void CameraEndUpdate();
    RwTexture* GetTexture() const { return m_pTexture; }
    RwCamera* GetCamera() const { return m_pCamera; }

private:
    RwCamera* m_pCamera = nullptr;
    RwTexture* m_pTexture = nullptr;
    int m_iWidth = 0;
    int m_iHeight = 0;
};
