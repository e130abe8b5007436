// The state layer's frame and message roads.
#include "VyrClient/Lib/QelSimulation/actions/QelFSMLayer.h"

#include "VyrClient/Lib/QelSimulation/actions/QelFSMAgent.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActAgent.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMBase.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMUtil.h"
#include "core/QelDumpTarget.h"

// Defined here because the header only forward declares the agent and the state, and unique_ptr
// needs their full types.
CQelFSMLayer::CQelFSMLayer() = default;

CQelFSMLayer::~CQelFSMLayer()
{
    DestroyCurrState();
}

int CQelFSMLayer::Create(unsigned int controllerKind)
{
    m_uiControllerKind = controllerKind;
    return 1;
}

void CQelFSMLayer::DestroyCurrState()
{
    // The state is ended through its own DestroyStateFactory, not by the pointer's delete.
    // release() empties the member first, so GetCurrState gives null while the state is being
    // destroyed.
    if (CQelFSMStateBase* state = m_pCurrState.release())
        state->DestroyStateFactory(state);
}

void CQelFSMLayer::Destroy()
{
    // The state goes first, while the agent is still there.
    DestroyCurrState();
    if (m_pAgent)
        m_pAgent->Destroy();
    m_pAgent.reset();
    // This pointer aims at the agent just destroyed, so it has to be cleared together with it.
    m_pCharActAgent = nullptr;
}

// Without a machine the state stays as it is: nothing could replace it.
void CQelFSMLayer::ChangeState(std::uint32_t nextId)
{
    if (!m_pFSM || !m_pCurrState)
        return;
    // A state's code is running further up the stack, so the wish is only noted. A second wish
    // replaces the first: the last id wins.
    if (m_iStateBusy > 0) {
        m_bDeferredChange = true;
        m_uiDeferredStateId = nextId;
        return;
    }
    m_bDeferredChange = false;
    // The count covers Transition too, so a change asked for inside it is deferred instead of
    // nested. Ownership of the old state passes to the machine, and GetCurrState gives null until
    // the new state is stored.
    ++m_iStateBusy;
    CQelFSMStateBase* next = m_pFSM->Transition(m_pActor, m_pCurrState.release(), nextId);
    m_pCurrState.reset(next);
    --m_iStateBusy;
}

void CQelFSMLayer::ApplyDeferredChange()
{
    // Called again by the outer code once the count is back to 0.
    if (m_iStateBusy > 0)
        return;
    // A state that at once asks for another is followed a few steps, not forever.
    for (int step = 0; step < 8 && m_bDeferredChange && m_pCurrState; ++step) {
        // Read before the change, because the old state may be gone after it.
        const std::uint32_t oldId = m_pCurrState->GetStateId();
        const std::uint32_t nextId = m_uiDeferredStateId;
        ChangeState(nextId);
        NotifyUpdateChangeState(oldId, nextId);
    }
    // A wish still open after eight steps is dropped.
    m_bDeferredChange = false;
}

void CQelFSMLayer::Update(float elapsed)
{
    if (m_pCurrState) {
        ++m_iStateBusy;
        m_pCurrState->Update(elapsed);
        --m_iStateBusy;
        if (m_pCurrState->IsFinish() && m_pFSM && m_pAgent) {
            const std::uint32_t oldId = m_pCurrState->GetStateId();
            std::uint32_t nextId = m_pCurrState->GetNextStateId();
            // 0 means that the state names no successor, so the agent picks one from the old id.
            if (nextId == 0)
                nextId = m_pAgent->AcquireNextState(oldId);
            ChangeState(nextId);
            NotifyUpdateChangeState(oldId, nextId);
            m_pAgent->EventProc();
        }
        ApplyDeferredChange();
    }
    if (!m_pAgent)
        return;
    m_pAgent->Update(elapsed);
    const std::uint32_t pending = m_pAgent->GetNextStateId();
    if (pending == 0 || !m_pCurrState || !m_pFSM)
        return;
    // Cleared before the change, so that one request of the agent is not carried out again next
    // frame.
    m_pAgent->SetNextStateId(0);
    const std::uint32_t oldId = m_pCurrState->GetStateId();
    ChangeState(pending);
    NotifyUpdateChangeState(oldId, pending);
    m_pAgent->EventProc();
}

int CQelFSMLayer::HandleEvents(RWS::CMsg& msg)
{
    if (!m_pAgent)
        return FSM_RESULT_PASS;
    // The agent is asked before the state: what it blocks never gets to the state, and no
    // notification follows.
    const int agentResult = m_pAgent->HandleEvents(msg);
    if (agentResult == FSM_RESULT_BLOCK)
        return agentResult;
    if (agentResult == FSM_RESULT_TRANSITION) {
        const std::uint32_t pending = m_pAgent->GetNextStateId();
        m_pAgent->SetNextStateId(0);
        if (m_pCurrState) {
            const std::uint32_t oldId = m_pCurrState->GetStateId();
            ChangeState(pending);
            // The id is taken from the state really in place. If the change was deferred this is
            // still the old one, and ApplyDeferredChange reports the change later.
            NotifyEvents(msg, FSM_RESULT_TRANSITION, oldId, m_pCurrState ? m_pCurrState->GetStateId() : pending);
        } else if (m_pFSM && pending != 0 && m_iStateBusy == 0) {
            // The first state sees the message that made it before it is entered.
            m_pCurrState.reset(m_pFSM->CreateState(m_pActor, pending));
            if (m_pCurrState) {
                ++m_iStateBusy;
                m_pCurrState->HandleEvents(msg);
                m_pCurrState->Enter();
                --m_iStateBusy;
                ApplyDeferredChange();
            }
        }
        return FSM_RESULT_TRANSITION;
    }
    if (!m_pCurrState)
        return agentResult;
    ++m_iStateBusy;
    const int stateResult = m_pCurrState->HandleEvents(msg);
    --m_iStateBusy;
    const std::uint32_t oldId = m_pCurrState->GetStateId();
    std::uint32_t nextId = m_pCurrState->GetNextStateId();
    // The state's own id is preferred here too, with the agent as the fallback for 0.
    if (stateResult == FSM_RESULT_TRANSITION) {
        if (nextId == 0)
            nextId = m_pAgent->AcquireNextState(oldId);
        ChangeState(nextId);
    }
    // Told for results other than a transition as well; then nextId is merely what the state
    // names, possibly 0.
    NotifyEvents(msg, static_cast<std::uint32_t>(stateResult), oldId, nextId);
    ApplyDeferredChange();
    return stateResult;
}

void CQelFSMLayer::Dump(CQelDumpTarget& target)
{
    target << "\n"
           << "=== fsm dump(begin) ==="
           << "\n";
    if (m_pAgent)
        m_pAgent->Dump(target);
    if (m_pCurrState)
        m_pCurrState->Dump(target);
    target << "\n"
           << "=== fsm dump(end) ==="
           << "\n";
    target.Flush();
}

void CQelFSMLayer::NotifyUpdateChangeState(std::uint32_t oldId, std::uint32_t newId)
{
    if (m_pAgent)
        m_pAgent->NotifyUpdateChangeState(oldId, newId);
}

void CQelFSMLayer::NotifyEvents(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId, std::uint32_t newId)
{
    if (m_pAgent)
        m_pAgent->NotifyEvents(msg, result, oldId, newId);
}

void CQelFSMLayer::SetFSMAgent(std::unique_ptr<CQelFSMAgent> agent)
{
    m_pAgent = std::move(agent);
    // Both pointers must change together; an agent of another kind leaves null, and the queries
    // below then answer 0.
    m_pCharActAgent = dynamic_cast<CQelFSMCharActAgent*>(m_pAgent.get());
}

void CQelFSMLayer::SetCurrState(std::unique_ptr<CQelFSMStateBase> state)
{
    // The old state ends through its factory before the new one is taken; a plain assignment would
    // delete it instead.
    DestroyCurrState();
    m_pCurrState = std::move(state);
}

unsigned int CQelFSMLayer::GetCurrStateId() const
{
    // 0 stands for no state, as it does for ids elsewhere in this layer.
    return m_pCurrState ? m_pCurrState->GetStateId() : 0;
}

unsigned int CQelFSMLayer::GetCurrStateFlags() const
{
    return m_pCurrState ? m_pCurrState->GetFlags() : 0;
}

int CQelFSMLayer::CanMoveState() const
{
    return FSMUtil_CanMoveState(GetCurrState());
}

int CQelFSMLayer::CanAttackState() const
{
    return FSMUtil_CanAttackState(GetCurrState());
}

int CQelFSMLayer::CanHurtState() const
{
    return FSMUtil_CanHurtState(GetCurrState());
}

int CQelFSMLayer::IsAttackDisallow() const
{
    CQelFSMCharActAgent* agent = GetCharActAgent();
    return agent ? agent->IsAttackDisallow() : 0;
}

int CQelFSMLayer::IsAirMode() const
{
    CQelFSMCharActAgent* agent = GetCharActAgent();
    return agent ? agent->IsAirMode() : 0;
}

int CQelFSMLayer::IsFightingMode() const
{
    CQelFSMCharActAgent* agent = GetCharActAgent();
    return agent ? agent->IsFightingMode() : 0;
}

int CQelFSMLayer::IsClickDisable() const
{
    CQelFSMCharActAgent* agent = GetCharActAgent();
    return agent ? agent->IsClickDisable() : 0;
}

int CQelFSMLayer::IsClientUIDisable() const
{
    CQelFSMCharActAgent* agent = GetCharActAgent();
    return agent ? agent->IsClientUIDisable() : 0;
}

int CQelFSMLayer::IsDie() const
{
    CQelFSMCharActAgent* agent = GetCharActAgent();
    return agent ? agent->IsDie() : 0;
}
