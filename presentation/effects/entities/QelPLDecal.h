// CQelPLDecal: a textured patch laid over the terrain, the water surface and
// the placed objects under a point: a character's shadow, a light's pool, a
// magic circle. It gathers the triangles under its footprint into its own
// vertex buffer, maps its texture on them from above, animates size, turn,
// colour, texture and scroll, and fades with the camera's distance.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/RwIm3D.h"
#include "engine/types/RwMatrix.h"
#include "engine/types/RwRGBA.h"
#include "presentation/core/QelPLAttach.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/effects/records/QelResourceComponentSystem.h"
#include "presentation/effects/records/QelResourceEffectBlocks.h"

struct RpAtomic;
struct RwTexture;

// What a decal is made from.
struct SPLDecalParam : public _SPLEntityCreateParam {
    int nNameLen = 0;
    std::string strTexture;
    std::string strTexturePath;
    // Width along x and depth along z; y plays no part.
    RwV3d vSize{0.0f, 0.0f, 0.0f};
    float fScale = 1.0f;
    // Compared with the squared distance to the camera.
    float fVisibleDistance = 0.0f;
    float fYOffset = 0.0f;
    // The texture address mode.
    int iAddressMode = 3;
    unsigned int uiDecalFlags = 0;
    // Starts hidden out of range, and a move rebuilds only past the gathered patch.
    int bPatchCheck = 0;
};

// The engine's blend function numbers that decals use.
enum : int {
    QEL_BLEND_SRCALPHA = 5,
    QEL_BLEND_INVSRCALPHA = 6,
};

// What a decal asks of the world, which lives above the effects; set when the presentation layer starts.
struct SQelDecalWorld {
    // Appends the terrain triangles under the footprint from index iVertCount on; false when they do not fit.
    bool (*pfnGetWorldDecal)(const RwV3d& vPos, const RwV3d& vSize, int iMaxVerts, int& iVertCount, float& fRadius,
                             RwIm3DVertex* pVerts, float fYOffset) = nullptr;
    // True when the point lies inside the space of a placed object.
    bool (*pfnInObjectSpace)(const RwV3d& vPos) = nullptr;
    // True in a frame in which day and night are changing.
    bool (*pfnIsDNChanging)() = nullptr;
};

class CQelPLDecal : public CQelPLAttach
{
public:
    // Sized for the largest decal class; a larger one gets no entry.
    static constexpr std::size_t kEntrySize = 1024;
    static constexpr int kSmallBuffer = 1024;
    static constexpr int kBigBuffer = 5120;

    // The decal flag bits: the actions share the effect records' data-flag bits.
    enum : unsigned int {
        kColorAction = 0x2,
        kRotateAction = 0x8,
        kSizeAction = 0x10,
        kMultiColorAction = 0x200,
        kMultiSizeAction = 0x1000,
        kUVAnimAction = 0x8000,
        kMultiTextureAction = 0x1000000,
        kOnObjects = 0x100000,
        kOnTerrain = 0x200000,
        kOnWater = 0x400000,
        kDayNightColor = 0x800000,
    };
    // The distance fade.
    enum EFadeState { FADE_SHOWN = 0, FADE_HIDDEN = 2, FADE_OUT = 3, FADE_IN = 4 };

    static void* operator new(std::size_t size) noexcept
    {
        return size > kEntrySize ? nullptr : CQelPLEntityFreeList::Alloc(PLENTITY_WORLD_DECAL);
    }
    static void operator delete(void* pObj) { CQelPLEntityFreeList::Free(PLENTITY_WORLD_DECAL, pObj); }

    CQelPLDecal();
    ~CQelPLDecal() override;

    int Create(const _SPLEntityCreateParam* pParam) override;
    void Destroy() override;
    int Update(float fElapsed) override;
    int Render() override;
    int SetProperty(const CQelPLProperty*) override { return 1; }
    void SetPosition(const RwV3d* pPos) override;
    RwV3d GetPosition() override { return m_vPos; }
    void SetScale(float fScale) override;
    float GetScale() override { return m_fScale; }
    void SetMatrix(RwMatrix& matrix) override;
    RwMatrix& GetMatrix() override { return m_matTrans; }
    void SetAlpha(unsigned char byAlpha) override;
    void SetColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue) override;

    virtual void SetNameLen(int nLen) { m_nNameLen = nLen; }
    // Width and depth of the set size times the factor; a second call replaces the first.
    virtual void SetScaleSize(float fScale);
    // Width and depth; the height stays.
    virtual void SetSize(float fX, float fZ);
    using CQelPLAttach::SetRotate;
    virtual void SetRotate(float fDegrees);
    virtual void SetYOffset(float fOffset) { m_fYOffset = fOffset; }
    virtual int GetNameLen() const { return m_nNameLen; }
    virtual unsigned int GetColor() const;
    virtual float GetBaseScale() const { return m_fBaseScale; }
    virtual const RwV3d& GetSize() const { return m_vSize; }
    // The texture turn in degrees; the entity's GetRotate gives a rotation vector.
    virtual float GetRotateAngle() const { return m_fRotate; }
    virtual float GetYOffset() const { return m_fYOffset; }
    virtual float GetVisibleDist() const { return m_fVisibleDist; }
    virtual const SQelPrtStdEmitterPrtUVAnim& GetUVChunk() const { return m_sUVAnim; }
    virtual int GetMemoryUseSize() const { return m_nMemoryUseSize; }

    void SetVertexColor(const RwRGBA& color);
    // The next update gathers the vertices again.
    void SetRebuild() { m_bRebuild = 1; }
    void SetAlphaBlend(int bOn, int iSrcBlend, int iDestBlend);

    // The animations a decal may run; each sets its bit in the decal flags. A time of 0 sets nothing.
    void Set2DRoateAction(float fAngle, float fTime);
    void SetColorAction(const RwRGBA& start, const RwRGBA& end, float fTime);
    void SetSizeAction(float fStart, float fEnd, float fTime);
    // The scroll runs in the texture's plane: the direction's x and z, normalised.
    void SetUVAnimAction(const SQelPrtStdEmitterPrtUVAnim& sAnim);
    void SetMultiTextureAction(const SQelEffectMultiTextures& multiTextures);
    void SetMultiColorAction(const SQelEffectMultiColor& multiColor);
    void SetMultiSizeAction(const SQelAdvMultiSizeEmitter& multiSize);
    void GetRotateActionValue(float& fAngle, float& fTime) const
    {
        fAngle = m_fRotateAngle;
        fTime = m_fRotateTime;
    }
    void GetScaleActionValue(float& fStart, float& fEnd, float& fTime) const
    {
        fStart = m_fBaseScale;
        fEnd = m_fEndScale;
        fTime = m_fScaleTime;
    }

    // In view, and in range or fading: drives the distance fade.
    int IsVisble();
    // Gathers the triangles under the footprint; 0 when the terrain could not be had.
    int UpdateVertices();
    void UpdateUV();
    void ChangeBigVB();
    void GetObjectDecalVertex();

    const std::string& GetTextureName() const { return m_strTexture; }
    int GetAddressMode() const { return m_nAddressing; }
    unsigned int GetDecalFlags() const { return m_uiDecalFlags; }
    int IsAlphaBlend() const { return m_bAlphaBlend; }
    float GetRotateSpeed() const { return m_fRotateSpeed; }
    int GetVertexCount() const { return m_nVertexCount; }
    int GetVertexCapacity() const { return m_nVertexCapacity; }
    const RwIm3DVertex* GetVertices() const { return m_pVertices; }
    RwTexture* GetCurrentTexture() const { return m_pCurrentTexture; }
    EFadeState GetFadeState() const { return static_cast<EFadeState>(m_eFadeState); }
    const RwRGBA& GetRGBA() const { return m_rgbColor; }

    static SQelDecalWorld m_World;
    // Whether decals lie on this atomic: a visible placed object's, marked for decals and not collision-only.
    static bool IsDecalTargetAtomic(const RpAtomic* pAtomic);
    // The object matrix of such an atomic that has a frame and a geometry, with its inverse; null otherwise.
    static const RwMatrix* DecalTargetSpace(RpAtomic* pAtomic, RwMatrix& matInverse);
    // A colour of float channels as bytes, each truncated, as the records' colours are taken.
    static RwRGBA ByteColor(const RwRGBAReal& color);

private:
    // The vertex colour word of a colour and an alpha, by the day-and-night or the weight rule.
    RwUInt32 VertexColor(const RwRGBA& color, int nAlpha) const;
    // bGathered: the vertices were just gathered and hold no colour of ours yet.
    void WriteVertexColor(const RwRGBA& color, int nAlpha, bool bGathered = false);
    void UpdateColor(float fElapsed);
    void UpdateMultiColor(float fElapsed);
    void UpdateMultiSize();
    void UpdateMultiTexture();
    void UpdateFade(float fElapsed);
    void Rebuild();
    float Radius() const;
    // Whether the current texture's edge texels all fall to the alpha test in force, so that the draw may be
    // cut to the footprint's screen rectangle; the edge is read once per texture the decal shows.
    bool AlphaTestCutsBorder();
    // The screen rectangle (left, top, right, bottom) of the footprint's box, empty when the box is off screen;
    // false where the box crosses the near plane.
    bool FootprintRect(int32_t rect[4]) const;
    void ReleaseVertices();

    int m_nNameLen = 0;
    int m_nVertexCapacity = 0;
    RwV3d m_vPos{0.0f, 0.0f, 0.0f};
    RwV3d m_vSize{0.0f, 0.0f, 0.0f};
    // The size as set, which SetScaleSize scales.
    RwV3d m_vBaseSize{0.0f, 0.0f, 0.0f};
    float m_fScale = 1.0f;
    float m_fVisibleDist = 1600.0f;
    int m_nAddressing = 3;
    RwMatrix m_matTrans;
    float m_fYOffset = 0.01f;
    int m_bRebuild = 1;
    RwV3d m_vPatchCentre{0.0f, 0.0f, 0.0f};
    float m_fPatchReach = 0.0f;
    float m_fRotate = 0.0f;
    int m_bPatchCheck = 0;
    std::string m_strTexture;
    RwTexture* m_pTexture = nullptr;
    RwTexture* m_pCurrentTexture = nullptr;
    std::vector<RwTexture*> m_ppMultiTexture;
    RwRGBA m_rgbColor{255, 255, 255, 255};
    int m_bAlphaBlend = 1;
    int m_eSrcBlend = QEL_BLEND_SRCALPHA;
    int m_eDestBlend = 2;
    RwIm3DVertex* m_pVertices = nullptr;
    int m_nVertexCount = 0;
    unsigned int m_uiDecalFlags = 0;
    float m_fLifeTime = 0.0f;
    float m_fDeltaTime = 0.0f;
    float m_fRotateSpeed = 0.0f;
    float m_fRotateAngle = 0.0f;
    float m_fRotateTime = 0.0f;
    RwMatrix m_matUV;
    RwRGBA m_rgbStartColor{255, 255, 255, 255};
    RwRGBA m_rgbEndColor{255, 255, 255, 255};
    float m_fColorTime = 0.0f;
    float m_fBaseScale = 0.0f;
    float m_fEndScale = 0.0f;
    float m_fScaleTime = 0.0f;
    int m_nMultiTextureIndex = 0;
    float m_fMultiTextureTime = 0.0f;
    RwRGBA m_rgbMultiColorStart{255, 255, 255, 255};
    int m_nMultiColorIndex = 0;
    float m_fMultiColorTime = 0.0f;
    float m_fMultiSizeStart = 0.0f;
    int m_nMultiSizeIndex = 0;
    float m_fMultiSizeTime = 0.0f;
    SQelEffectMultiColor m_MultiColor;
    SQelEffectMultiTextures m_MultiTexture;
    SQelAdvMultiSizeEmitter m_MultiSize;
    SQelPrtStdEmitterPrtUVAnim m_sUVAnim;
    int m_eFadeState = FADE_HIDDEN;
    // Kept in fractions, so that a faint decal's slow fade still moves.
    float m_nFadeAlpha = 0.0f;
    float m_fFadeSpeed = 0.0f;
    int m_nMemoryUseSize = 600;
    // The texture whose edge was read last and the highest alpha on it (-1: unreadable, drawn whole).
    const RwTexture* m_pBorderTexture = nullptr;
    int m_nBorderAlpha = -1;
};
