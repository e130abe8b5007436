// CQelPLDecal: the actions whose values need more than storing.
#include "presentation/effects/QelPLDecal.h"

#include <cmath>

void CQelPLDecal::SetUVAnimAction(const SQelPrtStdEmitterPrtUVAnim& sAnim)
{
    m_sUVAnim = sAnim;
    RwV3d d{sAnim.vDir.x, sAnim.vDir.z, 0.0f};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length > 0.0f)
        d = RwV3d{d.x / length, d.y / length, 0.0f};
    m_sUVAnim.vDir = d;
    m_uiDecalFlags |= kUVAnimAction;
}
