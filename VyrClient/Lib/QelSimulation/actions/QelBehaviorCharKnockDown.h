// A knock-down: the character is thrown backwards through the air on a fixed
// curve, lands and slides, lies until the server stands it up (8 s at most)
// and stands up; a character that faints while lying stays down.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "engine/types/RwV3d.h"

class CQel2DTimeSequence;
class CQelDistTimeSequence;

class CQelBehaviorCharKnockDown : public CQelBehaviorBase
{
    QEL_DECLARE_FREELIST(CQelBehaviorCharKnockDown)
public:
    enum EPhase : unsigned int { FLYING = 0, LANDING = 1, FALLING = 2, LYING = 3, STANDING_UP = 4 };
    static constexpr float kFlightTime = 1.1f;
    static constexpr float kLandingTime = 0.7f;
    static constexpr float kLyingTime = 8.0f;
    // A fall from a ledge after the flight, in units per second squared.
    static constexpr float kGravity = 11.0f;

    CQelBehaviorCharKnockDown();
    ~CQelBehaviorCharKnockDown() override;

    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorCharKnockDown; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void SetKnockDownDir(const RwV3d* dir);
    void Enter() override;
    void Update(float elapsed) override;
    void Exit() override;
    int HandleEvents(RWS::CMsg& msg) override;

    void ChangeKnockDownState(unsigned int phase);
    unsigned int GetPhase() const { return m_uiPhase; }

private:
    void UpdateFallUp(float elapsed);
    void CalcLanding(float elapsed);
    void UpdateFallDown(float elapsed);
    // The horizontal move of a step as far as the world lets it; the height is the caller's.
    RwV3d Collide(const RwV3d& candidate, float horizontalStep, float elapsed);
    void PlayAnim(unsigned int plain, unsigned int staff, float startTime = 0.0f);
    void Landed(const RwV3d& at);
    void DestroyCurves();

    unsigned int m_uiPhase = FLYING;
    std::int32_t m_bStanding = 0;
    std::int32_t m_bFainting = 0;
    float m_fElapsed = 0.0f;
    RwV3d m_vDir{};
    float m_fPrevX = 0.0f, m_fPrevY = 0.0f;
    // The last flight step's speeds, horizontal and vertical, in units per second.
    float m_fSpeedX = 0.0f, m_fSpeedY = -1.0f;
    float m_fScale = 1.0f;
    CQel2DTimeSequence* m_pFlight = nullptr;
    CQelDistTimeSequence* m_pLanding = nullptr;
};
