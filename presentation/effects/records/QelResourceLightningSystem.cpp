/*
 * Reads the shared vertex data, then the bolt's 28-byte block.
 */
#include "presentation/effects/records/QelResourceLightningSystem.h"

int CQelResourceLightningSystem::Load(CQelRecordReader& in)
{
    CQelResourceImVertexSystem::Load(in);
    QelReadBlock(in, m_EmitterStandard);
    return in.Ok() ? 1 : 0;
}
