/*
 * Reads a mesh record in file order: the header, three file names, the fixed fields, the blocks
 * the data flags select and last the trail. Nothing is checked between the steps; the result comes
 * from the reader's state at the end.
 */
#include "presentation/effects/records/QelResourceMeshSystem.h"

#include "presentation/effects/records/QelEffectFileVersion.h"

void CQelResourceMeshSystem::Destroy()
{
    m_EmitterPrtMultiCol.list.clear();
    m_EmitterPrtMultiSize.list.clear();
    m_EmitterPrtMultiRotate.list.clear();
    CQelResourceComponentSystem::Destroy();
}

int CQelResourceMeshSystem::Load(CQelRecordReader& in)
{
    CQelResourceComponentSystem::Load(in);
    Load(in, m_strMeshFile);
    Load(in, m_strAniFile);
    Load(in, m_strUvFile);
    m_vMeshScale = in.Vec();
    QelReadBlock(in, m_rgbMeshColor);
    m_vRotateSpeed = in.Vec();
    m_bDepthWrite = in.U32();
    const std::uint32_t flags = m_uiDataFlags;
    if (flags & kQelEffectFlagColor)
        QelReadBlock(in, m_EmitterPrtCol);
    if (flags & kQelEffectFlagRotate)
        QelReadBlock(in, m_EmitterPrtRotate);
    if (flags & kQelEffectFlagSize)
        QelReadBlock(in, m_EmitterPrtSize);
    if (flags & kQelEffectFlagMultiColor)
        QelReadList(in, m_EmitterPrtMultiCol.list);
    if (flags & kQelEffectFlagMultiSize)
        QelReadList(in, m_EmitterPrtMultiSize.list);
    if (flags & kQelEffectFlagMultiRotate)
        QelReadList(in, m_EmitterPrtMultiRotate.list);
    // Before version 5 no finish block is expected even with the flag set; reading one there would
    // shift the trail that follows.
    if (CQelEffectFileVersion::m_nVersion >= 5 && (flags & kQelEffectFlagFinish))
        QelReadBlock(in, m_EmitterPrtFinish);
    LoadTrail(in, m_EmitterTrail);
    return in.Ok() ? 1 : 0;
}
