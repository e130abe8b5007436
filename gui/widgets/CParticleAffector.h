// The base of the 2-D particle affectors: they change every live particle each step.
#pragma once

#include <list>

#include "gui/widgets/CParticle.h"

namespace gui {
class CParticleAffector
{
public:
    explicit CParticleAffector(std::list<CParticle>* particles) : m_pParticles(particles) {}
    virtual ~CParticleAffector() = default;
    CParticleAffector(const CParticleAffector&) = delete;
    CParticleAffector& operator=(const CParticleAffector&) = delete;

    virtual void Update(float elapsed)
    {
        for (CParticle& particle : *m_pParticles)
            Update(elapsed, &particle);
    }
    virtual void Update(float elapsed, CParticle* particle) = 0;

protected:
    std::list<CParticle>* m_pParticles;
};
} // namespace gui
