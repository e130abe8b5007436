// An actor's state layer: it owns the agent and the current state, points
// to the machine its states come from, and drives both every frame and for
// every message that reaches the actor.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActionLayer.h"
#include "core/RwsMsg.h"

#include <cstdint>
#include <memory>

class CQelDumpTarget;
class CQelFSMAgent;
class CQelFSMBase;
class CQelFSMStateBase;
class CQelSobActor;

class CQelFSMLayer : public CQelSobActionLayer
{
public:
    CQelFSMLayer();
    ~CQelFSMLayer() override;
    CQelFSMLayer(const CQelFSMLayer&) = delete;
    CQelFSMLayer& operator=(const CQelFSMLayer&) = delete;

    virtual int Create(unsigned int controllerKind);
    void Destroy() override;
    void Update(float elapsed) override;
    int HandleEvents(RWS::CMsg& msg) override;
    virtual void Dump(CQelDumpTarget& target);
    virtual void NotifyUpdateChangeState(std::uint32_t oldId, std::uint32_t newId);
    virtual void NotifyEvents(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId, std::uint32_t newId);

    CQelSobActor* GetActor() const { return m_pActor; }
    void SetActor(CQelSobActor* actor) { m_pActor = actor; }
    CQelFSMAgent* GetFSMAgent() const { return m_pAgent.get(); }
    void SetFSMAgent(std::unique_ptr<CQelFSMAgent> agent);
    CQelFSMBase* GetFSM() const { return m_pFSM; }
    void SetFSM(CQelFSMBase* fsm) { m_pFSM = fsm; }
    CQelFSMStateBase* GetCurrState() const override { return m_pCurrState.get(); }
    CQelFSMCharActAgent* GetCharActAgent() const override { return m_pCharActAgent; }
    unsigned int GetCurrStateId() const override;
    unsigned int GetCurrStateFlags() const override;
    int CanMoveState() const override;
    int CanAttackState() const override;
    int CanHurtState() const override;
    int IsAttackDisallow() const override;
    int IsAirMode() const override;
    int IsFightingMode() const override;
    int IsClickDisable() const override;
    int IsClientUIDisable() const override;
    int IsDie() const override;
    void SetCurrState(std::unique_ptr<CQelFSMStateBase> state);
    unsigned int GetControllerKind() const { return m_uiControllerKind; }

protected:
    // While a state's code runs, a change it causes through its own actor
    // waits until that code has returned: the state is not freed under it.
    void ChangeState(std::uint32_t nextId);
    void ApplyDeferredChange();
    void DestroyCurrState();

    CQelSobActor* m_pActor = nullptr;
    std::unique_ptr<CQelFSMAgent> m_pAgent;
    // The agent as a character agent, or null: asked several times a tick per
    // object, so the cast is made once, when the agent is set.
    CQelFSMCharActAgent* m_pCharActAgent = nullptr;
    CQelFSMBase* m_pFSM = nullptr;
    std::unique_ptr<CQelFSMStateBase> m_pCurrState;
    unsigned int m_uiControllerKind = 0;
    int m_iStateBusy = 0;
    bool m_bDeferredChange = false;
    std::uint32_t m_uiDeferredStateId = 0;
};
