// The pipes share the analysis of a mesh's material, the stage programming,
// the draw and the highlight; each pipe only chooses its cases' stages.
#include "presentation/character/QelPLCharMeshRenderPipe.h"

#include <algorithm>
#include <vector>

#include "core/RwsDebugStream.h"
#include "engine/RpMaterial.h"
#include "engine/RpQelMaterialExt.h"
#include "engine/RwEngine.h"
#include "engine/RwTexture.h"
#include "engine/types/RwMatrix.h"
#include "port/device/BgfxD3D9Device.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxD3D9Transforms.h"
#include "port/device/BgfxToonPipeline.h"
#include "presentation/character/QelD3D9States.h"
#include "presentation/character/QelDefaultItemTable.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLResourceManager.h"

namespace {

using namespace qeld3d9;
// Draws a character mesh, one material at a time, through the Direct3D 9 texture stages. Execute
// hands the parameters to BeginCase, which analyses the material into members, saves the engine
// states and picks a case; that case's method programs the stages and draws, and EndCase clears
// the stages, adds the highlight and restores the states. The analysis lives in the pipe, so the
// drawing helpers rely on BeginCase having run for the current mesh. The pipes share one petrify
// texture and a list of live pipes, through which DestroyAllTextures reaches each pipe's own
// colour textures.
constexpr std::uint32_t kMaterialSkin = 0x1, kMaterialEMUV = 0x40, kMaterialDogiEmblem = 0x100,
                        kMaterialAlphaCheck = 0x400, kMaterialDogiA = 0x800, kMaterialPetrify = 0x1000,
                        kMaterialDogiB = 0x2000;
constexpr std::uint32_t kGeometrySecondCoords = 0x80;
// The number of stages that DrawCase may fill and ResetStages clears; the two must agree, or a
// stage would leak into the next mesh.
constexpr int kStages = 7;

std::uint32_t Argb(const RwRGBA& c)
{
    // Alpha goes in the top byte: red 255, green 128, blue 0, alpha 255 gives 0xFFFF8000.
    return std::uint32_t(c.alpha) << 24 | std::uint32_t(c.red) << 16 | std::uint32_t(c.green) << 8 | c.blue;
}

std::vector<CQelPLCharMeshRenderPipe*>& LivePipes()
{
    // A local static is made on first use, so a pipe constructed during static initialisation can
    // already register itself.
    static std::vector<CQelPLCharMeshRenderPipe*> pipes;
    return pipes;
}

} // namespace

RwTexture* CQelPLCharMeshRenderPipe::m_pPetrify = nullptr;
int CQelPLCharMeshRenderPipe::m_ToggleEMUVAni = 1;

// The matrix turns a normal's -1 to 1 range into texture coordinates of 0 to 1, with v flipped: u
// = 0.5x + 0.5 and v = 0.5 - 0.5y. A normal of (0, 1, 0) lands at (0.5, 0). The offset sits in the
// fourth row because Direct3D multiplies row vectors.
CQelPLCharMeshRenderPipe::CQelPLCharMeshRenderPipe()
    : m_mSphereMap{
          {0.5f, 0.0f, 0.0f, 0.0f}, {0.0f, -0.5f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.5f, 0.5f, 0.0f, 0.0f}}
{
    LoadPetrify();
    LivePipes().push_back(this);
}

void CQelPLCharMeshRenderPipe::LoadPetrify()
{
    // Loads only while the pointer is null, so calling it for each petrified mesh is cheap, and a
    // load that gave null is tried again next time.
    if (m_pPetrify == nullptr)
        m_pPetrify = CQelPLResourceManager::GetInstance()->LoadTexture("petrify", "texture/effect/");
}

CQelPLCharMeshRenderPipe::~CQelPLCharMeshRenderPipe()
{
    auto& pipes = LivePipes();
    pipes.erase(std::remove(pipes.begin(), pipes.end(), this), pipes.end());
}

void CQelPLCharMeshRenderPipe::DestroyAllTextures()
{
    // The pipes outlive the engine; their textures must not.
    CQelPLResourceManager* pManager = CQelPLResourceManager::GetInstance();
    for (CQelPLCharMeshRenderPipe* pPipe : LivePipes()) {
        for (const auto& [colour, pTexture] : pPipe->m_mapTinyColorTex)
            pManager->UnLoadTexture(pTexture);
        // Emptying the map keeps GetTinyColorTex from handing out a released texture; the colours
        // are made again on demand.
        pPipe->m_mapTinyColorTex.clear();
    }
    if (m_pPetrify != nullptr)
        pManager->UnLoadTexture(m_pPetrify);
    m_pPetrify = nullptr;
}

// Keeps one small texture per colour, keyed with alpha forced to 255, so two colours that differ
// only in alpha share an entry. A failed creation is not stored and is tried again on the next
// call. The textures stay in the map until DestroyAllTextures.
RwTexture* CQelPLCharMeshRenderPipe::GetTinyColorTex(RwRGBA* pColor)
{
    if (pColor == nullptr)
        return nullptr;
    RwRGBA opaque = *pColor;
    opaque.alpha = 255;
    const std::uint32_t key = Argb(opaque);
    if (const auto it = m_mapTinyColorTex.find(key); it != m_mapTinyColorTex.end())
        return it->second;
    CQelPLResourceManager* pManager = CQelPLResourceManager::GetInstance();
    RwTexture* pTexture = pManager->CreateTexture("TinyColorTex", 2, 2, 32, rwRASTERFORMAT8888);
    if (pTexture == nullptr)
        return nullptr;
    pManager->SetColor(pTexture, key);
    m_mapTinyColorTex.emplace(key, pTexture);
    return pTexture;
}

std::uint32_t CQelPLCharMeshRenderPipe::MaterialFlags() const
{
    return m_sParam.material != nullptr ? RpQelMaterialExtGetFlag(m_sParam.material) : 0;
}

// Sorts out what the material needs before anything is drawn. The per-mesh results are cleared or
// reassigned here because the pipe is reused for mesh after mesh. pParam must point to a
// SMaterialRenderParam with a material.
void CQelPLCharMeshRenderPipe::GetRenderCase(void* pParam)
{
    m_bDogi = 0;
    m_pTinyColorTex = nullptr;
    m_pSkinTexture = nullptr;
    // MaterialFlags reads the material out of m_sParam, so this copy has to come before it.
    m_sParam = *static_cast<SMaterialRenderParam*>(pParam);
    RpMaterial* pMaterial = m_sParam.material;
    const std::uint32_t flags = MaterialFlags();
    m_bPetrify = (flags & kMaterialPetrify) ? 1 : 0;
    if (m_bPetrify)
        LoadPetrify(); // again after the textures went with an engine
    m_pMaterialColor = &pMaterial->color;

    const bool second = (m_sParam.flags & kGeometrySecondCoords) != 0;
    // An emblem material without an emblem texture falls back to the plain dogi case. Without
    // second coordinates the emblem flag counts for nothing, and only the two dogi flags below can
    // still set m_bDogi.
    if (second && (flags & kMaterialDogiEmblem) && m_sParam.emblem == nullptr)
        m_bDogi = 1;
    if (flags & (kMaterialDogiA | kMaterialDogiB))
        m_bDogi = 1;
    m_pEnvMapTexture = RpQelMaterialExtGetEnvMapTexture(pMaterial);
    m_bDogiEmblem = second && (flags & kMaterialDogiEmblem) && m_sParam.emblem != nullptr ? 1 : 0;
    if (m_bDogi || m_bDogiEmblem)
        m_pTinyColorTex = GetTinyColorTex(m_sParam.uniformColor);
    m_pBaseTexture = pMaterial->texture;
    m_pExtraTexture = RpQelMaterialExtGetTexture(pMaterial);
    m_uiMaterialColor = Argb(pMaterial->color);
    m_bEMUV = (flags & kMaterialEMUV) ? 1 : 0;
    m_pEMUVTexture = m_bEMUV ? RpQelMaterialExtGetUVTexture(pMaterial) : nullptr;
    m_pEMUVMatrix = m_bEMUV ? RpQelMaterialExtGetUVTransform(pMaterial) : nullptr;
    // Without the skin flag or a skin colour the texture factor is the material colour unchanged,
    // and m_pSkinTexture stays null from the top.
    if (!(flags & kMaterialSkin) || m_sParam.skinColor == nullptr) {
        m_uiTFactorColor = m_uiMaterialColor;
        return;
    }
    const RwRGBA& skin = *m_sParam.skinColor;
    m_uiSkinColor = Argb(skin);
    const RwRGBA& mat = pMaterial->color;
    auto product = [](std::uint32_t a, std::uint32_t b) {
        // Multiplies two bytes as fractions of 255 and cuts off the remainder: 128 and 128 give
        // 64.25, stored as 64.
        return static_cast<std::uint32_t>(static_cast<float>(a) / 255.0f * static_cast<float>(b) / 255.0f * 255.0f);
    };
    m_uiTFactorColor = product(skin.alpha, mat.alpha) << 24 | product(skin.red, mat.red) << 16 |
                       product(skin.green, mat.green) << 8 | product(skin.blue, mat.blue);
    RwRGBA opaque = skin;
    opaque.alpha = 255;
    // The skin textures are made as the table's skin colours are added, so a colour outside the
    // table has none.
    m_pSkinTexture = CQelDefaultItemTable::GetInstance()->GetSkinTex(Argb(opaque));
    // Once per colour: the mesh is drawn every frame.
    if (m_pSkinTexture == nullptr && m_setReportedSkin.insert(Argb(opaque)).second)
        RWS_ASSERT(false, "m_pSkinTexture Failed");
}

// Fills the fields that stages have in common. Transform, temporary result and alpha check keep
// their defaults, and a caller that needs them sets them on the returned value, as ToonStage does.
SCharMeshPipeStage CQelPLCharMeshRenderPipe::Stage(std::uint32_t coords, std::uint32_t colorOp, std::uint32_t colorArg1,
                                                   std::uint32_t colorArg2, std::uint32_t alphaOp,
                                                   std::uint32_t alphaArg1, std::uint32_t alphaArg2,
                                                   RwTexture* pTexture)
{
    SCharMeshPipeStage s;
    s.uiCoords = coords;
    s.uiColorOp = colorOp;
    s.uiColorArg1 = colorArg1;
    s.uiColorArg2 = colorArg2;
    s.uiAlphaOp = alphaOp;
    s.uiAlphaArg1 = alphaArg1;
    s.uiAlphaArg2 = alphaArg2;
    s.pTexture = pTexture;
    return s;
}

// Looks up the gradient texture by the vertex normal, turned into coordinates by the light
// direction matrix, and multiplies the result of the earlier stages by it. The shading therefore
// follows the light without using the mesh's own coordinates.
SCharMeshPipeStage CQelPLCharMeshRenderPipe::ToonStage() const
{
    SCharMeshPipeStage s =
        Stage(SCharMeshPipeStage::NORMAL, MODULATE, TEXTURE, CURRENT, MODULATE, TEXTURE, CURRENT, m_sParam.gradient);
    s.pTransform = m_sParam.lightDirection != nullptr ? &m_sParam.lightDirection[0][0] : nullptr;
    return s;
}

// Multiplies the colour and alpha so far by the texture factor, which is the value DrawCase is
// given.
SCharMeshPipeStage CQelPLCharMeshRenderPipe::FactorStage()
{
    return Stage(SCharMeshPipeStage::SET0, MODULATE, TFACTOR, CURRENT, MODULATE, TFACTOR, CURRENT);
}

// Widens the engine matrix to the 4 by 4 rows Direct3D reads, writing 0, 0, 0, 1 as the last
// column, since an RwMatrix keeps flags and padding in those places. The result points into the
// pipe, so the next call overwrites it. Null means the material has no moving glow matrix.
const float* CQelPLCharMeshRenderPipe::GlowTransform()
{
    if (m_pEMUVMatrix == nullptr)
        return nullptr;
    const RwMatrixTag& m = *m_pEMUVMatrix;
    const float rows[16] = {m.right.x, m.right.y, m.right.z, 0.0f, m.up.x,  m.up.y,  m.up.z,  0.0f,
                            m.at.x,    m.at.y,    m.at.z,    0.0f, m.pos.x, m.pos.y, m.pos.z, 1.0f};
    std::copy(std::begin(rows), std::end(rows), std::begin(m_mEMUV));
    return m_mEMUV;
}

void CQelPLCharMeshRenderPipe::ApplyStage(std::uint32_t uiStage, const SCharMeshPipeStage& s)
{
    const bool normal = s.uiCoords == SCharMeshPipeStage::NORMAL;
    RwD3D9SetTextureStageState(uiStage, kTexCoordIndex, s.uiCoords);
    // Only coordinates taken from normals go through a matrix, with two components kept. For the
    // others the transform is switched off, so a matrix left in the stage has no effect.
    RwD3D9SetTextureStageState(uiStage, kTextureTransformFlags, normal ? std::uint32_t{kCount2} : 0u);
    if (normal)
        RwD3D9SetTransform(kTexture0Transform + uiStage, s.pTransform);
    // Set only on request: other stages count on ResetStages having put the result back to
    // CURRENT.
    if (s.bResultTemp)
        RwD3D9SetTextureStageState(uiStage, kResultArg, TEMP);
    RwD3D9SetTextureStageState(uiStage, kColorOp, s.uiColorOp);
    RwD3D9SetTextureStageState(uiStage, kColorArg1, s.uiColorArg1);
    RwD3D9SetTextureStageState(uiStage, kColorArg2, s.uiColorArg2);
    RwD3D9SetTextureStageState(uiStage, kAlphaOp, s.uiAlphaOp);
    RwD3D9SetTextureStageState(uiStage, kAlphaArg1, s.uiAlphaArg1);
    RwD3D9SetTextureStageState(uiStage, kAlphaArg2, s.uiAlphaArg2);
    // The global flag is raised for this one SetTexture call and dropped right after, so that the
    // next texture bound does not inherit it.
    if (s.bAlphaCheck)
        g_DXT1AlphaChecker = MaterialFlags() & kMaterialAlphaCheck;
    RwD3D9SetTexture(s.pTexture, uiStage);
    g_DXT1AlphaChecker = 0;
}

// Programs stages 0 to nCount - 1 and draws once. Later stages are not touched: with nCount 3,
// stage 3 must still be DISABLE, as ResetStages leaves it, for the chain to end there. Entries
// beyond the seventh are ignored.
void CQelPLCharMeshRenderPipe::DrawCase(const SCharMeshPipeStage* pStages, int nCount, std::uint32_t uiTextureFactor)
{
    RwD3D9SetRenderState(kTextureFactor, uiTextureFactor);
    for (int i = 0; i < nCount && i < kStages; ++i)
        ApplyStage(static_cast<std::uint32_t>(i), pStages[i]);
    DrawMesh();
}

void CQelPLCharMeshRenderPipe::DrawMesh()
{
    BgfxToonDrawMesh(m_sParam.resEntryHeader, m_sParam.meshRecord);
}

void CQelPLCharMeshRenderPipe::Execute(void* pParam)
{
    switch (BeginCase(pParam)) {
    case CASE_PETRIFY: RenderPetrify(); break;
    case CASE_VEST: RenderGumeriWithVest(); break;
    case CASE_DOGI_EMBLEM: RenderCHARWithDogiEmblem(); break;
    case CASE_DOGI: RenderCHARWithDogi(); break;
    case CASE_ENVMAP: RenderCHARNMVWithSEM(); break;
    case CASE_PLAIN: RenderCHARPlayers(); break;
    }
    EndCase();
}

// The order of the tests is the priority: a petrified mesh with an extra texture draws as
// petrified, and an emblem material that also has an environment map draws as emblem. m_bDogi and
// m_bDogiEmblem can both be set, so the emblem is asked first.
CQelPLCharMeshRenderPipe::ERenderCase CQelPLCharMeshRenderPipe::BeginCase(void* pParam)
{
    GetRenderCase(pParam);
    SaveRenderStates();
    if (m_bPetrify)
        return CASE_PETRIFY;
    if (m_pExtraTexture != nullptr)
        return CASE_VEST;
    if (m_bDogiEmblem)
        return CASE_DOGI_EMBLEM;
    if (m_bDogi)
        return CASE_DOGI;
    return m_pEnvMapTexture != nullptr ? CASE_ENVMAP : CASE_PLAIN;
}

// The order matters: the highlight programs stage 0 and needs the later stages disabled, and it
// changes the blend states, so the restore comes last.
void CQelPLCharMeshRenderPipe::EndCase()
{
    ResetStages();
    RenderCharTgtSelecting(m_pBaseTexture);
    RestoreRenderStates();
}

// There is one set of saved values per pipe, so each BeginCase needs its EndCase before the next;
// a second save in between would overwrite the caller's states. Vertex alpha goes off here for the
// case's own drawing.
void CQelPLCharMeshRenderPipe::SaveRenderStates()
{
    m_nSrcBlend = GetEngineState(kEngineSrcBlend);
    m_nDestBlend = GetEngineState(kEngineDestBlend);
    m_nZWrite = GetEngineState(kEngineZWrite);
    m_nVertexAlpha = GetEngineState(kEngineVertexAlpha);
    SetEngineState(kEngineVertexAlpha, 0);
}

void CQelPLCharMeshRenderPipe::RestoreRenderStates()
{
    SetEngineState(kEngineSrcBlend, m_nSrcBlend);
    SetEngineState(kEngineDestBlend, m_nDestBlend);
    SetEngineState(kEngineZWrite, m_nZWrite);
    SetEngineState(kEngineVertexAlpha, m_nVertexAlpha);
}

// Returns stage 0 to texture times CURRENT, which at the first stage means the diffuse colour,
// with alpha taken from diffuse alone.
void CQelPLCharMeshRenderPipe::ResetStage0()
{
    RwD3D9SetTextureStageState(0, kTexCoordIndex, 0);
    RwD3D9SetTextureStageState(0, kTextureTransformFlags, 0);
    RwD3D9SetTextureStageState(0, kColorOp, MODULATE);
    RwD3D9SetTextureStageState(0, kColorArg1, TEXTURE);
    RwD3D9SetTextureStageState(0, kColorArg2, CURRENT);
    RwD3D9SetTextureStageState(0, kAlphaOp, SELECTARG1);
    RwD3D9SetTextureStageState(0, kAlphaArg1, DIFFUSE);
    RwD3D9SetTextureStageState(0, kAlphaArg2, CURRENT);
    RwD3D9SetTransform(kTexture0Transform, &CQelPLGlobal::m_mD3D9IdentityMatrix[0][0]);
    RwD3D9SetTexture(nullptr, 0);
    RwD3D9SetTextureStageState(0, kResultArg, CURRENT);
}

void CQelPLCharMeshRenderPipe::ResetStages()
{
    ResetStage0();
    // Direct3D stops at the first stage whose colour operation is DISABLE, so after this only
    // stage 0 works. Each stage also gets its own coordinate index, an identity matrix and no
    // texture, so nothing from this mesh reaches the next.
    for (std::uint32_t n = 1; n < kStages; ++n) {
        RwD3D9SetTextureStageState(n, kTexCoordIndex, n);
        RwD3D9SetTextureStageState(n, kTextureTransformFlags, 0);
        RwD3D9SetTextureStageState(n, kColorOp, DISABLE);
        RwD3D9SetTextureStageState(n, kColorArg1, TEXTURE);
        RwD3D9SetTextureStageState(n, kColorArg2, CURRENT);
        RwD3D9SetTextureStageState(n, kAlphaOp, DISABLE);
        RwD3D9SetTextureStageState(n, kAlphaArg1, TEXTURE);
        RwD3D9SetTextureStageState(n, kAlphaArg2, CURRENT);
        RwD3D9SetTransform(kTexture0Transform + n, &CQelPLGlobal::m_mD3D9IdentityMatrix[0][0]);
        RwD3D9SetTexture(nullptr, n);
        RwD3D9SetTextureStageState(n, kResultArg, CURRENT);
    }
}

// Gives 0, transparent black, when the mesh has no uniform colour.
std::uint32_t CQelPLCharMeshRenderPipe::UniformColor() const
{
    return m_sParam.uniformColor != nullptr ? Argb(*m_sParam.uniformColor) : 0;
}

// Draws the mesh a second time on top of itself, adding twice the add colour times the texture to
// what is there. An add colour of 64 over a white texel adds about 128 to the channel. It must run
// between BeginCase and EndCase, since it uses the saved depth-write value.
void CQelPLCharMeshRenderPipe::DrawAddColorPass(RwTexture* pTexture)
{
    RwD3D9SetTexture(pTexture, 0);
    RwD3D9SetTexture(nullptr, 1);
    // The first draw has already written the depth; this pass only adds colour.
    RwD3D9SetRenderState(kZWriteEnable, 0);
    const RwRGBA* pAdd = RpQelMaterialExtGetAddColor(m_sParam.material);
    // A missing add colour becomes 0, so the pass then adds nothing.
    RwD3D9SetRenderState(kTextureFactor, pAdd != nullptr ? Argb(*pAdd) : 0);
    SetEngineState(kEngineVertexAlpha, 1);
    SetEngineState(kEngineSrcBlend, kBlendOne);
    SetEngineState(kEngineDestBlend, kBlendOne);
    RwD3D9SetTextureStageState(0, kColorOp, MODULATE2X);
    RwD3D9SetTextureStageState(0, kColorArg1, TFACTOR);
    RwD3D9SetTextureStageState(0, kColorArg2, TEXTURE);
    RwD3D9SetTextureStageState(0, kAlphaOp, SELECTARG1);
    RwD3D9SetTextureStageState(0, kAlphaArg1, TEXTURE);
    DrawMesh();
    // Puts stage 0 back to the operations ResetStage0 had set, because no further reset follows in
    // EndCase.
    RwD3D9SetTextureStageState(0, kColorOp, MODULATE);
    RwD3D9SetTextureStageState(0, kColorArg1, TEXTURE);
    RwD3D9SetTextureStageState(0, kColorArg2, CURRENT);
    RwD3D9SetTextureStageState(0, kAlphaOp, SELECTARG1);
    RwD3D9SetTextureStageState(0, kAlphaArg1, DIFFUSE);
    SetEngineState(kEngineVertexAlpha, 0);
    RwD3D9SetRenderState(kZWriteEnable, static_cast<std::uint32_t>(m_nZWrite));
}

void CQelPLCharMeshRenderPipe::RenderCharTgtSelecting(RwTexture* pBaseTexture)
{
    // A petrified mesh takes its highlight through the petrify texture in place of its base
    // texture. Materials without the add-colour flag skip the second draw.
    if (MaterialFlags() & rpQELMATEXTADDCOLOR)
        DrawAddColorPass(m_bPetrify ? m_pPetrify : pBaseTexture);
}
