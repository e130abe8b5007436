// The same cases on fewer stages: the uniform colour comes from the texture
// factor, and the material colour stage and the glow are left out.
#include "presentation/character/QelPLCharMeshRenderPipe00.h"

#include <iterator>

namespace {
using S = SCharMeshPipeStage;
} // namespace

// The one instance is made on the first call and kept for the rest of the run. Sharing it works
// because a case reads the state of the mesh being drawn, not of any one character.
CQelPLCharMeshRenderPipe00* CQelPLCharMeshRenderPipe00::GetInstance()
{
    static CQelPLCharMeshRenderPipe00* pPipe = new CQelPLCharMeshRenderPipe00;
    return pPipe;
}

void CQelPLCharMeshRenderPipe00::RenderPetrify()
{
    // Stage 0 reads the petrify texture in place of the mesh's own base texture, for colour and
    // alpha alike, so no base texture appears in this case.
    const S stages[] = {
        Stage(S::SET0, SELECTARG1, TEXTURE, CURRENT, SELECTARG1, TEXTURE, CURRENT, m_pPetrify),
        ToonStage(),
    };
    DrawCase(stages, int(std::size(stages)), m_uiMaterialColor);
}

void CQelPLCharMeshRenderPipe00::RenderGumeriWithVest()
{
    // The vest goes over the skin by its own alpha: at 0.25 a pixel is a quarter vest and three
    // quarters base times skin. Both later alpha operations select the current alpha, so the base
    // texture's alpha comes through unchanged.
    const S stages[] = {
        Stage(S::SET0, SELECTARG1, TEXTURE, CURRENT, SELECTARG1, TEXTURE, CURRENT, m_pBaseTexture),
        Stage(S::SET0, MODULATE, TEXTURE, CURRENT, SELECTARG1, CURRENT, CURRENT, m_pSkinTexture),
        Stage(S::SET0, BLENDTEXTUREALPHA, TEXTURE, CURRENT, SELECTARG1, CURRENT, CURRENT, m_pExtraTexture),
        ToonStage(),
    };
    DrawCase(stages, int(std::size(stages)), m_uiMaterialColor);
}

void CQelPLCharMeshRenderPipe00::RenderCHARWithDogiEmblem()
{
    S base = Stage(S::SET0, SELECTARG1, TEXTURE, CURRENT, DISABLE, TEXTURE, CURRENT, m_pBaseTexture);
    base.bAlphaCheck = true;
    // The emblem is blended after the uniform colour, so that colour doesn't tint it, but before
    // the ramp, so both are shaded together. It reads the second coordinate set.
    const S stages[] = {
        base,
        FactorStage(),
        Stage(S::SET1, BLENDTEXTUREALPHA, TEXTURE, CURRENT, SELECTARG1, CURRENT, CURRENT, m_sParam.emblem),
        ToonStage(),
    };
    DrawCase(stages, int(std::size(stages)), UniformColor());
}

void CQelPLCharMeshRenderPipe00::RenderCHARWithDogi()
{
    S base = Stage(S::SET0, SELECTARG1, TEXTURE, CURRENT, DISABLE, TEXTURE, CURRENT, m_pBaseTexture);
    base.bAlphaCheck = true;
    const S stages[] = {base, FactorStage(), ToonStage()};
    DrawCase(stages, int(std::size(stages)), UniformColor());
}

void CQelPLCharMeshRenderPipe00::RenderCHARNMVWithSEM()
{
    S base = Stage(S::SET0, SELECTARG1, TEXTURE, CURRENT, SELECTARG1, TEXTURE, CURRENT, m_pBaseTexture);
    base.bAlphaCheck = true;
    S env = Stage(S::NORMAL, ADD, TEXTURE, CURRENT, SELECTARG1, CURRENT, CURRENT, m_pEnvMapTexture);
    // The reflection is added after the ramp and so keeps its brightness in shaded areas. The
    // matrix belongs to the pipe, which outlives the draw.
    env.pTransform = &m_mSphereMap[0][0];
    const S stages[] = {base, ToonStage(), env};
    DrawCase(stages, int(std::size(stages)), m_uiTFactorColor);
}

void CQelPLCharMeshRenderPipe00::RenderCHARPlayers()
{
    S base = Stage(S::SET0, SELECTARG1, TEXTURE, CURRENT, DISABLE, TEXTURE, CURRENT, m_pBaseTexture);
    base.bAlphaCheck = true;
    const S stages[] = {base, ToonStage()};
    DrawCase(stages, int(std::size(stages)), m_uiTFactorColor);
}
