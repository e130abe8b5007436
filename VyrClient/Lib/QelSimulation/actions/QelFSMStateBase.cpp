// The states' behaviour and entity lists, dump, clone and terminate flag.
#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"

#include "VyrClient/Lib/QelSimulation/actions/QelActionScriptHooks.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorBase.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMLayer.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "core/QelDumpTarget.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLEntityType.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"

#include <cstring>

// Shared by all states; while it is set, removing behaviours deletes them without calling their
// exit.
bool CQelFSMStateBase::m_bTerminate = false;

CQelFSMStateBase::~CQelFSMStateBase()
{
    // The derived part is already gone here, so only this class's cleanup can run; a derived class
    // with more to release must do it in its own destructor.
    CQelFSMStateBase::Destroy();
}

void CQelFSMStateBase::Destroy()
{
    DeletePLEntities();
    RemoveAllBehavior();
}

void CQelFSMStateBase::Enter()
{
    // The hook is optional, and is skipped without an actor because it is given the actor's serial
    // id.
    if (const auto hook = API_GetActionScriptHooks().pfnCharStateEnter; hook && m_pActor)
        hook(m_pActor->GetSerialID(), this);
}

// Behaviours stay: they go with the state itself.
void CQelFSMStateBase::Exit()
{
    // Entities go before the hook is called, so a script told of the exit finds none of them left
    // in the state.
    DeletePLEntities();
    if (const auto hook = API_GetActionScriptHooks().pfnCharStateExit; hook && m_pActor)
        hook(m_pActor->GetSerialID(), this);
}

void CQelFSMStateBase::AddPLEntity(CQelPLEntity* entity)
{
    // A null entity is ignored. A self-deleting effect is not recorded either, so it is missing
    // from the entity count as well.
    if (!entity)
        return;
    // An effect that deletes itself when it ends must not be deleted twice.
    if (entity->GetClassType() == PLENTITY_EFFECT && entity->IsAutoDelete())
        return;
    m_listPLEntity.push_back(entity);
}

void CQelFSMStateBase::DeletePLEntities()
{
    // Deletion goes through the scene manager; when there is none, the pointers are only dropped
    // from the list.
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    for (CQelPLEntity* entity : m_listPLEntity)
        if (scene)
            scene->DeleteEntity(entity);
    m_listPLEntity.clear();
}

void CQelFSMStateBase::Dump(CQelDumpTarget& target)
{
    target << "state name : " << m_chName << "\n";
    target.Flush();
    for (CQelBehaviorBase* behavior : m_listBehavior)
        behavior->Dump(target);
}

void CQelFSMStateBase::Clone(CQelFSMStateBase* destination)
{
    if (!destination || destination == this)
        return;
    // The destination is emptied first, so its old behaviours are not mixed with the new ones.
    // Entities are not cloned: they stay with the source state.
    destination->Destroy();
    std::memcpy(destination->m_chName, m_chName, sizeof m_chName);
    destination->m_uiStateId = m_uiStateId;
    destination->m_uiNextStateId = m_uiNextStateId;
    destination->m_uiFlags = m_uiFlags;
    destination->m_bFinish = m_bFinish;
    // The actor must be copied before the behaviours are added, since adding one hands it the
    // destination's actor and enters it at once.
    destination->m_pActor = m_pActor;
    for (CQelBehaviorBase* behavior : m_listBehavior)
        destination->AddBehavior(behavior->CreateBehaviorFactory());
}

void CQelFSMStateBase::Update(float elapsed)
{
    // The iterator moves on either by the increment or by what erase returns, never both, so no
    // behaviour is skipped when one ends. A finished behaviour is exited before it is deleted.
    for (auto it = m_listBehavior.begin(); it != m_listBehavior.end();) {
        CQelBehaviorBase* behavior = *it;
        behavior->Update(elapsed);
        if (!behavior->IsFinish()) {
            ++it;
            continue;
        }
        behavior->Exit();
        delete behavior;
        it = m_listBehavior.erase(it);
    }
    // The state finishes in the same update in which its last behaviour ends. A state that has no
    // behaviours finishes on its first update.
    if (m_listBehavior.empty())
        m_bFinish = 1;
}

int CQelFSMStateBase::HandleEvents(RWS::CMsg& msg)
{
    // Each behaviour gets the message; none can keep it from the next one, and the answer is the
    // same for all messages.
    for (CQelBehaviorBase* behavior : m_listBehavior)
        behavior->HandleEvents(msg);
    return FSM_RESULT_PASS;
}

void CQelFSMStateBase::AddBehavior(CQelBehaviorBase* behavior)
{
    if (!behavior)
        return;
    // The state takes ownership. The actor is set before the behaviour is entered, and the
    // behaviour joins the list only after that, so it is not yet counted during its own enter.
    behavior->SetActor(m_pActor);
    behavior->Enter();
    m_listBehavior.push_back(behavior);
}

// During shutdown the objects a behaviour's exit would reach may be gone.
void CQelFSMStateBase::RemoveAllBehavior()
{
    for (CQelBehaviorBase* behavior : m_listBehavior) {
        if (!m_bTerminate)
            behavior->Exit();
        delete behavior;
    }
    m_listBehavior.clear();
}

void CQelFSMStateBase::UpdateBehavior()
{
    for (CQelBehaviorBase* behavior : m_listBehavior)
        behavior->UpdateData();
}

CQelFSMAgent* CQelFSMStateBase::GetFSMAgent() const
{
    // The cast is unchecked: it relies on the actor's layer being a CQelFSMLayer.
    CQelFSMLayer* layer = m_pActor ? static_cast<CQelFSMLayer*>(m_pActor->GetFSMLayer()) : nullptr;
    return layer ? layer->GetFSMAgent() : nullptr;
}

void CQelFSMStateBase::SetStateName(const char* name)
{
    // The name must not be null. A name of 40 characters keeps its first 31; strncpy adds no
    // terminator when it cuts, so the last byte is set by hand.
    std::strncpy(m_chName, name, sizeof m_chName - 1);
    m_chName[sizeof m_chName - 1] = '\0';
}
