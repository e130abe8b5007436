// One mesh of a character's material drawn with the toon look: the base
// texture, the ramp looked up by the camera-space normal, the material
// colour and at most one special treatment (petrify, vest, uniform with or
// without emblem, environment map, glow), programmed on the fixed-function
// texture stages; then the additive highlight of a targeted character.
#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "engine/RpToon.h"

struct RpMaterial;
struct RwMatrixTag;
struct RwRGBA;
struct RwTexture;

// What the toon body hands a material's render callback for one mesh.
using SMaterialRenderParam = RpToonShadeParams;

// One texture stage of a case: where its coordinates come from, its colour
// and alpha operations, its texture and (for generated coordinates) matrix.
struct SCharMeshPipeStage {
    enum ECoords : std::uint32_t { SET0 = 0, SET1 = 1, NORMAL = 0x10000 };
    std::uint32_t uiCoords = SET0;
    std::uint32_t uiColorOp = 1, uiColorArg1 = 2, uiColorArg2 = 1;
    std::uint32_t uiAlphaOp = 1, uiAlphaArg1 = 2, uiAlphaArg2 = 1;
    RwTexture* pTexture = nullptr;
    const float* pTransform = nullptr;
    bool bResultTemp = false;
    bool bAlphaCheck = false; // the base texture's alpha is checked while it binds
};

class CQelPLCharMeshRenderPipe
{
public:
    CQelPLCharMeshRenderPipe();
    virtual ~CQelPLCharMeshRenderPipe();
    CQelPLCharMeshRenderPipe(const CQelPLCharMeshRenderPipe&) = delete;
    CQelPLCharMeshRenderPipe& operator=(const CQelPLCharMeshRenderPipe&) = delete;

    // Analyses the mesh and draws it by its case; a pipe that has no cases draws its own way.
    virtual void Execute(void* pParam);
    virtual void GetRenderCase(void* pParam);
    virtual void RenderCharTgtSelecting(RwTexture* pBaseTexture);
    // The 2 by 2 texture of the colour with alpha 255, made once and cached.
    virtual RwTexture* GetTinyColorTex(RwRGBA* pColor);

    // Gives back the textures every pipe holds; the engine must still run.
    static void DestroyAllTextures();

    static RwTexture* m_pPetrify;
    static int m_ToggleEMUVAni;

protected:
    // Direct3D 9 texture-stage operations and arguments.
    enum : std::uint32_t {
        DISABLE = 1,
        SELECTARG1 = 2,
        MODULATE = 4,
        MODULATE2X = 5,
        ADD = 7,
        BLENDTEXTUREALPHA = 13,
        MODULATEALPHA_ADDCOLOR = 18,
    };
    enum : std::uint32_t { DIFFUSE = 0, CURRENT = 1, TEXTURE = 2, TFACTOR = 3, TEMP = 5 };

    static SCharMeshPipeStage Stage(std::uint32_t coords, std::uint32_t colorOp, std::uint32_t colorArg1,
                                    std::uint32_t colorArg2, std::uint32_t alphaOp, std::uint32_t alphaArg1,
                                    std::uint32_t alphaArg2, RwTexture* pTexture = nullptr);
    // The ramp stage and the closing material-colour stage every case ends with.
    SCharMeshPipeStage ToonStage() const;
    static SCharMeshPipeStage FactorStage();

    enum ERenderCase { CASE_PETRIFY, CASE_VEST, CASE_DOGI_EMBLEM, CASE_DOGI, CASE_ENVMAP, CASE_PLAIN };
    // The cases, each on the stages of its pipe.
    virtual void RenderPetrify() {}
    virtual void RenderGumeriWithVest() {}
    virtual void RenderCHARWithDogiEmblem() {}
    virtual void RenderCHARWithDogi() {}
    virtual void RenderCHARNMVWithSEM() {}
    virtual void RenderCHARPlayers() {}
    // Analyses the mesh, saves the engine states and says which case draws it.
    ERenderCase BeginCase(void* pParam);
    // The reset, the highlight and the restored states after the case.
    void EndCase();
    static void LoadPetrify();
    void SaveRenderStates();
    void RestoreRenderStates();
    // Sets the stages from 0 up, the texture factor, and draws the mesh once.
    void DrawCase(const SCharMeshPipeStage* pStages, int nCount, std::uint32_t uiTextureFactor);
    // Every stage back to coordinates of its own number, no texture, modulate on 0 and disabled above.
    void ResetStages();
    void DrawMesh();
    // Stage 0 back to the texture times the current colour with the vertex alpha, no texture.
    void ResetStage0();
    std::uint32_t UniformColor() const;
    // The additive pass over one texture, shared by the highlight of every pipe.
    void DrawAddColorPass(RwTexture* pTexture);
    std::uint32_t MaterialFlags() const;
    // The glow's UV matrix as the device takes it; null without one.
    const float* GlowTransform();

    float m_mSphereMap[4][4];
    std::map<std::uint32_t, RwTexture*> m_mapTinyColorTex;
    std::uint32_t m_uiMaterialColor = 0;
    std::uint32_t m_uiSkinColor = 0;
    std::uint32_t m_uiTFactorColor = 0;
    std::intptr_t m_nSrcBlend = 0;
    std::intptr_t m_nDestBlend = 0;
    std::intptr_t m_nZWrite = 0;
    std::intptr_t m_nVertexAlpha = 0;
    RwTexture* m_pEMUVTexture = nullptr;
    RwMatrixTag* m_pEMUVMatrix = nullptr;
    float m_mEMUV[16] = {};
    int m_bEMUV = 0;
    RwTexture* m_pBaseTexture = nullptr;
    RwTexture* m_pExtraTexture = nullptr;
    int m_bDogiEmblem = 0;
    int m_bDogi = 0;
    RwTexture* m_pSkinTexture = nullptr;
    RwTexture* m_pTinyColorTex = nullptr;
    SMaterialRenderParam m_sParam{};
    RwRGBA* m_pMaterialColor = nullptr;
    RwTexture* m_pEnvMapTexture = nullptr;
    int m_bPetrify = 0;
    std::set<std::uint32_t> m_setReportedSkin;

private:
    void ApplyStage(std::uint32_t uiStage, const SCharMeshPipeStage& stage);
};
