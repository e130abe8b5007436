// CQelResourceHurricaneSystem: a spinning funnel of its own vertices.
#pragma once

#include "presentation/effects/QelResourceImVertexSystem.h"

// Keeps a 48-byte block beside the data of its base. The using line keeps the base's other Load
// overloads visible past the override.
class CQelResourceHurricaneSystem : public CQelResourceImVertexSystem
{
public:
    explicit CQelResourceHurricaneSystem(const char* pName) : CQelResourceImVertexSystem(RESOURCE_SYSTEMTYPE_HURRICANE, pName) {}
    using CQelResourceImVertexSystem::Load;

    int Load(CQelRecordReader& in) override;

    unsigned char m_HurricaneSystem[48] = {};
};
