// The scramble record's clock.
#include "VyrClient/Lib/QelSimulation/QelDojo.h"

// Subtracts the elapsed time and clamps: 0.1 less 0.25 ends at 0.
void CQelDojo::Update(float elapsed)
{
    m_sScramble.fTimeLeft -= elapsed;
    if (m_sScramble.fTimeLeft < 0.0f)
        m_sScramble.fTimeLeft = 0.0f;
}
