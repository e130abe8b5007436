/*
 * Reads a particle system's record in one forward pass, and empties its lists on Destroy. The
 * fixed part comes first, then the blocks whose bits are set in the data flags, then the emitter
 * shape's values, the trail and an optional depth bias. Each read starts where the last one ended,
 * so the order of the steps is the layout.
 */
#include "presentation/effects/QelResourceParticleSystem.h"

#include "presentation/effects/QelResourceEffect.h"

void CQelResourceParticleSystem::Destroy()
{
    m_EmitterPrtMultiCol.list.clear();
    m_EmitterPrtMultiTexCoords.clear();
    m_EmitterPrtMultiSize.clear();
    m_EmitterPtList = SQelEmitterPointList{};
    CQelResourceComponentSystem::Destroy();
}

int CQelResourceParticleSystem::Load(CQelRecordReader& in)
{
    CQelResourceComponentSystem::Load(in);
    m_nEmitterShape = in.U32();
    m_nParticleBatch = in.U32();
    Load(in, m_strSubSystem);
    Load(in, m_strTextureName);
    in.Bytes(m_EmitterStandard.data(), static_cast<std::int64_t>(m_EmitterStandard.size()));
    in.Skip(8);
    const std::uint32_t flags = m_uiDataFlags;
    if (flags & 0x2)
        QelReadBlock(in, m_EmitterPrtCol);
    if (flags & 0x4)
        QelReadBlock(in, m_EmitterPrtTexCoords);
    if (flags & 0x8)
        QelReadBlock(in, m_EmitterPrt2DRotate);
    if (flags & 0x10)
        QelReadBlock(in, m_EmitterPrtSize);
    if (flags & 0x40)
        QelReadBlock(in, m_EmitterPrtMatrix);
    // The tests follow the order of the blocks in the record, not that of the bits: this high bit
    // comes before 0x80.
    if (flags & 0x02000000)
        QelReadBlock(in, m_EmitterPrtSpiral);
    if (flags & 0x80)
        m_vOrbitPoint = in.Vec();
    if (flags & 0x100) {
        QelReadBlock(in, m_EmitterPrtEmitter);
        in.Skip(4);
    }
    if (flags & 0x200)
        QelReadList(in, m_EmitterPrtMultiCol.list);
    if (flags & 0x400)
        QelReadList(in, m_EmitterPrtMultiTexCoords);
    if (flags & 0x1000)
        QelReadList(in, m_EmitterPrtMultiSize);
    switch (m_nEmitterShape) {
    case kQelEmitterShapeSphere:
        m_EmitterSphere.fRadius = in.F32();
        m_EmitterSphere.fRadiusBias = in.F32();
        m_EmitterSphere.nDirection = in.I32();
        break;
    case kQelEmitterShapeCircle:
        m_EmitterCircle.fRadius = in.F32();
        m_EmitterCircle.fRadiusBias = in.F32();
        m_EmitterCircle.fHeight = in.F32();
        m_EmitterCircle.nDirection = in.I32();
        m_EmitterCircle.fDirRotation = in.F32();
        break;
    case kQelEmitterShapePointList: {
        m_EmitterPtList.bUseDirection = in.U32();
        // The directions are stored whether used or not: a point takes 24 bytes.
        const std::uint32_t count = in.Count(24);
        // All points come first, then all directions: a count of 2 means 24 bytes of points
        // followed by 24 of directions.
        m_EmitterPtList.vecPoint.assign(count, RwV3d{});
        m_EmitterPtList.vecDirection.assign(count, RwV3d{});
        for (RwV3d& point : m_EmitterPtList.vecPoint)
            point = in.Vec();
        for (RwV3d& direction : m_EmitterPtList.vecDirection)
            direction = in.Vec();
        break;
    }
    // Other shapes read no values here, and the trail follows at once.
    default: break;
    }
    LoadTrail(in, m_EmitterTrail);
    // The version is shared by all effects and starts at 0, so it must be set before loading;
    // below 7 the bit alone reads nothing.
    if (CQelResourceEffect::m_nVersion >= 7 && (flags & 0x800000))
        m_uiDepthBias = in.U32();
    return in.Ok() ? 1 : 0;
}
