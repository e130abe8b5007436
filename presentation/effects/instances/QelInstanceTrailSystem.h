// CQelInstanceTrailSystem: the ribbon a moving particle or mesh part drags
// behind it: its position spread across its motion, facing the camera.
#pragma once

#include "presentation/effects/instances/QelInstanceTraceSystem.h"
#include "presentation/effects/records/QelResourceEffectBlocks.h"

class CQelInstanceTrailSystem : public CQelInstanceTraceSystem
{
public:
    CQelInstanceTrailSystem() { Init(); }

    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* pObj);

    void Init() override;
    using CQelInstanceTraceSystem::Create;
    // Follows the owner part by the trail block; 0 when either is missing.
    virtual int Create(CQelInstanceComponentSystem* pOwner, const SQelPrtStdEmitterTrail* pTrail);

protected:
    void SampleEdge() override;

private:
    CQelInstanceComponentSystem* m_pOwnerSystem = nullptr;
    const SQelPrtStdEmitterTrail* m_pTrail = nullptr;
    RwV3d m_vPrevPos{0.0f, 0.0f, 0.0f};
};
