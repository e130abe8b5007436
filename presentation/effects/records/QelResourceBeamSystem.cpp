/*
 * Reads the common part fields, then the beam's block whole, and terminates its name.
 */
#include "presentation/effects/records/QelResourceBeamSystem.h"

int CQelResourceBeamSystem::Load(CQelRecordReader& in)
{
    CQelResourceImVertexSystem::Load(in);
    in.Bytes(&m_BeamSystem, sizeof m_BeamSystem);
    m_BeamSystem.strSystemName[sizeof m_BeamSystem.strSystemName - 1] = 0;
    return in.Ok() ? 1 : 0;
}
