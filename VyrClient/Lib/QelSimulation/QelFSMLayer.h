// An actor's state layer: it owns the agent and the current state, points
// to the machine its states come from, and drives both every frame and for
// every message that reaches the actor.
#pragma once
#include "core/RwsMsg.h"

#include <cstdint>
#include <memory>

class CQelDumpTarget;
class CQelFSMAgent;
class CQelFSMBase;
class CQelFSMStateBase;
class CQelSobActor;

class CQelFSMLayer
{
public:
    CQelFSMLayer();
    virtual ~CQelFSMLayer();
    CQelFSMLayer(const CQelFSMLayer&) = delete;
    CQelFSMLayer& operator=(const CQelFSMLayer&) = delete;

    virtual int Create(unsigned int controllerKind);
    virtual void Destroy();
    virtual void Update(float elapsed);
    virtual int HandleEvents(RWS::CMsg& msg);
    virtual void Dump(CQelDumpTarget& target);
    virtual void NotifyUpdateChangeState(std::uint32_t oldId, std::uint32_t newId);
    virtual void NotifyEvents(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId, std::uint32_t newId);

    CQelSobActor* GetActor() const { return m_pActor; }
    void SetActor(CQelSobActor* actor) { m_pActor = actor; }
    CQelFSMAgent* GetFSMAgent() const { return m_pAgent.get(); }
    void SetFSMAgent(std::unique_ptr<CQelFSMAgent> agent);
    CQelFSMBase* GetFSM() const { return m_pFSM; }
    void SetFSM(CQelFSMBase* fsm) { m_pFSM = fsm; }
    CQelFSMStateBase* GetCurrState() const { return m_pCurrState.get(); }
    void SetCurrState(std::unique_ptr<CQelFSMStateBase> state);
    unsigned int GetControllerKind() const { return m_uiControllerKind; }

protected:
    void ChangeState(std::uint32_t nextId);
    void DestroyCurrState();

    CQelSobActor* m_pActor = nullptr;
    std::unique_ptr<CQelFSMAgent> m_pAgent;
    CQelFSMBase* m_pFSM = nullptr;
    std::unique_ptr<CQelFSMStateBase> m_pCurrState;
    unsigned int m_uiControllerKind = 0;
};
