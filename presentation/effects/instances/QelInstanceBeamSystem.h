// CQelInstanceBeamSystem: a beam that grows from its start along the
// system's z axis, its body and its two caps turned to the camera, carrying
// another system of its effect at its end.
#pragma once

#include "presentation/effects/instances/QelInstanceImVertexSystem.h"

class CQelResourceBeamSystem;
struct SQelBeamEmitterStandard;

class CQelInstanceBeamSystem : public CQelInstanceImVertexSystem
{
public:
    static constexpr int kVertexCount = 12;

    CQelInstanceBeamSystem() { Init(); }
    ~CQelInstanceBeamSystem() override { Delete(); }

    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* pObj);

    void Init() override;
    int Create(CQelInstanceEffect* pEffect, CQelResourceComponentSystem* pResource, const RwMatrix& matWorld) override;
    void Stop() override;
    int Update(float fElapsedTime) override;
    int Render() override;
    int UpdateFinish(float fElapsedTime) override;

    void BuildEmitterStandard(const SQelBeamEmitterStandard& block);
    void UpdateVertices();

    // The system carried at the beam's end, linked by the effect.
    void SetEndSystem(CQelInstanceComponentSystem* pSystem) { m_pEndSystem = pSystem; }
    const RwV3d& GetStartPoint() const { return m_vStartPoint; }
    const RwV3d& GetEndPoint() const { return m_vEndPoint; }

private:
    CQelResourceBeamSystem* m_pResourceBeam = nullptr;
    CQelInstanceComponentSystem* m_pEndSystem = nullptr;
    float m_fStopTime = 0.0f;
    float m_fEndTimer = 0.0f;
    RwV3d m_vStartPoint{0.0f, 0.0f, 0.0f};
    RwV3d m_vEndPoint{0.0f, 0.0f, 0.0f};
};
