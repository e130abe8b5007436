// One shot of the multi-piece piercing shot: it homes in on the projectile's
// target by itself, turning faster the nearer it starts, and carries its own
// effect, which goes with it.
#pragma once
#include "engine/types/RwMatrix.h"
#include "engine/types/RwV3d.h"

#include <cstdint>
#include <string>

class CQelPLEntity;
class CQelSobProjectile;

class CVorlanexPiece
{
public:
    CVorlanexPiece() = default;
    ~CVorlanexPiece();
    CVorlanexPiece(const CVorlanexPiece&) = delete;
    CVorlanexPiece& operator=(const CVorlanexPiece&) = delete;

    void Enter(CQelSobProjectile* projectile, const RwV3d& pos, const RwV3d& dir, const char* effectName);
    void Update(float elapsed);

    int IsFinish() const { return m_bFinish; }
    const RwV3d& GetPosition() const { return m_vPos; }
    float GetTurnFactor() const { return m_fTurnFactor; }
    CQelPLEntity* GetEffect() const { return m_pEffect; }

private:
    CQelSobProjectile* m_pProjectile = nullptr;
    RwV3d m_vPos{0.0f, 0.0f, 0.0f};
    RwV3d m_vDir{0.0f, 0.0f, 1.0f};
    float m_fSpeed = 0.0f;
    float m_fTurnFactor = 13.0f;
    float m_fTargetHeight = 1.0f;
    std::string m_strEffectName;
    RwMatrix m_matEffect{};
    CQelPLEntity* m_pEffect = nullptr;
    std::int32_t m_bFinish = 0;

    void CreateEffect();
    void MoveEffect();
};
