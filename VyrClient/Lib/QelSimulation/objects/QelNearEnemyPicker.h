// The nearest of the enemies offered to it, as the fight concepts choose an
// automatic target: at most 50 away from the avatar, and on equal distances
// the one offered first.
#pragma once
#include "engine/types/RwV3d.h"

class CQelSobActor;

class CQelNearEnemyPicker
{
public:
    static constexpr float kReach = 50.0f;

    explicit CQelNearEnemyPicker(const RwV3d& from) : m_vFrom(from) {}
    void Offer(CQelSobActor* candidate);
    CQelSobActor* GetNearest() const { return m_pNearest; }

private:
    RwV3d m_vFrom;
    float m_fBest = 100.0f;
    CQelSobActor* m_pNearest = nullptr;
};
