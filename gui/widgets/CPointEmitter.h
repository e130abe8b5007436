// An emitter whose particles are all born at one point.
#pragma once

#include "gui/widgets/CParticleEmitter.h"

namespace gui {
class CPointEmitter : public CParticleEmitter
{
public:
    using CParticleEmitter::CParticleEmitter;
    void AddParticle(int count) override;
};
} // namespace gui
