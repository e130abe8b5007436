// A state machine shared by every actor of its kind: one prototype of each
// state, by id, and the one road from a state to the next.
#pragma once
#include <cstdint>
#include <map>
#include <memory>

class CQelFSMStateBase;
class CQelSobActor;

class CQelFSMBase
{
public:
    static constexpr std::uint32_t kFallbackStateId = 3;

    CQelFSMBase();
    virtual ~CQelFSMBase();

    virtual int Create() { return 1; }
    virtual void Destroy();
    // The actor's next state, made from its prototype; the current one is
    // exited and destroyed. An unknown or zero id lands in the fallback;
    // without that either, the current state is kept.
    virtual CQelFSMStateBase* Transition(CQelSobActor* actor, CQelFSMStateBase* current, std::uint32_t nextId);

    bool Register(CQelFSMStateBase* prototype);
    CQelFSMStateBase* Find(std::uint32_t id) const;
    // The actor's first state; the caller enters it.
    CQelFSMStateBase* CreateState(CQelSobActor* actor, std::uint32_t id);

private:
    std::map<std::uint32_t, std::unique_ptr<CQelFSMStateBase>> m_mapState;
};
