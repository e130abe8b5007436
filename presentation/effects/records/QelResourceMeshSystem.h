// CQelResourceMeshSystem: a model played as part of an effect: its files,
// scale, colour and spin, and the optional colour, size and rotation rules.
#pragma once

#include <string>

#include "engine/types/RwRGBA.h"
#include "presentation/effects/records/QelResourceComponentSystem.h"
#include "presentation/effects/records/QelResourceEffectBlocks.h"

class CQelResourceMeshSystem : public CQelResourceComponentSystem
{
public:
    explicit CQelResourceMeshSystem(const char* pName) : CQelResourceComponentSystem(RESOURCE_SYSTEMTYPE_MESH, pName) {}
    using CQelResourceComponentSystem::Load;

    void Destroy() override;
    int Load(CQelRecordReader& in) override;

    std::string m_strMeshFile;
    std::string m_strAniFile;
    std::string m_strUvFile;
    RwV3d m_vMeshScale{1.0f, 1.0f, 1.0f};
    RwRGBA m_rgbMeshColor{255, 255, 255, 255};
    RwV3d m_vRotateSpeed{0.0f, 0.0f, 0.0f};
    std::uint32_t m_bDepthWrite = 0;
    SQelEffectColor m_EmitterPrtCol;
    SQelPrtStdEmitterPrtRotate m_EmitterPrtRotate;
    SQelPrtStdEmitterPrtSize m_EmitterPrtSize;
    SQelEffectMultiColor m_EmitterPrtMultiCol;
    SQelAdvMultiSizeEmitter m_EmitterPrtMultiSize;
    SQelAdvMultiRotateEmitter m_EmitterPrtMultiRotate;
    SQelFinishBlock m_EmitterPrtFinish;
    SQelPrtStdEmitterTrail m_EmitterTrail;
};
