// Fades the enabled colour channels of every particle from its birth colour to a
// target over its life.
#pragma once

#include <cstdint>

#include "gui/widgets/CParticleAffector.h"

namespace gui {
class CColorAffector : public CParticleAffector
{
public:
    using CParticleAffector::CParticleAffector;
    using CParticleAffector::Update;

    void Update(float elapsed, CParticle* particle) override;
    virtual void SetColor(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha, int redOn,
                          int greenOn, int blueOn, int alphaOn);

    unsigned char m_aTarget[4] = {255, 255, 255, 255};
    int32_t m_aEnabled[4] = {0, 0, 0, 0};
};
} // namespace gui
