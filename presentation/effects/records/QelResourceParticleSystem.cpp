/*
 * Reads a particle record and turns it into what the particle engine needs. Load fills the record;
 * CreateParticleClass builds an emitter class and a particle class from its flags and list sizes;
 * ResourceDataCopy then writes the record's values into an emitter of that class. The data flags
 * steer all three steps, so flags and lists must stay unchanged between making the classes and
 * copying into an emitter.
 */
#include "presentation/effects/records/QelResourceParticleSystem.h"

#include "presentation/effects/records/QelEffectFileVersion.h"

#include "engine/RpPrtAdv.h"
#include "engine/RpPrtStd.h"

#include <algorithm>
#include <cstring>

namespace qel_resource_particle_detail {

// The engine's settings for the record's key lists and point list.
RpPrtAdvSettings Settings(const CQelResourceParticleSystem& r)
{
    // These counts tell the engine how much room each list needs. ResourceDataCopy later copies
    // whole lists under the same flags without comparing sizes, so a list that grew in between
    // would overrun its room.
    RpPrtAdvSettings settings{};
    if ((r.m_nEmitterShape & 0x30000) == kQelEmitterShapePointList) {
        settings.numPoints = static_cast<int32_t>(r.m_EmitterPtList.vecPoint.size());
        settings.pointsHaveNormals = r.m_EmitterPtList.bUseDirection ? 1 : 0;
    }
    if (r.m_uiDataFlags & 0x200)
        settings.numColorKeys = static_cast<int32_t>(r.m_EmitterPrtMultiCol.list.size());
    if (r.m_uiDataFlags & 0x1000)
        settings.numSizeKeys = static_cast<int32_t>(r.m_EmitterPrtMultiSize.size());
    if (r.m_uiDataFlags & 0x400)
        settings.numTexCoordKeys = static_cast<int32_t>(r.m_EmitterPrtMultiTexCoords.size());
    return settings;
}

void* Property(RpPrtStdEmitterClass* eClass, RpPrtStdEmitter* emitter, int32_t code)
{
    // The offset comes from the class's property table, so the emitter must be one of this class.
    // Callers take null as a property that is not there.
    return rpPrtStdProperty<void>(emitter, RpPrtStdPropTabGetPropOffset(eClass->propTab, code));
}

// A block stored as the engine lays the property out.
template <typename Block>
void CopyBlock(RpPrtStdEmitterClass* eClass, RpPrtStdEmitter* emitter, int32_t code, const Block& block,
               std::size_t size)
{
    // The caller gives the size, often that of the engine's type. Block must be at least that long
    // and start with the same fields; anything it holds beyond the size is not copied.
    if (void* to = Property(eClass, emitter, code))
        std::memcpy(to, &block, size);
}

// A key list: its count, and its keys into the room the engine made for them.
template <typename Table, typename Key, typename EngineKey>
void CopyKeys(RpPrtStdEmitterClass* eClass, RpPrtStdEmitter* emitter, int32_t code, const std::vector<Key>& keys,
              EngineKey* Table::*list, std::uint32_t Table::*count)
{
    // Keys go over as raw bytes, so both types need the same layout; this check catches only a
    // difference in size.
    static_assert(sizeof(Key) == sizeof(EngineKey));
    auto* table = static_cast<Table*>(Property(eClass, emitter, code));
    if (table == nullptr || table->*list == nullptr)
        return;
    // Set for an empty list too, which leaves the emitter with a count of 0.
    table->*count = static_cast<std::uint32_t>(keys.size());
    if (!keys.empty())
        std::memcpy(table->*list, keys.data(), keys.size() * sizeof(Key));
}

} // namespace qel_resource_particle_detail

void CQelResourceParticleSystem::Destroy()
{
    m_EmitterPrtMultiCol.list.clear();
    m_EmitterPrtMultiTexCoords.clear();
    m_EmitterPrtMultiSize.clear();
    // A fresh list resets the direction flag along with both vectors.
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
    // The blocks lie in the order of these tests, not in that of the flag values: the spiral,
    // 0x02000000, comes between 0x40 and 0x80. Moving a test would misread everything after it.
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
    if (flags & 0x02000000)
        QelReadBlock(in, m_EmitterPrtSpiral);
    if (flags & 0x80)
        m_vOrbitPoint = in.Vec();
    // Read whenever the flag is set, even when m_strSubSystem is empty, to keep the reader in
    // step; the methods below decide whether the block is used.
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
    // A shape other than these three reads nothing here, and the trail follows at once.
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
        // All points come first, then all directions: 10 points are 120 bytes of positions
        // followed by 120 bytes of directions.
        m_EmitterPtList.vecPoint.assign(count, RwV3d{});
        m_EmitterPtList.vecDirection.assign(count, RwV3d{});
        for (RwV3d& point : m_EmitterPtList.vecPoint)
            point = in.Vec();
        for (RwV3d& direction : m_EmitterPtList.vecDirection)
            direction = in.Vec();
        break;
    }
    default: break;
    }
    LoadTrail(in, m_EmitterTrail);
    if (CQelEffectFileVersion::m_nVersion >= 7 && (flags & 0x800000))
        m_uiDepthBias = in.U32();
    return in.Ok() ? 1 : 0;
}

int CQelResourceParticleSystem::CreateParticleClass(RpPrtStdEmitterClass*& pEmitterClass,
                                                    RpPrtStdParticleClass*& pParticleClass) const
{
    namespace d = qel_resource_particle_detail;
    const RpPrtAdvSettings settings = d::Settings(*this);
    std::uint32_t emitterFlags = m_nEmitterShape | m_uiDataFlags | 0x21;
    // An emitter block without a sub-system name is dropped. The particle flags below and
    // ResourceDataCopy make the same test, and the three must agree on whether the property
    // exists.
    if (m_strSubSystem.empty())
        emitterFlags &= ~0x100u;
    pEmitterClass = RpPrtAdvEClassStdCreate(emitterFlags, &settings);
    if (pEmitterClass == nullptr)
        return 0;
    // Flags 0x4, 0x8, 0x10 and 0x40 move up one bit; 0x2 is outside the mask and comes in as the 4
    // that makes 65 into 69. Data flags of 0x1E give 0x3C shifted, 0x38 masked, and 0x7D with the
    // 69.
    std::uint32_t particleFlags = ((m_uiDataFlags << 1) & 0xB8) | ((m_uiDataFlags & 0x2) ? 69u : 65u);
    if ((m_uiDataFlags & 0x100) && !m_strSubSystem.empty())
        particleFlags |= 0x100;
    // These bits, the key-list flags among them, keep their place and are not shifted.
    particleFlags |= m_uiDataFlags & 0x1E00;
    pParticleClass = RpPrtAdvPClassStdCreate(particleFlags, &settings);
    // A result of 0 here still leaves pEmitterClass set to the class made above.
    return pParticleClass != nullptr ? 1 : 0;
}

int CQelResourceParticleSystem::ResourceDataCopy(RpPrtStdEmitterClass* pEmitterClass, RpPrtStdEmitter* pEmitter) const
{
    namespace d = qel_resource_particle_detail;
    if (pEmitterClass == nullptr || pEmitter == nullptr)
        return 0;
    const std::uint32_t f = m_uiDataFlags;
    if (f & 0x2)
        d::CopyBlock(pEmitterClass, pEmitter, rpPRTSTDPROPERTYCODEEMITTERPRTCOLOR, m_EmitterPrtCol,
                     sizeof(RpPrtStdEmitterPrtColor));
    if (f & 0x4)
        d::CopyBlock(pEmitterClass, pEmitter, rpPRTSTDPROPERTYCODEEMITTERPRTTEXCOORDS, m_EmitterPrtTexCoords,
                     sizeof(RpPrtStdEmitterPrtUV));
    if (f & 0x8)
        d::CopyBlock(pEmitterClass, pEmitter, rpPRTSTDPROPERTYCODEEMITTERPRT2DROTATE, m_EmitterPrt2DRotate,
                     sizeof(RpPrtStdEmitterPrtSpin));
    if (f & 0x10)
        d::CopyBlock(pEmitterClass, pEmitter, rpPRTSTDPROPERTYCODEEMITTERPRTSIZE, m_EmitterPrtSize,
                     sizeof(RpPrtStdEmitterPrtScale));
    if (f & 0x40)
        d::CopyBlock(pEmitterClass, pEmitter, rpPRTSTDPROPERTYCODEEMITTERPRTMATRIX, m_EmitterPrtMatrix,
                     sizeof(RpPrtStdEmitterPrtOrient));
    // Same condition as in CreateParticleClass: without a name the class was made without this
    // property.
    if ((f & 0x100) && !m_strSubSystem.empty())
        d::CopyBlock(pEmitterClass, pEmitter, rpPRTADVPROPERTYCODEEMITTERPRTEMITTER, m_EmitterPrtEmitter,
                     sizeof m_EmitterPrtEmitter);
    if (f & 0x200)
        d::CopyKeys(pEmitterClass, pEmitter, rpPRTADVPROPERTYCODEEMITTERPRTMULTICOLOR, m_EmitterPrtMultiCol.list,
                    &RpPrtAdvEmtPrtMultiColor::list, &RpPrtAdvEmtPrtMultiColor::numCol);
    if (f & 0x400)
        d::CopyKeys(pEmitterClass, pEmitter, rpPRTADVPROPERTYCODEEMITTERPRTMULTITEXCOORDS, m_EmitterPrtMultiTexCoords,
                    &RpPrtAdvEmtPrtMultiTextures::list, &RpPrtAdvEmtPrtMultiTextures::numTex);
    if (f & 0x1000)
        d::CopyKeys(pEmitterClass, pEmitter, rpPRTADVPROPERTYCODEEMITTERPRTMULTISIZE, m_EmitterPrtMultiSize,
                    &RpPrtAdvEmtPrtMultiSize::list, &RpPrtAdvEmtPrtMultiSize::numSize);
    // Only the two shape bits count here, as in Settings, which made room for the points by the
    // same test.
    switch (m_nEmitterShape & 0x30000) {
    case kQelEmitterShapeSphere:
        d::CopyBlock(pEmitterClass, pEmitter, rpPRTADVPROPERTYCODEEMITTERSPHERE, m_EmitterSphere,
                     sizeof(RpPrtAdvEmtSphere));
        break;
    case kQelEmitterShapeCircle:
        d::CopyBlock(pEmitterClass, pEmitter, rpPRTADVPROPERTYCODEEMITTERCIRCLE, m_EmitterCircle,
                     sizeof(RpPrtAdvEmtCircle));
        break;
    case kQelEmitterShapePointList:
        if (auto* list = static_cast<RpPrtAdvEmtPtList*>(
                d::Property(pEmitterClass, pEmitter, rpPRTADVPROPERTYCODEEMITTERPOINTLIST));
            list != nullptr && list->pointList != nullptr) {
            const std::size_t n = m_EmitterPtList.vecPoint.size();
            list->numPoint = static_cast<std::uint32_t>(n);
            list->useDirection = m_EmitterPtList.bUseDirection;
            std::copy_n(m_EmitterPtList.vecPoint.begin(), n, list->pointList);
            // Settings asks for directions by the same bUseDirection. The smaller size keeps the
            // copy inside vecDirection should it be shorter than the points; Load gives both the
            // same length.
            if (m_EmitterPtList.bUseDirection && list->pointDir != nullptr)
                std::copy_n(m_EmitterPtList.vecDirection.begin(), std::min(n, m_EmitterPtList.vecDirection.size()),
                            list->pointDir);
        }
        break;
    default: break;
    }
    // Properties the class lacks are passed over silently, so 1 means only that both pointers were
    // given. The standard block, spiral, orbit point, trail and depth bias are not copied here.
    return 1;
}
