/*
 * Reads the shared vertex data, then the funnel's 48-byte block into place.
 */
#include "presentation/effects/records/QelResourceHurricaneSystem.h"

int CQelResourceHurricaneSystem::Load(CQelRecordReader& in)
{
    CQelResourceImVertexSystem::Load(in);
    in.Bytes(&m_HurricaneSystem, sizeof m_HurricaneSystem);
    return in.Ok() ? 1 : 0;
}
