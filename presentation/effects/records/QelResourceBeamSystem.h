// CQelResourceBeamSystem: a beam between two points; from byte 20 of its block the name of the
// system of the same effect it is linked to.
#pragma once

#include "engine/types/RwRGBA.h"
#include "engine/types/RwV3d.h"
#include "presentation/effects/records/QelResourceImVertexSystem.h"

// The beam's block: growth speed, cap and body sizes, colour, and the system carried at its end.
struct SQelBeamEmitterStandard {
    float fSpeed = 0.0f;
    RwV3d vSize{0.0f, 0.0f, 0.0f};
    RwRGBA color{0, 0, 0, 0};
    char strSystemName[260] = {};
};
static_assert(sizeof(SQelBeamEmitterStandard) == 280);

class CQelResourceBeamSystem : public CQelResourceImVertexSystem
{
public:
    explicit CQelResourceBeamSystem(const char* pName) : CQelResourceImVertexSystem(RESOURCE_SYSTEMTYPE_BEAM, pName) {}
    using CQelResourceImVertexSystem::Load;

    int Load(CQelRecordReader& in) override;
    // The linked system's name, terminated inside the block.
    const char* GetLinkedSystemName() const { return m_BeamSystem.strSystemName; }

    SQelBeamEmitterStandard m_BeamSystem;
};
