// Gravity is the direction made unit length, times the weight.
#include "gui/widgets/CGravityAffector.h"

#include <cmath>

namespace gui {
void CGravityAffector::SetGravity(RwV2d direction, float weight)
{
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    if (length <= 0.0f) {
        m_Gravity = {0.0f, 0.0f};
        return;
    }
    m_Gravity = {direction.x / length * weight, direction.y / length * weight};
}

void CGravityAffector::Update(float elapsed, CParticle* particle)
{
    particle->m_Velocity.x += m_Gravity.x * elapsed;
    particle->m_Velocity.y += m_Gravity.y * elapsed;
}
} // namespace gui
