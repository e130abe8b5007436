// Births at the emitter position.
#include "gui/widgets/CPointEmitter.h"

namespace gui {
void CPointEmitter::AddParticle(int count)
{
    if (count < 1)
        return;
    const CSurface surface = LookUpSurface();
    for (int i = 0; i < count; ++i)
        Birth(RwV2d{float(m_nX), float(m_nY)}, surface);
}
} // namespace gui
