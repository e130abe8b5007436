/*
 * Reads a decal's own blocks after the shared vertex data, accepting the shorter standard block of
 * older files.
 */
#include "presentation/effects/records/QelResourceDecalSystem.h"

#include "presentation/effects/records/QelEffectFileVersion.h"

int CQelResourceDecalSystem::Load(CQelRecordReader& in)
{
    CQelResourceImVertexSystem::Load(in);
    // Before version 8 the block ended before its height offset and colour.
    const std::int64_t stored = CQelEffectFileVersion::m_nVersion >= 8 ? 32 : 24;
    // Filled aside, so that a failed read leaves m_EmitterStandard with the values it had.
    SQelDecalEmitterStandard block;
    if (in.Bytes(&block, stored)) {
        if (stored == 24) {
            block.fYOffset = 0.02f;
            block.color = RwRGBA{255, 255, 255, 255};
        }
        m_EmitterStandard = block;
    }
    QelReadBlock(in, m_EmitterPrtRotate);
    QelReadBlock(in, m_EmitterUVAnim);
    return in.Ok() ? 1 : 0;
}
