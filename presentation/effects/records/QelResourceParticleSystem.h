// CQelResourceParticleSystem: an emitter of engine particles: its shape, the
// engine's standard emitter settings as stored, and the optional blocks its
// flags name: 0x2 colour, 0x4 texture coordinates, 0x8 2-D rotation, 0x10
// size, 0x40 matrix, 0x80 orbit point, 0x100 sub-emitter, 0x200, 0x400 and
// 0x1000 their key lists, 0x4000 trail, 0x800000 depth bias, 0x02000000 spiral (rise a second, radius, turns a
// second, steps a turn).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "presentation/effects/records/QelResourceComponentSystem.h"
#include "presentation/effects/records/QelResourceEffectBlocks.h"

struct RpPrtStdEmitter;
struct RpPrtStdEmitterClass;
struct RpPrtStdParticleClass;

// The shape of the place particles start from.
enum : std::uint32_t {
    kQelEmitterShapePointList = 0x10000,
    kQelEmitterShapeCircle = 0x20000,
    kQelEmitterShapeSphere = 0x30000,
};

struct SQelEmitterPointList {
    std::uint32_t bUseDirection = 0;
    std::vector<RwV3d> vecPoint;
    std::vector<RwV3d> vecDirection;
};
struct SQelEmitterCircle {
    float fRadius = 0.0f;
    float fRadiusBias = 0.0f;
    float fHeight = 0.0f;
    std::int32_t nDirection = 0;
    float fDirRotation = 0.0f;
};
struct SQelEmitterSphere {
    float fRadius = 0.0f;
    float fRadiusBias = 0.0f;
    std::int32_t nDirection = 0;
};

// A 2-D multi-size key: time, four bytes handed on, size and bias.
struct SQelMultiSize2DKey {
    float time = 0.0f;
    std::uint32_t uiReserved = 0;
    RwV2d midSize{0.0f, 0.0f};
    RwV2d midSizeBias{0.0f, 0.0f};
};
static_assert(sizeof(SQelMultiSize2DKey) == 24);

class CQelResourceParticleSystem : public CQelResourceComponentSystem
{
public:
    explicit CQelResourceParticleSystem(const char* pName)
        : CQelResourceComponentSystem(RESOURCE_SYSTEMTYPE_PARTICLE, pName)
    {}
    using CQelResourceComponentSystem::Load;

    void Destroy() override;
    int Load(CQelRecordReader& in) override;

    // The engine's emitter and particle classes for this record; 0 when either cannot be made.
    int CreateParticleClass(RpPrtStdEmitterClass*& pEmitterClass, RpPrtStdParticleClass*& pParticleClass) const;
    // The record's optional blocks into the emitter's properties.
    int ResourceDataCopy(RpPrtStdEmitterClass* pEmitterClass, RpPrtStdEmitter* pEmitter) const;

    std::uint32_t m_nEmitterShape = 0;
    std::uint32_t m_nParticleBatch = 0;
    std::string m_strSubSystem;
    std::string m_strTextureName;
    // The engine's standard emitter as the 32-bit tools stored it (its two pointer slots left out).
    std::array<unsigned char, 164> m_EmitterStandard{};
    SQelEffectColor m_EmitterPrtCol;
    std::array<float, 16> m_EmitterPrtTexCoords{};
    std::array<float, 4> m_EmitterPrt2DRotate{};
    std::array<float, 8> m_EmitterPrtSize{};
    std::array<unsigned char, 116> m_EmitterPrtMatrix{};
    std::array<float, 4> m_EmitterPrtSpiral{};
    RwV3d m_vOrbitPoint{0.0f, 0.0f, 0.0f};
    std::array<float, 4> m_EmitterPrtEmitter{};
    SQelEffectMultiColor m_EmitterPrtMultiCol;
    std::vector<SQelMultiColorKey> m_EmitterPrtMultiTexCoords;
    std::vector<SQelMultiSize2DKey> m_EmitterPrtMultiSize;
    SQelEmitterPointList m_EmitterPtList;
    SQelEmitterCircle m_EmitterCircle;
    SQelEmitterSphere m_EmitterSphere;
    SQelPrtStdEmitterTrail m_EmitterTrail;
    std::uint32_t m_uiDepthBias = 0;
};
