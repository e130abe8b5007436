// The base of the projectile behaviours: it flies its projectile toward the
// target, and offers the steps the kinds share (the aim point, the homing
// step and the arrival test).
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorBase.h"
#include "engine/types/RwV3d.h"

class CQelSob;
class CQelSobProjectile;

class CQelBehaviorProjectile : public CQelBehaviorBase
{
public:
    virtual int IsExplosion() { return 0; }
    // The projectile that owns the behaviour, set beside its actor by the
    // projectile itself, so the behaviour needs only its name.
    void SetProjectile(CQelSobProjectile* projectile) { m_pProjectile = projectile; }

protected:
    struct SHoming {
        RwV3d vPos;
        RwV3d vDir;
    };

    CQelSobProjectile* Projectile() const { return m_pProjectile; }
    CQelSob* Target() const;
    CQelSob* Source() const;
    // The target's presentation height, or 1.0 without a target.
    float ReadTargetHeight() const;
    // The target's position raised by the projectile's hit height times `targetHeight`.
    static RwV3d AimPoint(const CQelSob& target, float hitHeight, float targetHeight);
    // A turn toward `aim` by `weight` a second, then a step at the projectile's speed.
    SHoming HomingStep(const RwV3d& aim, float elapsed, float weight, float speed) const;
    static bool IsArrived(const RwV3d& pos, const RwV3d& dir, const RwV3d& plane);
    void Place(const RwV3d& pos, const RwV3d* dir = nullptr) const;
    // The unit direction of a pitch and a heading in degrees.
    static RwV3d ForwardOf(float pitch, float heading);
    static RwV3d Normalised(const RwV3d& v);
    static float UniformRandom(float low, float high);

private:
    CQelSobProjectile* m_pProjectile = nullptr;
};
