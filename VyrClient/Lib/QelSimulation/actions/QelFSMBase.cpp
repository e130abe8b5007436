// The shared machine's prototypes and transitions.
#include "VyrClient/Lib/QelSimulation/actions/QelFSMBase.h"

#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "core/RwsDebugStream.h"

CQelFSMBase::CQelFSMBase() = default;

CQelFSMBase::~CQelFSMBase() = default;

// Each prototype gets its own Destroy call while it still exists; clearing the map then deletes
// them.
void CQelFSMBase::Destroy()
{
    for (auto& [id, prototype] : m_mapState)
        prototype->Destroy();
    m_mapState.clear();
}

// Takes ownership whatever the outcome: a prototype that is refused because its id is taken is
// deleted on return, so the caller must not use the pointer after false. The first one registered
// under an id stays.
bool CQelFSMBase::Register(CQelFSMStateBase* prototype)
{
    std::unique_ptr<CQelFSMStateBase> owned(prototype);
    if (!owned)
        return false;
    auto [it, added] = m_mapState.try_emplace(owned->GetStateId(), nullptr);
    if (!added) {
        RWS_ASSERT(false, "the state name exists always to FSM");
        return false;
    }
    it->second = std::move(owned);
    return true;
}

// The machine keeps ownership of the result, which is null for an unknown id.
CQelFSMStateBase* CQelFSMBase::Find(std::uint32_t id) const
{
    auto it = m_mapState.find(id);
    return it == m_mapState.end() ? nullptr : it->second.get();
}

// Has no fallback, unlike Transition: an unknown id gives null. The actor is notified here, before
// the caller enters the state, while Transition enters first and notifies afterwards.
CQelFSMStateBase* CQelFSMBase::CreateState(CQelSobActor* actor, std::uint32_t id)
{
    CQelFSMStateBase* prototype = Find(id);
    CQelFSMStateBase* state = prototype ? prototype->CreateStateFactory() : nullptr;
    RWS_ASSERT(state, "pNewState Failed");
    if (!state)
        return nullptr;
    state->SetActor(actor);
    if (actor)
        actor->NotifyStateEnter(state->GetStateId());
    return state;
}

CQelFSMStateBase* CQelFSMBase::Transition(CQelSobActor* actor, CQelFSMStateBase* current, std::uint32_t nextId)
{
    RWS_ASSERT(current, "Failed PRE-condition: pOldState");
    if (!current)
        return nullptr;
    // The prototype is looked up before the current state is touched, so a failed lookup can
    // return it still running.
    CQelFSMStateBase* prototype = nextId != 0 ? Find(nextId) : nullptr;
    if (!prototype)
        prototype = Find(kFallbackStateId);
    // An actor is never left without a state: with nothing to go to it stays.
    RWS_ASSERT(prototype, "pNewState Failed");
    if (!prototype)
        return current;
    // Set before Exit so that the leaving state can read where it is going. This is the id asked
    // for: if 99 is not registered, the state and the exit notice get 99 although the actor lands
    // in state 3.
    current->SetNextStateId(nextId);
    current->Exit();
    if (actor)
        actor->NotifyStateExit(current->GetStateId(), nextId);
    // From here current is gone, and the caller has to replace its pointer with the returned one,
    // even when that is null.
    current->DestroyStateFactory(current);

    CQelFSMStateBase* state = prototype->CreateStateFactory();
    RWS_ASSERT(state, "pNewState Failed");
    if (!state)
        return nullptr;
    state->SetActor(actor);
    state->Enter();
    // Reports the id of the state really entered, which differs from nextId after a fallback.
    if (actor)
        actor->NotifyStateEnter(state->GetStateId());
    return state;
}
