// CQelPLWeatherController: one emitter's particles around the camera: made in
// batches by the fade weight, moved, aged faster out of view, coloured over
// their life, tested for collisions and ended with their effects and sounds.
#pragma once

#include <cstdint>
#include <list>
#include <memory_resource>

#include "engine/types/RwMatrix.h"
#include "engine/types/RwV3d.h"
#include "presentation/world/weather/QelPLWeatherParticle.h"

class CQelPLWeatherProperty;
struct SPLWeatherEmitter;

class CQelPLWeatherController
{
public:
    // Its nodes come back to the controller's own pool: a drop born in a steady rain allocates nothing.
    using PARTICLE_LIST = std::pmr::list<SPLWeatherParticle*>;
    // m_uiFlags.
    static constexpr std::uint32_t FLAG_BILLBOARD_MATRIX = 0x1;
    static constexpr std::uint32_t FLAG_COLOR_CHANGE = 0x2;
    static constexpr int MAX_FIRST_COLLISIONS = 100;

    virtual ~CQelPLWeatherController();

    virtual int Create(CQelPLWeatherProperty* pProperty, SPLWeatherEmitter* pEmitter);
    virtual void Destroy();
    virtual int Update(float fElapsed, float fWeight);
    virtual int Render() { return 1; }
    virtual int GetCountParticle() const { return static_cast<int>(m_listParticle.size()); }
    virtual int GetCountRender() const { return 0; }
    virtual const SPLWeatherEmitter* GetWeatherEmitter() const { return m_pEmitter; }

    const PARTICLE_LIST& GetParticles() const { return m_listParticle; }
    const RwV3d& GetEmitterPos() const { return m_vEmitterPos; }
    std::uint32_t GetFlags() const { return m_uiFlags; }
    unsigned int GetGlobalSound() const { return m_hGlobalSound; }

protected:
    virtual void UpdateEmitterPos();
    virtual void UpdateParticleCreate(float fElapsed, float fWeight);
    // True when it removed the particle; the iterator then points past it.
    virtual bool UpdateParticleDelete(SPLWeatherParticle* pParticle, PARTICLE_LIST::iterator& it);
    virtual void UpdateParticleTime(SPLWeatherParticle* pParticle, float fElapsed);
    virtual void UpdateParticleFrustom(SPLWeatherParticle* pParticle, float fElapsed);
    virtual void UpdateParticlePos(SPLWeatherParticle* pParticle, float fElapsed);
    virtual void UpdateParticleMatrix(SPLWeatherParticle* pParticle, float fElapsed);
    virtual void UpdateParticleColor(SPLWeatherParticle* pParticle, float fElapsed);
    virtual SPLWeatherParticle* CreateParticle(int iIndex, int iCount);
    virtual void DeleteParticle(SPLWeatherParticle* pParticle);
    virtual int SendParticleEvent(SPLWeatherParticle* pParticle, std::uint32_t uiEvent);
    // The collision tests against the world; they mark the collision worked out.
    virtual int CalcParticleCollisionTimeOutdoor(SPLWeatherParticle* pParticle);
    virtual int CalcParticleCollisionXRayOutdoor(SPLWeatherParticle* pParticle);
    virtual int CalcParticleCollisionTimeIndoor(SPLWeatherParticle* pParticle);
    virtual int CalcParticleCollisionXRayIndoor(SPLWeatherParticle* pParticle);

    // The camera frame's matrix; identity without a camera.
    static RwMatrix CameraMatrix();

    std::uint32_t m_uiFlags = 0;
    const SPLWeatherEmitter* m_pEmitter = nullptr;
    RwV3d m_vEmitterPos{};
    float m_fCreateTimer = 0.0f;
    std::pmr::unsynchronized_pool_resource m_ParticleNodes;
    PARTICLE_LIST m_listParticle{&m_ParticleNodes};
    unsigned int m_hGlobalSound = 0xFFFFFFFF;
    std::int32_t m_iCreatedCount = 0;
    float m_fParticleSoundTimer = 0.0f;
    float m_fLineScale = 1.0f;
    int (CQelPLWeatherController::*m_pfnCollisionTime)(SPLWeatherParticle*) =
        &CQelPLWeatherController::CalcParticleCollisionTimeOutdoor;
    int (CQelPLWeatherController::*m_pfnCollisionXRay)(SPLWeatherParticle*) =
        &CQelPLWeatherController::CalcParticleCollisionXRayOutdoor;
    RwV3d m_vLastCameraPos{};
    RwV3d m_vLeadOffset{};

private:
    void PlaySound(const char* pFile, int iChannelGroup, unsigned int* pHandle);
    void CreateEffect(const char* pName, const RwV3d& vPos);
};
