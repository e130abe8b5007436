// The part of an actor's state layer that remembers things about the actor
// between states: its controller, the one message kept for the next state,
// and the state the server's data ask for next.
#pragma once
#include "engine/types/RwV3d.h"
#include <cstdint>
#include <memory>

class CQelDumpTarget;
class CQelFSMController;
class CQelFSMEventQueue;
class CQelSobActor;
namespace RWS {
class CMsg;
}

class CQelFSMAgent
{
public:
    explicit CQelFSMAgent(CQelSobActor* actor = nullptr);
    virtual ~CQelFSMAgent();
    CQelFSMAgent(const CQelFSMAgent&) = delete;
    CQelFSMAgent& operator=(const CQelFSMAgent&) = delete;

    virtual int Create() { return 1; }
    virtual void Destroy();
    virtual void Update(float elapsed);
    virtual int HandleEvents(RWS::CMsg& msg);
    virtual void Dump(CQelDumpTarget& target);
    virtual void NotifyUpdateChangeState(std::uint32_t oldId, std::uint32_t newId);
    virtual void NotifyEvents(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId, std::uint32_t newId);
    virtual std::uint32_t AcquireNextState(std::uint32_t currentId) = 0;
    // Keeps only the latest message.
    virtual void AddEvent(RWS::CMsg& msg);
    virtual void RemoveAllEvents();
    // Posts the kept message again, to arrive with the next delayed pass.
    virtual void EventProc();

    // Owns the controller from now on.
    void SetController(const CQelFSMController* controller);
    CQelFSMController* GetController() const { return m_pController.get(); }
    bool IsQueuingEventExist() const;

    CQelSobActor* GetActor() const { return m_pActor; }
    void SetActor(CQelSobActor* actor) { m_pActor = actor; }
    std::uint32_t GetCurrentStateId() const { return m_uiCurrentStateId; }
    std::uint32_t GetNextStateId() const { return m_uiNextStateId; }
    void SetNextStateId(std::uint32_t id) { m_uiNextStateId = id; }

protected:
    CQelSobActor* m_pActor;
    std::unique_ptr<CQelFSMController> m_pController;
    std::unique_ptr<CQelFSMEventQueue> m_pEventQueue;
    std::uint32_t m_uiCurrentStateId = 0;
    std::uint32_t m_uiNextStateId = 0;
};

// Orders kept for after the running state: a terrain click at the point, a key move.
void AgentQueuingTerrainClick(CQelFSMAgent* agent, RwV3d position);
void AgentQueuingKeyboardMove(CQelFSMAgent* agent, unsigned char moveFlags);
