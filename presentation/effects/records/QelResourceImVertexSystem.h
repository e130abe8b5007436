// CQelResourceImVertexSystem: the part of the records of the systems that
// draw their own vertices (beams, hurricanes, lightning, decals, lines):
// texture, colour, size, their lists and the finish.
#pragma once

#include <string>

#include "presentation/effects/records/QelResourceComponentSystem.h"
#include "presentation/effects/records/QelResourceEffectBlocks.h"

class CQelResourceImVertexSystem : public CQelResourceComponentSystem
{
public:
    using CQelResourceComponentSystem::CQelResourceComponentSystem;
    using CQelResourceComponentSystem::Load;

    void Destroy() override;
    int Load(CQelRecordReader& in) override;

    SQelEffectColor m_EmitterPrtCol;
    SQelPrtStdEmitterPrtSize m_EmitterPrtSize;
    SQelFinishBlock m_EmitterPrtFinish;
    // Last, beside a kind's own lists that follow: freeing reads them together.
    std::string m_strTextureName;
    SQelEffectMultiColor m_EmitterPrtMultiCol;
    SQelAdvMultiSizeEmitter m_EmitterPrtMultiSize;
};
