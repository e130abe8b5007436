// An emitter whose particles are born at random integer points of a rectangle.
#pragma once

#include <cstdint>

#include "gui/widgets/CParticleEmitter.h"

namespace gui {
class CBoxEmitter : public CParticleEmitter
{
public:
    using CParticleEmitter::CParticleEmitter;
    void AddParticle(int count) override;
    virtual void SetWidthHeight(int width, int height)
    {
        m_nWidth = width;
        m_nHeight = height;
    }

    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
};
} // namespace gui
