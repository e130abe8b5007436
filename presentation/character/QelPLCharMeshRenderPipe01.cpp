// Each case ends on the ramp and the material colour; the base texture's
// alpha masks the uniform colour, the vest's alpha the vest over the skin.
#include "presentation/character/QelPLCharMeshRenderPipe01.h"

#include <iterator>

namespace {
using S = SCharMeshPipeStage;
} // namespace

CQelPLCharMeshRenderPipe01* CQelPLCharMeshRenderPipe01::GetInstance()
{
    // Made on the first call and kept from then on; the constructor is private, so callers go
    // through here. Members such as the base texture and the colours hold one mesh's values at a
    // time.
    static CQelPLCharMeshRenderPipe01* pPipe = new CQelPLCharMeshRenderPipe01;
    return pPipe;
}

void CQelPLCharMeshRenderPipe01::RenderPetrify()
{
    const S stages[] = {
        Stage(S::SET0, SELECTARG1, TEXTURE, CURRENT, SELECTARG1, TEXTURE, CURRENT, m_pPetrify),
        ToonStage(),
        FactorStage(),
    };
    DrawCase(stages, int(std::size(stages)), m_uiMaterialColor);
}

void CQelPLCharMeshRenderPipe01::RenderGumeriWithVest()
{
    S base = Stage(S::SET0, SELECTARG1, TEXTURE, CURRENT, SELECTARG1, TEXTURE, CURRENT, m_pBaseTexture);
    base.bAlphaCheck = true;
    // The skin stage also multiplies the base alpha by the texture factor's alpha, which brings
    // the material's transparency in: an opaque texel with a factor alpha of 128 comes out at
    // about 0.5.
    const S skin = Stage(S::SET0, MODULATE, TEXTURE, CURRENT, MODULATE, TFACTOR, CURRENT, m_pSkinTexture);
    const S vest = Stage(S::SET0, BLENDTEXTUREALPHA, TEXTURE, CURRENT, SELECTARG1, CURRENT, CURRENT, m_pExtraTexture);
    if (m_bEMUV && m_ToggleEMUVAni) {
        // This stage writes to the temporary register: the colour so far, with the vest texture's
        // alpha beside it. The current register keeps the mesh's real alpha, which would be lost
        // if the vest's alpha were put there.
        S keep = Stage(S::SET0, SELECTARG1, CURRENT, CURRENT, SELECTARG1, TEXTURE, CURRENT, m_pExtraTexture);
        keep.bResultTemp = true;
        // Adds the glow scaled by the alpha kept in the temporary register, so only the vest
        // glows: a glow of 0.4 adds 0.2 where the vest's alpha is 0.5 and nothing on bare skin.
        S glow = Stage(S::NORMAL, MODULATEALPHA_ADDCOLOR, TEMP, TEXTURE, DISABLE, TEXTURE, CURRENT, m_pEMUVTexture);
        glow.pTransform = GlowTransform();
        const S stages[] = {base, skin, vest, keep, glow, ToonStage(), FactorStage()};
        DrawCase(stages, int(std::size(stages)), m_uiMaterialColor);
        return;
    }
    const S stages[] = {base, skin, vest, ToonStage(), FactorStage()};
    DrawCase(stages, int(std::size(stages)), m_uiMaterialColor);
}

void CQelPLCharMeshRenderPipe01::RenderCHARWithDogiEmblem()
{
    S base = Stage(S::SET0, SELECTARG1, TEXTURE, CURRENT, DISABLE, TEXTURE, CURRENT, m_pBaseTexture);
    base.bAlphaCheck = true;
    // The base texture is bound a second time after the emblem, and its alpha mixes the coloured
    // result with the plain texture: at 0.25 a pixel is a quarter uniform colour and emblem, three
    // quarters untouched texture. The uniform colour comes from a small texture because the draw's
    // one texture factor already carries another colour.
    const S stages[] = {
        base,
        Stage(S::SET0, MODULATE, TEXTURE, CURRENT, DISABLE, TEXTURE, CURRENT, m_pTinyColorTex),
        Stage(S::SET1, BLENDTEXTUREALPHA, TEXTURE, CURRENT, SELECTARG1, CURRENT, CURRENT, m_sParam.emblem),
        Stage(S::SET0, BLENDTEXTUREALPHA, CURRENT, TEXTURE, DISABLE, TEXTURE, CURRENT, m_pBaseTexture),
        ToonStage(),
        FactorStage(),
    };
    DrawCase(stages, int(std::size(stages)), m_uiTFactorColor);
}

void CQelPLCharMeshRenderPipe01::RenderCHARWithDogi()
{
    const S stages[] = {
        Stage(S::SET0, SELECTARG1, TEXTURE, CURRENT, DISABLE, TEXTURE, CURRENT, m_pBaseTexture),
        Stage(S::SET0, MODULATE, TEXTURE, CURRENT, DISABLE, TEXTURE, CURRENT, m_pTinyColorTex),
        Stage(S::SET0, BLENDTEXTUREALPHA, CURRENT, TEXTURE, DISABLE, TEXTURE, CURRENT, m_pBaseTexture),
        ToonStage(),
        FactorStage(),
    };
    DrawCase(stages, int(std::size(stages)), m_uiTFactorColor);
}

void CQelPLCharMeshRenderPipe01::RenderCHARNMVWithSEM()
{
    S base = Stage(S::SET0, SELECTARG1, TEXTURE, CURRENT, SELECTARG1, TEXTURE, CURRENT, m_pBaseTexture);
    base.bAlphaCheck = true;
    S env = Stage(S::NORMAL, ADD, TEXTURE, CURRENT, SELECTARG1, CURRENT, CURRENT, m_pEnvMapTexture);
    env.pTransform = &m_mSphereMap[0][0];
    // The reflection comes after the ramp, which leaves it unshaded, and before the closing stage,
    // so the material colour still applies to it.
    const S stages[] = {base, ToonStage(), env, FactorStage()};
    DrawCase(stages, int(std::size(stages)), m_uiTFactorColor);
}

void CQelPLCharMeshRenderPipe01::RenderCHARPlayers()
{
    S base = Stage(S::SET0, SELECTARG1, TEXTURE, CURRENT, SELECTARG1, TEXTURE, CURRENT, m_pBaseTexture);
    base.bAlphaCheck = true;
    // The glow needs both a mesh that has one and the global switch; otherwise the shorter list
    // below is drawn.
    if (m_bEMUV && m_ToggleEMUVAni) {
        S glow = Stage(S::NORMAL, ADD, TEXTURE, CURRENT, SELECTARG1, CURRENT, CURRENT, m_pEMUVTexture);
        glow.pTransform = GlowTransform();
        const S stages[] = {base, ToonStage(), glow, FactorStage()};
        DrawCase(stages, int(std::size(stages)), m_uiTFactorColor);
        return;
    }
    const S stages[] = {base, ToonStage(), FactorStage()};
    DrawCase(stages, int(std::size(stages)), m_uiTFactorColor);
}
