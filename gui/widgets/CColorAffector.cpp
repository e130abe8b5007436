// Linear fades by the particle's age over its life.
#include "gui/widgets/CColorAffector.h"

namespace gui {
// Stores a target colour with a switch for each channel; Update then blends the switched channels
// from the particle's birth colour to that target.
void CColorAffector::SetColor(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha,
                              int redOn, int greenOn, int blueOn, int alphaOn)
{
    m_aTarget[0] = red;
    m_aTarget[1] = green;
    m_aTarget[2] = blue;
    m_aTarget[3] = alpha;
    m_aEnabled[0] = redOn;
    m_aEnabled[1] = greenOn;
    m_aEnabled[2] = blueOn;
    m_aEnabled[3] = alphaOn;
}

void CColorAffector::Update(float, CParticle* particle)
{
    PlaneSnapShot& shot = particle->m_Surface.m_DrawShot;
    uint8_t* channels[4] = {&shot.uRed, &shot.uGreen, &shot.uBlue, &shot.uAlpha};
    // A life of zero or less counts as over, which also avoids dividing by zero.
    const float u = particle->m_fLife <= 0.0f ? 1.0f : particle->m_fAge / particle->m_fLife;
    for (int i = 0; i < 4; ++i) {
        if (!m_aEnabled[i])
            continue;
        const float birth = particle->m_aBirthColor[i];
        const float target = m_aTarget[i];
        // From 200 to 100 at age 1 of 4 gives 175; past the end the target holds.
        const float value = u > 1.0f ? target : u < 0.0f ? birth : birth + (target - birth) * u;
        *channels[i] = static_cast<uint8_t>(int(value));
    }
}
} // namespace gui
