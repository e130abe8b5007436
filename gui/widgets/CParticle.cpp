// Particles move by their velocity and spin by their rate each step.
#include "gui/widgets/CParticle.h"

#include <cmath>

namespace gui {
// Turns direction and speed into a velocity and scales the surface to a pixel size once; each
// Update then moves the centre, and PlaceRect rebuilds the drawn rectangle around it.
CParticle::CParticle(RwV2d& position, RwV2d& direction, float life, float speed, float spin, float scale,
                     unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha, CSurface surface)
    : m_fLife(life), m_Position(position), m_Velocity{direction.x * speed, direction.y * speed},
      m_Surface(surface), m_aBirthColor{red, green, blue, alpha}, m_fSpin(spin), m_fScale(scale)
{
    // Reads the surface's original size, so it must run before PlaceRect overwrites that
    // rectangle.
    m_nWidth = ParticleFloatToInt(float(m_Surface.m_DrawShot.rtRect.GetWidth()) * scale);
    m_nHeight = ParticleFloatToInt(float(m_Surface.m_DrawShot.rtRect.GetHeight()) * scale);
    m_Surface.m_DrawShot.uRed = red;
    m_Surface.m_DrawShot.uGreen = green;
    m_Surface.m_DrawShot.uBlue = blue;
    m_Surface.m_DrawShot.uAlpha = alpha;
    PlaceRect();
}

void CParticle::PlaceRect()
{
    // Width 15 at x 100 spans 93 to 108, as the half is rounded down.
    const int left = ParticleFloatToInt(m_Position.x) - m_nWidth / 2;
    const int top = ParticleFloatToInt(m_Position.y) - m_nHeight / 2;
    m_Surface.m_DrawShot.rtRect = CRectangle(left, top, left + m_nWidth, top + m_nHeight);
}

void CParticle::Update(float elapsed)
{
    m_fAge += elapsed;
    // An age equal to the life still counts as alive. The flag does not stop this step's movement.
    if (m_fAge > m_fLife)
        m_bDead = true;
    m_Position.x += m_Velocity.x * elapsed;
    m_Position.y += m_Velocity.y * elapsed;
    PlaceRect();
    // Spin counts full turns per unit of elapsed: 0.5 over 0.1 adds 18 degrees. fmodf keeps the
    // sign, so negative spin gives negative angles.
    m_Surface.m_fZRotation = fmodf(m_fSpin * 360.0f * elapsed + m_Surface.m_fZRotation, 360.0f);
}
} // namespace gui
