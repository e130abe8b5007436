// Pulls every particle along one direction with a constant acceleration.
#pragma once

#include "gui/widgets/CParticleAffector.h"

namespace gui {
class CGravityAffector : public CParticleAffector
{
public:
    using CParticleAffector::CParticleAffector;
    using CParticleAffector::Update;

    void Update(float elapsed, CParticle* particle) override;
    virtual void SetGravity(RwV2d direction, float weight);

    RwV2d m_Gravity{0.0f, 100.0f};
};
} // namespace gui
