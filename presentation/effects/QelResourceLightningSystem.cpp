/*
 * Loads the shared vertex-system part first, then the bolt's own 28-byte block.
 */
#include "presentation/effects/QelResourceLightningSystem.h"

int CQelResourceLightningSystem::Load(CQelRecordReader& in)
{
    CQelResourceImVertexSystem::Load(in);
    in.Bytes(m_LightningSystem, sizeof m_LightningSystem);
    return in.Ok() ? 1 : 0;
}
