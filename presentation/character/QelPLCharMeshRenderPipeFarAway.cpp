// Far away only the outline of a character reads, so one grey stage does.
#include "presentation/character/QelPLCharMeshRenderPipeFarAway.h"

#include "engine/RpMaterial.h"

namespace {
constexpr std::uint32_t kFarAwayGrey = 0x88888888u;
constexpr std::uint32_t kHighlighted = 0x4; // material flag: draw the add-colour pass
} // namespace

CQelPLCharMeshRenderPipeFarAway* CQelPLCharMeshRenderPipeFarAway::GetInstance()
{
    static CQelPLCharMeshRenderPipeFarAway* pPipe = new CQelPLCharMeshRenderPipeFarAway;
    return pPipe;
}

void CQelPLCharMeshRenderPipeFarAway::Execute(void* pParam)
{
    m_sParam = *static_cast<SMaterialRenderParam*>(pParam);
    SaveRenderStates();
    const SCharMeshPipeStage grey =
        Stage(SCharMeshPipeStage::SET0, SELECTARG1, TFACTOR, CURRENT, DISABLE, TEXTURE, CURRENT);
    DrawCase(&grey, 1, kFarAwayGrey);
    ResetStage0();
    if (MaterialFlags() & kHighlighted)
        DrawAddColorPass(m_sParam.material->texture);
    RestoreRenderStates();
}
