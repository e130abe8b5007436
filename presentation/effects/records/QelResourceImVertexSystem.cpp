/*
 * Reads what the vertex-drawn kinds share, as the first step of their own Load, and empties the
 * shared key lists.
 */
#include "presentation/effects/records/QelResourceImVertexSystem.h"

void CQelResourceImVertexSystem::Destroy()
{
    m_EmitterPrtMultiCol.list.clear();
    m_EmitterPrtMultiSize.list.clear();
    CQelResourceComponentSystem::Destroy();
}

int CQelResourceImVertexSystem::Load(CQelRecordReader& in)
{
    CQelResourceComponentSystem::Load(in);
    Load(in, m_strTextureName);
    // Blocks carry no tag, so these tests must keep the file's order: flags of 0x210 read the
    // size, then the colour keys.
    if (m_uiDataFlags & kQelEffectFlagColor)
        QelReadBlock(in, m_EmitterPrtCol);
    if (m_uiDataFlags & kQelEffectFlagSize)
        QelReadBlock(in, m_EmitterPrtSize);
    if (m_uiDataFlags & kQelEffectFlagMultiColor)
        QelReadList(in, m_EmitterPrtMultiCol.list);
    if (m_uiDataFlags & kQelEffectFlagMultiSize)
        QelReadList(in, m_EmitterPrtMultiSize.list);
    if (m_uiDataFlags & kQelEffectFlagFinish)
        QelReadBlock(in, m_EmitterPrtFinish);
    return in.Ok() ? 1 : 0;
}
