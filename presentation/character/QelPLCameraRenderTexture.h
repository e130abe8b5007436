// CQelPLCameraRenderTexture: a perspective camera with its own depth buffer
// that draws one entity into a texture, for the dialogs' character previews.
#pragma once

struct RwCamera;
struct RwRaster;
struct RwTexture;
struct RwV3d;
class CQelPLEntity;

class CQelPLCameraRenderTexture
{
public:
    CQelPLCameraRenderTexture() = default;
    CQelPLCameraRenderTexture(const CQelPLCameraRenderTexture&) = delete;
    CQelPLCameraRenderTexture& operator=(const CQelPLCameraRenderTexture&) = delete;
    ~CQelPLCameraRenderTexture() { Destroy(); }

    // False when a part cannot be made (what was made is released).
    bool Create(int iWidth, int iHeight, int iAspectWidth, int iAspectHeight, float fFovDegrees, int bAddToWorld);
    void Destroy();
    // Clears image and depth, then lets the entity draw itself; an entity whose model is not there leaves it clear.
    void RenderTexture(CQelPLEntity* pEntity);
    void SetCameraPosition(const RwV3d* pPosition, const RwV3d* pLookAt);
    RwTexture* GetTexture() const { return m_pTexture; }
    RwCamera* GetCamera() const { return m_pCamera; }

private:
    RwCamera* m_pCamera = nullptr;
    RwTexture* m_pTexture = nullptr;
    int m_bInWorld = 0;
};
