// Emission by rate with a carried fraction; each birth draws its values.
#include "gui/widgets/CParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "gui/core/CSurfaceManager.h"
#include "gui/core/GuiUtility.h"

namespace gui {
// Works out how many particles are due from rate and time, and gives each one random values from
// the configured ranges. Update passes the count to the derived AddParticle, and Birth appends one
// finished particle to the shared list.
void CParticleEmitter::Update(float elapsed)
{
    m_fAccumulator += m_fEmissivity * elapsed;
    // Written as a negation so that NaN also returns. At 30 per second, a step of 0.05 adds 1.5:
    // one birth now, with 0.5 carried over.
    if (!(m_fAccumulator >= 1.0f))
        return;
    const float whole = std::floor(m_fAccumulator);
    m_fAccumulator -= whole;
    AddParticle(int(std::min(whole, float(kMaxBirthsPerUpdate))));
}

CSurface CParticleEmitter::LookUpSurface() const
{
    return m_pSurfaceMgr ? m_pSurfaceMgr->GetSurface(m_strSurfaceFile, m_strSurfaceName) : CSurface();
}

void CParticleEmitter::Birth(RwV2d position, const CSurface& surface)
{
    const float life = RandomNumber(m_afLife[0], m_afLife[1]);
    const float speed = RandomNumber(m_afVelocity[0], m_afVelocity[1]);
    // The spread is the full angle in degrees, centred on the direction: 60 draws from -30 to 30,
    // then converts to radians.
    const float a = RandomNumber(-m_fSpread / 2.0f, m_fSpread / 2.0f) * 0.017453292f;
    const float s = std::sin(a);
    const float c = std::cos(a);
    RwV2d direction{c * m_Direction.x + s * m_Direction.y, c * m_Direction.y - s * m_Direction.x};
    const float spin = RandomNumber(m_afSpin[0], m_afSpin[1]);
    const float scale = RandomNumber(m_afScale[0], m_afScale[1]);
    const auto red = static_cast<unsigned char>(RandomNumber(int(m_aRed[0]), int(m_aRed[1])) & 0xFF);
    const auto green = static_cast<unsigned char>(RandomNumber(int(m_aGreen[0]), int(m_aGreen[1])) & 0xFF);
    const auto blue = static_cast<unsigned char>(RandomNumber(int(m_aBlue[0]), int(m_aBlue[1])) & 0xFF);
    const auto alpha = static_cast<unsigned char>(RandomNumber(int(m_aAlpha[0]), int(m_aAlpha[1])) & 0xFF);
    const CParticle particle(position, direction, life, speed, spin, scale, red, green, blue, alpha, surface);
    if (m_pSpare && !m_pSpare->empty()) {
        // Splicing moves the spare node without allocating; its old contents are overwritten next.
        m_pParticles->splice(m_pParticles->end(), *m_pSpare, m_pSpare->begin());
        m_pParticles->back() = particle;
    } else {
        m_pParticles->push_back(particle);
    }
}
} // namespace gui
