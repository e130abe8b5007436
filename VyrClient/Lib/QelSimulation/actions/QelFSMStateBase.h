// The base of an actor's states: the state id and the flag word whose bits
// forbid reactions while the state is current, the behaviours the state
// runs, and the process-wide terminate flag the object manager raises while
// it tears down.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelNodeAllocator.h"
#include "core/RwsMsg.h"

#include <cstddef>
#include <cstdint>
#include <list>

class CQelBehaviorBase;
class CQelDumpTarget;
class CQelFSMAgent;
class CQelPLEntity;
class CQelSobActor;

// Bits of a state's flag word that the rule functions test.
enum : std::uint32_t {
    FSMSTATEFLAG_NOT_MOVE = 0x1,
    FSMSTATEFLAG_NOT_SKILL = 0x10,
    FSMSTATEFLAG_NOT_ATTACK = 0x400,
    FSMSTATEFLAG_NOT_HURT = 0x800,
    FSMSTATEFLAG_KEEP_HEIGHT = 0x4000,
};

// What every state, agent, controller and layer answers a message with.
enum : int {
    FSM_RESULT_PASS = 1,
    FSM_RESULT_BLOCK = 2,
    FSM_RESULT_TRANSITION = 3,
    FSM_RESULT_QUEUE = 4,
    FSM_RESULT_CLEAR_QUEUE = 5,
};

class CQelFSMStateBase
{
public:
    CQelFSMStateBase() = default;
    virtual ~CQelFSMStateBase();
    CQelFSMStateBase(const CQelFSMStateBase&) = delete;
    CQelFSMStateBase& operator=(const CQelFSMStateBase&) = delete;

    // A fresh state of the same class, as its constructor makes it; null
    // for a state that is only ever set by hand.
    virtual CQelFSMStateBase* CreateStateFactory() { return nullptr; }
    virtual void DestroyStateFactory(CQelFSMStateBase* state) { delete state; }
    virtual int Create() { return 1; }
    virtual void Destroy();
    virtual void Enter();
    virtual void Exit();
    virtual void Update(float elapsed);
    virtual int HandleEvents(RWS::CMsg& msg);
    virtual void Dump(CQelDumpTarget& target);
    virtual void Clone(CQelFSMStateBase* destination);
    virtual int IsActorActiveState() { return 1; }

    void AddBehavior(CQelBehaviorBase* behavior);
    // The state owns the entity from then on: it goes when the state exits.
    void AddPLEntity(CQelPLEntity* entity);
    std::size_t GetPLEntityCount() const { return m_listPLEntity.size(); }
    std::size_t GetBehaviorCount() const { return m_listBehavior.size(); }
    void RemoveAllBehavior();
    void UpdateBehavior();
    CQelFSMAgent* GetFSMAgent() const;

    const char* GetStateName() const { return m_chName; }
    std::uint32_t GetStateId() const { return m_uiStateId; }
    void SetStateId(std::uint32_t id) { m_uiStateId = id; }
    std::uint32_t GetNextStateId() const { return m_uiNextStateId; }
    void SetNextStateId(std::uint32_t id) { m_uiNextStateId = id; }
    std::uint32_t GetFlags() const { return m_uiFlags; }
    void SetFlags(std::uint32_t flags) { m_uiFlags = flags; }
    int IsFinish() const { return m_bFinish; }
    void Finish() { m_bFinish = 1; }
    CQelSobActor* GetActor() const { return m_pActor; }
    void SetActor(CQelSobActor* actor) { m_pActor = actor; }

    static void Terminate(int terminate) { m_bTerminate = terminate != 0; }
    static bool IsTerminate() { return m_bTerminate; }

protected:
    void SetStateName(const char* name);
    void DeletePLEntities();

    char m_chName[32] = {};
    std::uint32_t m_uiStateId = 0;
    std::uint32_t m_uiNextStateId = 0;
    std::uint32_t m_uiFlags = 0;
    std::int32_t m_bFinish = 0;
    std::list<CQelBehaviorBase*, CQelNodeAllocator<CQelBehaviorBase*>> m_listBehavior;
    std::list<CQelPLEntity*, CQelNodeAllocator<CQelPLEntity*>> m_listPLEntity;
    CQelSobActor* m_pActor = nullptr;

private:
    static bool m_bTerminate;
};
