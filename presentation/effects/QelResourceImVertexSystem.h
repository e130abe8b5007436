// CQelResourceImVertexSystem: the part of the records of the systems that
// draw their own vertices (beams, hurricanes, lightning, decals, lines):
// texture, colour, size, their lists and the finish.
#pragma once

#include <string>

#include "presentation/effects/QelResourceComponentSystem.h"
#include "presentation/effects/QelResourceEffectBlocks.h"

class CQelResourceImVertexSystem : public CQelResourceComponentSystem
{
public:
    using CQelResourceComponentSystem::CQelResourceComponentSystem;
    using CQelResourceComponentSystem::Load;

    void Destroy() override;
    int Load(CQelRecordReader& in) override;

    std::string m_strTextureName;
    SQelEffectColor m_EmitterPrtCol;
    SQelPrtStdEmitterPrtSize m_EmitterPrtSize;
    SQelEffectMultiColor m_EmitterPrtMultiCol;
    SQelAdvMultiSizeEmitter m_EmitterPrtMultiSize;
    SQelFinishBlock m_EmitterPrtFinish;
};
