// The base of every behaviour: one piece of an actor's action carried out
// over several frames. Its owner sets the actor, enters it, updates it until
// it reports finished, then exits and deletes it.
#pragma once
#include "core/RwsMsg.h"

#include <cstdint>
#include <list>

class CQelDumpTarget;
class CQelPLEntity;
class CQelSobActor;

class CQelBehaviorBase
{
public:
    CQelBehaviorBase() = default;
    virtual ~CQelBehaviorBase();

    virtual CQelBehaviorBase* CreateBehaviorFactory() = 0;
    virtual void DestroyBehaviorFactory(CQelBehaviorBase* behavior) = 0;
    virtual void Enter() {}
    virtual void Update(float) {}
    virtual void Exit();
    virtual int HandleEvents(RWS::CMsg&) { return 1; }
    virtual void Dump(CQelDumpTarget& target);
    virtual void UpdateData() {}
    virtual void Clone(CQelBehaviorBase* behavior);
    virtual void SetActor(const CQelSobActor* actor) { m_pActor = const_cast<CQelSobActor*>(actor); }

    std::uint32_t GetBehaviorId() const { return m_uiBehaviorId; }
    const char* GetBehaviorName() const { return m_chBehaviorName; }
    int IsFinish() const { return m_bFinish; }
    void SetFinish(int finish) { m_bFinish = finish; }
    CQelSobActor* GetActor() const { return m_pActor; }
    // The behaviour owns the entity from then on: it goes when the behaviour exits.
    void AddPLEntity(CQelPLEntity* entity);

protected:
    void SetBehaviorIdentity(std::uint32_t id, const char* name);
    void DeletePLEntities();

    std::list<CQelPLEntity*> m_listPLEntity;

    std::uint32_t m_uiBehaviorId = 0;
    char m_chBehaviorName[32] = {};
    std::int32_t m_bFinish = 0;
    CQelSobActor* m_pActor = nullptr;
};
