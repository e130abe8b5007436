// The part of an actor's state layer that remembers things about the actor
// between states.
#pragma once

class CQelSobActor;
namespace RWS {
class CMsg;
}

class CQelFSMAgent
{
public:
    explicit CQelFSMAgent(CQelSobActor* actor) : m_pActor(actor) {}
    virtual ~CQelFSMAgent() = default;

    virtual void Destroy() {}
    virtual void HandleEvents(RWS::CMsg&) {}

    CQelSobActor* GetActor() const { return m_pActor; }

protected:
    CQelSobActor* m_pActor;
};
