// CQelPLPlanet: places and sizes compare as whole units, so a field may carry fractions.
#include "presentation/world/environment/QelPLPlanet.h"

#include <cstring>
#include <string>

#include "engine/RwTexture.h"
#include "presentation/core/QelFieldProp.h"

// Matches a live planet against a field's record and tells when a fade-out has ended, which the
// planet handler asks before it replaces or deletes planets.
int CQelPLPlanet::Compare(const sQEL_PLANET& planet)
{
    const RwV3d pos = planet.m_vPos;
    const float fScale = planet.m_fScale;
    // The casts drop the fraction, so 10.2 matches 10.9 while 10.9 and 11.0 differ.
    if (static_cast<int>(m_vOffset.x) != static_cast<int>(pos.x) ||
        static_cast<int>(m_vOffset.y) != static_cast<int>(pos.y) ||
        static_cast<int>(m_vOffset.z) != static_cast<int>(pos.z) ||
        static_cast<int>(m_fScale) != static_cast<int>(fScale))
        return 0;
    const std::string name =
        m_pTexture != nullptr ? std::string(m_pTexture->name, strnlen(m_pTexture->name, 9)) : "QEL";
    if (name != std::string(planet.m_acTexName, strnlen(planet.m_acTexName, sizeof planet.m_acTexName)))
        return 0;
    const std::int32_t bLensFlare = planet.m_bLensFlare;
    return bLensFlare == (m_pLensFlare != nullptr ? 1 : 0) ? 1 : 0;
}

int CQelPLPlanet::WasFadeOutDone() const
{
    // A finished fade-in has stopped fading as well; the alpha target of 0 tells the two apart.
    return !m_bFading && m_FadeTarget.alpha == 0 ? 1 : 0;
}
