// A character standing: the state every other one falls back to. It lands
// an actor that entered it above the ground (falling, then slipping, then
// standing), plays the idle loop of the equipped weapon and, now and then,
// one of the idle variations, or a monster's move pattern.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharIdlePattern.h"

#include <optional>

class CQelPLEntity;

enum : std::uint8_t {
    STATE_IDLE_TOPDOWN = 0,
    STATE_IDLE_SLIPPING = 1,
    STATE_IDLE_LOOP = 2,
    STATE_IDLE_NONE = 255,
};

class CQelFSMCharActIdleState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActIdleState, 50)
public:
    CQelFSMCharActIdleState();
    ~CQelFSMCharActIdleState() override;
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActIdleState; }
    void Enter() override;
    void Exit() override;
    void Update(float elapsed) override;
    int HandleEvents(RWS::CMsg& msg) override;

    // 0 the idle loop, 1 and 2 the variations.
    virtual void SetAnim(std::uint8_t kind);
    virtual void ChangeIdleState(std::uint8_t idleState);

    std::uint8_t GetIdleState() const { return m_byIdleState; }
    float GetIdleInterval() const { return m_fIdleInterval; }
    CQelBehaviorCharIdlePattern* GetIdlePattern() { return m_IdlePattern ? &*m_IdlePattern : nullptr; }

protected:
    bool CheckSwimming();
    void UpdateTopDown(float elapsed);
    void UpdateSlipping(float elapsed);
    void UpdateLoop(float elapsed);
    // Standing on a trigger object: the ground is measured twice a second, and a ground gone from under
    // the actor drops it.
    void UpdateCalcHeight(float elapsed);

    std::int32_t m_bSwimming = 0;
    std::uint8_t m_byIdleState = STATE_IDLE_NONE;
    float m_fFallSpeed = 0.0f;
    float m_fIdleTime = 0.0f;
    float m_fIdleInterval;
    std::int32_t m_bOnTriggerObject = 0;
    float m_fCalcHeightTime = 0.0f;
    // Kept while it does not end by itself; finished when the actor stops idling.
    CQelPLEntity* m_pSwimStopEffect = nullptr;
    // Monsters with a move pattern idle by it instead of the random variations;
    // held in place, so that entering Idle allocates nothing.
    std::optional<CQelBehaviorCharIdlePattern> m_IdlePattern;
};
