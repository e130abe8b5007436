// CQelPLDecalVolume: a box placed in the world, scaled and turned freely,
// that paints its texture onto the world's triangles and the placed objects
// inside it, projected along its own Y axis: a decal that lies on walls and
// slopes. It gathers once, when made or changed, and fades with distance.
#pragma once

#include <cstdint>
#include <string>

#include "engine/RwIm3D.h"
#include "engine/types/RwBBox.h"
#include "engine/types/RwMatrix.h"
#include "engine/types/RwRGBA.h"
#include "presentation/core/QelPLEntity.h"

struct RwTexture;

struct SPLDecalVolumeParam : public _SPLEntityCreateParam {
    std::string strTexture;
    RwV3d vRotate{0.0f, 0.0f, 0.0f};
    RwV3d vScale{1.0f, 1.0f, 1.0f};
    RwRGBA rgbColor{255, 255, 255, 255};
    float fAppendOffset = 0.0f;
    float fVisibleDistance = 0.0f;
    std::uint32_t uiDecalVolumeFlags = 0;
};

class CQelPLDecalVolume : public CQelPLEntity
{
public:
    static constexpr int kMaxVertices = 1024;
    enum : std::uint32_t { kPaintWorld = 0x1, kPaintObjects = 0x2 };
    enum EVolumeFade { VOLUME_FADE_IN = 1, VOLUME_FADE_OUT = 3 };

    CQelPLDecalVolume();
    ~CQelPLDecalVolume() override;

    int Create(const _SPLEntityCreateParam* pParam) override;
    void Destroy() override;
    int Update(float fElapsed) override;
    int Render() override;
    int SetProperty(const CQelPLProperty*) override { return 1; }
    void SetPosition(const RwV3d* pPos) override;
    RwV3d GetPosition() override { return m_vPos; }
    void SetRotate(float fX, float fY, float fZ) override;
    const RwV3d* GetRotate() const override { return &m_vRotate; }
    using CQelPLEntity::SetScale;
    virtual void SetScale(const RwV3d* pScale);
    const RwV3d* GetScaleVector() const override { return &m_vScale; }
    using CQelPLEntity::SetColor;
    virtual void SetColor(const RwRGBA* pColor);
    virtual const RwRGBA* GetColor() const { return &m_rgbColor; }
    virtual void SetDecalVolumeFlags(std::uint32_t uiFlags);
    virtual std::uint32_t GetDecalVolumeFlags() const { return m_uiVolumeFlags; }
    virtual void SetAppendOffset(float fOffset);
    virtual float GetAppendOffset() const { return m_fAppendOffset; }
    virtual void SetVisibleDist(float fDist) { m_fVisibleDist = fDist; }
    virtual float GetVisibleDist() const { return m_fVisibleDist; }
    virtual const std::string& GetTextureName() const { return m_szTextureName; }
    virtual RwTexture* GetTexture() const { return m_pTexture; }
    virtual void UpdateDecal();
    virtual void UpdateDecalVertice();
    virtual void UpdateDecalColor(const RwRGBA* pColor);
    // The box under the last click: its distance along the click's ray.
    virtual bool Pick(float& fDist);
    // Turns the volume so that it projects along the normal of the surface behind it, seen from the camera.
    virtual void RotatePickPlane();
    virtual void GetDecalBBox(RwBBox* pBox) const;

    std::uint32_t GetVertexCount() const { return m_nVertexCount; }
    const RwIm3DVertex* GetVertices() const { return m_pVertices; }
    EVolumeFade GetVolumeFade() const { return static_cast<EVolumeFade>(m_eVolumeFade); }

private:
    RwMatrix Matrix() const;

    int m_eVolumeFade = VOLUME_FADE_OUT;
    float m_fFadeTime = 0.0f;
    float m_fFadeDuration = 0.0f;
    RwV3d m_vPos{0.0f, 0.0f, 0.0f};
    RwV3d m_vRotate{0.0f, 0.0f, 0.0f};
    RwV3d m_vScale{1.0f, 1.0f, 1.0f};
    RwRGBA m_rgbColor{255, 255, 255, 255};
    std::uint32_t m_uiVolumeFlags = 0;
    float m_fAppendOffset = 0.0f;
    float m_fVisibleDist = 0.0f;
    RwIm3DVertex* m_pVertices = nullptr;
    std::uint32_t m_nVertexCount = 0;
    float m_fRadius = 0.0f;
    RwTexture* m_pTexture = nullptr;
    std::string m_szTextureName;
};
