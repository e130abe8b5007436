/*
 * Reads a streak record: the shared vertex data, the fixed line block, then whatever optional
 * blocks the version and the flags call for.
 */
#include "presentation/effects/records/QelResourceLineSystem.h"

#include "presentation/effects/records/QelEffectFileVersion.h"

void CQelResourceLineSystem::Destroy()
{
    m_EmitterPrtMultiRotate.list.clear();
    CQelResourceImVertexSystem::Destroy();
}

int CQelResourceLineSystem::Load(CQelRecordReader& in)
{
    CQelResourceImVertexSystem::Load(in);
    QelReadBlock(in, m_EmitterStandard);
    if (CQelEffectFileVersion::m_nVersion == 3) {
        // Version 3 wrote every block and an empty list whatever its flags said.
        in.Skip(12 + 48 + 8);
        // The skipped 68 bytes are not kept: scale, rotation and keys stay as they were.
        return in.Ok() ? 1 : 0;
    }
    // The mask holds two bits; either one alone means a scale is stored.
    if (m_uiDataFlags & kQelEffectFlagSphereEmit)
        m_vEmitterSphereScale = in.Vec();
    if (m_uiDataFlags & kQelEffectFlagRotate)
        QelReadBlock(in, m_EmitterPrtRotate);
    if (m_uiDataFlags & kQelEffectFlagMultiRotate)
        QelReadList(in, m_EmitterPrtMultiRotate.list);
    return in.Ok() ? 1 : 0;
}
