// A sliding hit: the target slides 4 units along a direction in 0.667 s on
// a fixed curve while it guards, then holds for 0.5 s. A further sliding
// hit bends the slide away from its attacker. Each frame a wall stops the
// avatar's slide, the server is told where it stands.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "engine/types/RwV3d.h"

class CQelDistTimeSequence;

class CQelBehaviorCharSliding : public CQelBehaviorBase
{
    QEL_DECLARE_FREELIST(CQelBehaviorCharSliding)
public:
    static constexpr float kSlideTime = 0.667f;
    static constexpr float kHoldTime = 0.5f;
    static constexpr float kSlideDistance = 4.0f;

    CQelBehaviorCharSliding();
    ~CQelBehaviorCharSliding() override;

    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorCharSliding; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void SetSlidingDir(const RwV3d* dir) { m_vSlidingDir = *dir; }
    void Enter() override;
    void Update(float elapsed) override;
    void Exit() override;
    int HandleEvents(RWS::CMsg& msg) override;
    void UpdateData() override;

    int GetPhase() const { return m_iPhase; }

private:
    void Move(float frameTime);
    void DestroyCurve();

    int m_iPhase = 0; // 0 sliding, 1 holding
    RwV3d m_vSlidingDir{};
    float m_fPrevValue = 0.0f;
    float m_fElapsedTime = 0.0f;
    float m_fScale = 1.0f;
    RwV3d m_vDest{};
    CQelDistTimeSequence* m_pCurve = nullptr;
};
