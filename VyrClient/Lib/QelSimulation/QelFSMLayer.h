// An actor's state layer: it owns the agent and the current state. The
// states that fill it in come with the actions and behaviours; until then
// an owner sets the current state itself.
#pragma once
#include "core/RwsMsg.h"

#include <memory>

class CQelFSMAgent;
class CQelFSMStateBase;

class CQelFSMLayer
{
public:
    CQelFSMLayer();
    virtual ~CQelFSMLayer();

    virtual int Create(unsigned int controllerKind);
    virtual void Destroy();
    virtual void Update(float elapsed);
    virtual void HandleEvents(RWS::CMsg& msg);

    CQelFSMAgent* GetFSMAgent() const { return m_pAgent.get(); }
    void SetFSMAgent(std::unique_ptr<CQelFSMAgent> agent);
    CQelFSMStateBase* GetCurrState() const { return m_pCurrState.get(); }
    void SetCurrState(std::unique_ptr<CQelFSMStateBase> state);
    unsigned int GetControllerKind() const { return m_uiControllerKind; }

private:
    std::unique_ptr<CQelFSMAgent> m_pAgent;
    std::unique_ptr<CQelFSMStateBase> m_pCurrState;
    unsigned int m_uiControllerKind = 0;
};
