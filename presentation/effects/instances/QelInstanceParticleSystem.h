// CQelInstanceParticleSystem: a particle record played by the engine's
// particle plug-ins. The record builds the emitter and particle classes;
// this part moves the emitter with the effect, along its path or a spiral,
// drags live particles after it, turns matrix particles to the camera about
// a locked axis, pulls particles to an orbit point, and ends once its last
// particle has died.
#pragma once

#include "engine/types/RwV3d.h"
#include "presentation/effects/instances/QelInstanceComponentSystem.h"

struct RpAtomic;
struct RpPrtStdEmitter;
struct RpPrtStdEmitterBasic;
struct RpPrtStdEmitterClass;
struct RpPrtStdEmitterPrtOrient;
struct RpPrtStdEmitterTank;
struct RpPrtStdParticleBatch;
struct RpPrtStdParticleClass;
class CQelInstanceTrailSystem;
class CQelResourceParticleSystem;

class CQelInstanceParticleSystem : public CQelInstanceComponentSystem
{
public:
    CQelInstanceParticleSystem() { Init(); }
    ~CQelInstanceParticleSystem() override { Delete(); }

    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* pObj);

    void Init() override;
    void Reset() override { Delete(); }
    void Delete() override;
    int Create(CQelInstanceEffect* pEffect, CQelResourceComponentSystem* pResource, const RwMatrix& matWorld) override;
    void Stop() override;
    int Update(float fElapsedTime) override;
    int Render() override;
    void SetWorldMatrix(const RwMatrix& matWorld) override;
    void SetAlpha(unsigned char byValue) override;
    void SetScale(float fScale) override;

    // The emitter a sub-emitting particle's trail comes from, made from its own record.
    RpPrtStdEmitter* SubEmitterCreate(CQelResourceParticleSystem* pRecord);
    void UpdateFollow();
    void UpdateBillboard();
    // The orbit pull, run by the engine before its own particle update.
    static RpPrtStdParticleBatch* QelStdParticleUpdateCB(RpPrtStdEmitter* pEmitter, RpPrtStdParticleBatch* pBatch,
                                                         void* pData);

    RpAtomic* GetAtomic() const { return m_pAtomic; }
    RpPrtStdEmitter* GetEmitter() const { return m_pEmitter; }
    // Live particles of the emitter the system waits for.
    int GetLiveParticleCount() const;

    CQelResourceParticleSystem* m_pParticleResource = nullptr;
    RpPrtStdEmitterClass* m_pEmitterClass = nullptr;
    RpPrtStdParticleClass* m_pParticleClass = nullptr;
    RpPrtStdEmitter* m_pEmitter = nullptr;
    RpPrtStdEmitterBasic* m_pStandardProperty = nullptr;
    RpAtomic* m_pAtomic = nullptr;
    RpPrtStdEmitterTank* m_pTankProperties = nullptr;
    int m_nVelocityOffset = -1;
    RpPrtStdEmitterPrtOrient* m_pMatrixProperty = nullptr;
    RwV3d m_vMatrixAt{0.0f, 0.0f, 1.0f};
    RwV3d m_vMatrixUp{0.0f, 1.0f, 0.0f};
    float m_fSpiralTime = 0.0f;
    float m_fSpiralStep = 0.0f;
    RwV3d m_vFollowPrev{0.0f, 0.0f, 0.0f};
    RwV3d m_vFollowDelta{0.0f, 0.0f, 0.0f};
    CQelInstanceTrailSystem* m_pTrail = nullptr;

private:
    void PlaceFrame(const RwMatrix& matrix);
    // The sub-emitter's own classes, released with the system's.
    RpPrtStdEmitterClass* m_pSubEmitterClass = nullptr;
    RpPrtStdParticleClass* m_pSubParticleClass = nullptr;
};
