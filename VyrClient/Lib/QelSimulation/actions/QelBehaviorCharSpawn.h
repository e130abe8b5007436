// A character appearing: set on the ground, faded in (a pet also grows),
// with the spawn effect and, where the model has one, the spawn animation.
// The server's spawn kind chooses a normal, a short or a hidden spawn.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

class CQelSobProxySystemEffect;

class CQelBehaviorCharSpawn : public CQelBehaviorBase
{
    QEL_DECLARE_FREELIST(CQelBehaviorCharSpawn)
public:
    static constexpr std::uint32_t kBehaviorId = 1000;

    CQelBehaviorCharSpawn();

    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorCharSpawn; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void Enter() override;
    void Update(float elapsed) override;
    void Exit() override;
    int HandleEvents(RWS::CMsg& msg) override;

    std::uint8_t GetSpawnMode() const { return m_bySpawnMode; }

private:
    void SetNormalSpawnAnim(float fadeTime);
    bool IsPet() const;

    std::uint8_t m_bySpawnMode = 0;
    std::int32_t m_bShown = 0;
    std::int32_t m_bSpawnAnimExist = 0;
    float m_fFadeElapsed = 0.0f;
    float m_fFadeTime = 2.0f;
    CQelSobProxySystemEffect* m_pFadeEffect = nullptr;
};
