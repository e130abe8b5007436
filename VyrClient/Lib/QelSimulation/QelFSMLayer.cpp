// The state layer's ownership of its agent and current state.
#include "VyrClient/Lib/QelSimulation/QelFSMLayer.h"

#include "VyrClient/Lib/QelSimulation/QelFSMAgent.h"
#include "VyrClient/Lib/QelSimulation/QelFSMStateBase.h"

// Owns the agent and the current state through unique_ptr, forwards messages to the agent and
// frees both in Destroy.
CQelFSMLayer::CQelFSMLayer() = default;

// Defaulted here because unique_ptr needs the complete agent and state types to delete them.
CQelFSMLayer::~CQelFSMLayer() = default;

int CQelFSMLayer::Create(unsigned int controllerKind)
{
    m_uiControllerKind = controllerKind;
    return 1;
}

void CQelFSMLayer::Destroy()
{
    // The state goes first, while the agent still exists; the agent's Destroy then runs before its
    // deletion.
    m_pCurrState.reset();
    if (m_pAgent)
        m_pAgent->Destroy();
    m_pAgent.reset();
}

void CQelFSMLayer::Update(float) {}

void CQelFSMLayer::HandleEvents(RWS::CMsg& msg)
{
    if (m_pAgent)
        m_pAgent->HandleEvents(msg);
}

void CQelFSMLayer::SetFSMAgent(std::unique_ptr<CQelFSMAgent> agent)
{
    m_pAgent = std::move(agent);
}

void CQelFSMLayer::SetCurrState(std::unique_ptr<CQelFSMStateBase> state)
{
    m_pCurrState = std::move(state);
}
