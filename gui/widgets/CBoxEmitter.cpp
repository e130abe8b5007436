// Births anywhere from the corner to the corner plus the size, both ends included.
#include "gui/widgets/CBoxEmitter.h"

#include <algorithm>
#include <cstdint>

#include "gui/core/GuiUtility.h"

namespace gui {
void CBoxEmitter::AddParticle(int count)
{
    if (count < 1)
        return;
    const CSurface surface = LookUpSurface();
    for (int i = 0; i < count; ++i)
        Birth(RwV2d{float(RandomNumber(m_nX, m_nX + m_nWidth)), float(RandomNumber(m_nY, m_nY + m_nHeight))}, surface);
}
} // namespace gui
