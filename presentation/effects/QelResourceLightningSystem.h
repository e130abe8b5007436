// CQelResourceLightningSystem: a jagged bolt of its own vertices.
#pragma once

#include "presentation/effects/QelResourceImVertexSystem.h"

// Keeps a 28-byte block beside its base's data and passes the lightning type to the base
// constructor, so callers give only a name.
class CQelResourceLightningSystem : public CQelResourceImVertexSystem
{
public:
    explicit CQelResourceLightningSystem(const char* pName) : CQelResourceImVertexSystem(RESOURCE_SYSTEMTYPE_LIGHTNING, pName) {}
    using CQelResourceImVertexSystem::Load;

    int Load(CQelRecordReader& in) override;

    unsigned char m_LightningSystem[28] = {};
};
