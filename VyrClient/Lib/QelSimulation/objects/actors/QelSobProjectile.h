// A projectile: a short-lived object that carries the hits of a ranged
// attack from its source to its target under one or more projectile
// behaviours, and delivers them once when its flight ends.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLHitStuff.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "engine/types/RwMatrix.h"

#include <list>

class CQelBehaviorProjectile;
struct SQelEventSobProjectileCreate;

// The behaviour ids a projectile creation names.
enum : std::uint32_t {
    PROJECTILE_BEHAVIOR_BALL = 2000,
    PROJECTILE_BEHAVIOR_BEAM = 2001,
    PROJECTILE_BEHAVIOR_VORLANEX = 2002,
    PROJECTILE_BEHAVIOR_SKORVENE = 2003,
    PROJECTILE_BEHAVIOR_MULTI_VORLANEX = 2004,
    PROJECTILE_BEHAVIOR_TUVELO = 2005,
    PROJECTILE_BEHAVIOR_STEAL = 2010,
};

// The camera's shake strength and reach, which a hit sets before it shakes
// the camera; the camera lies above the objects and links it at start.
using ProjectileShakeFactorLink = void (*)(float factor, float maxHeight);
void API_LinkProjectileShakeFactor(ProjectileShakeFactorLink link);
// The camera shake's strength for the next shake a hit asks for; nothing before the link is made.
void API_SetCameraShakeFactor(float factor, float maxHeight);

class CQelSobProjectile : public CQelSobActor
{
    QEL_DECLARE_FREELIST(CQelSobProjectile)
public:
    CQelSobProjectile();
    ~CQelSobProjectile() override;

    int Create() override;
    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;
    void Update(float elapsed) override;
    int IsFinish() override { return m_bFinish; }

    void AddHit(const SHitStuff& hit);
    void DamageProc();

    float GetSpeed() const { return m_fSpeed; }
    void SetSpeed(float speed) { m_fSpeed = speed; }
    std::uint32_t GetCreateOption() const { return m_uiCreateOption; }
    const RwV3d& GetTargetPoint() const { return m_vTargetPoint; }
    float GetHitTargetHeight() const { return m_fHitTargetHeight; }
    std::size_t GetBehaviorCount() const { return m_listBehavior.size(); }
    const CQelBehaviorProjectile* GetCurrentBehavior() const
    {
        return m_listBehavior.empty() ? nullptr : m_listBehavior.front();
    }

private:
    void CreateEventHandler(const SQelEventSobProjectileCreate& create);
    CQelBehaviorProjectile* MakeBehavior(const SQelEventSobProjectileCreate& create) const;
    void DeleteBehaviors();
    RwV3d LaunchPoint(CQelSob& source, const SQelEventSobProjectileCreate& create) const;
    void UpdateEffectMatrix();

    float m_fSpeed = 10.0f;
    std::uint32_t m_uiCreateOption = 1;
    RwV3d m_vTargetPoint{0.0f, 0.0f, 0.0f};
    float m_fHitTargetHeight = 0.7f;
    std::list<SHitStuff> m_listHit;
    std::list<CQelBehaviorProjectile*> m_listBehavior;
    std::int32_t m_bDamageProc = 0;
    std::int32_t m_bFinish = 0;
    RwMatrix m_matEffect{};
};
