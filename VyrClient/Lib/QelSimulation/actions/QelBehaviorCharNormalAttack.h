// One attack of a character turned into hits. The server has decided who is
// hit and for how much (the behaviour data's attack records, one per
// target); this plays the attack animation, splits each target's damage over
// the animation's hit events and delivers one blow per target as the
// animation reaches each event: a hit message for a physical blow, a
// projectile for an energy one. Blows not yet delivered when the attack is
// stopped are delivered at its exit, so no damage the server dealt is lost.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "engine/types/RwV3d.h"

#include <cstdint>

class CQelBehaviorCharPushFollow;
struct SAttackStuff;
struct SAttackDamageStuff;
struct SHitStuff;

class CQelBehaviorCharNormalAttack : public CQelBehaviorBase
{
    QEL_DECLARE_FREELIST(CQelBehaviorCharNormalAttack)
public:
    static constexpr int kMaxTargets = 32;
    static constexpr int kMaxHits = 16;

    CQelBehaviorCharNormalAttack();
    ~CQelBehaviorCharNormalAttack() override;

    CQelBehaviorBase* CreateBehaviorFactory() override { return new CQelBehaviorCharNormalAttack; }
    void DestroyBehaviorFactory(CQelBehaviorBase* behavior) override { delete behavior; }
    void Enter() override;
    void Update(float elapsed) override;
    void Exit() override;
    int HandleEvents(RWS::CMsg& msg) override;

    // One hit's share of each of the damage's three amounts: n hits, p of
    // them power hits (worth two), randomised around the even share.
    static SAttackDamageStuff CalcDamage(const SAttackDamageStuff& total, std::uint8_t hitCount,
                                         std::uint8_t powerCount, int power);

    int GetTargetCount() const { return m_iTargetCount; }
    int GetHitCount() const { return m_iHitCount; }
    std::uint8_t GetHitIndex() const { return m_iHitIdx; }
    const SHitStuff* GetHitStuff(int target, int hit) const { return m_pHitStuff[target][hit]; }
    float GetHitTime(int hit) const { return m_fHitTime[hit]; }

private:
    void SetAnim(const SAttackStuff* attack);
    void CalcHitStuff(const SAttackStuff* attack, signed char targetIndex);
    void EventProcHit(int atExit);
    void EventProcPhysicHit(SHitStuff* hit, std::uint8_t hitIndex);
    void EventProcEnergyHit(SHitStuff* hit, std::uint8_t hitIndex);
    void CreatePushFollow(int atExit);
    void DestroyPushFollow();
    void FreeHitStuff();

    RwV3d m_vPushDir{};
    int m_iTargetCount = 0;
    int m_iHitCount = 0;
    std::uint8_t m_iHitIdx = 0;
    SHitStuff* m_pHitStuff[kMaxTargets][kMaxHits] = {};
    float m_fHitTime[kMaxHits] = {};
    float m_fAnimDuration = 0.0f;
    float m_fAnimSpeed = 1.0f;
    CQelBehaviorCharPushFollow* m_pPushFollow = nullptr;
};
