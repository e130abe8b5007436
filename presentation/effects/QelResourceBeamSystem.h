// CQelResourceBeamSystem: a beam between two points; from byte 20 of its block the name of the
// system of the same effect it is linked to.
#pragma once

#include "presentation/effects/QelResourceImVertexSystem.h"

class CQelResourceBeamSystem : public CQelResourceImVertexSystem
{
public:
    explicit CQelResourceBeamSystem(const char* pName) : CQelResourceImVertexSystem(RESOURCE_SYSTEMTYPE_BEAM, pName) {}
    using CQelResourceImVertexSystem::Load;

    int Load(CQelRecordReader& in) override;
    // The linked system's name, terminated inside the block.
    const char* GetLinkedSystemName() const { return reinterpret_cast<const char*>(m_BeamSystem + 20); }

    unsigned char m_BeamSystem[280] = {};
};
