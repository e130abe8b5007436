// The states' behaviour list and terminate flag.
#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorBase.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMLayer.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"

#include <cstring>

bool CQelFSMStateBase::m_bTerminate = false;

CQelFSMStateBase::~CQelFSMStateBase()
{
    RemoveAllBehavior();
}

void CQelFSMStateBase::Destroy()
{
    RemoveAllBehavior();
}

void CQelFSMStateBase::Update(float elapsed)
{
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
    if (m_listBehavior.empty())
        m_bFinish = 1;
}

int CQelFSMStateBase::HandleEvents(RWS::CMsg& msg)
{
    for (CQelBehaviorBase* behavior : m_listBehavior)
        behavior->HandleEvents(msg);
    return FSM_RESULT_PASS;
}

void CQelFSMStateBase::AddBehavior(CQelBehaviorBase* behavior)
{
    if (!behavior)
        return;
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
    CQelFSMLayer* layer = m_pActor ? static_cast<CQelFSMLayer*>(m_pActor->GetFSMLayer()) : nullptr;
    return layer ? layer->GetFSMAgent() : nullptr;
}

void CQelFSMStateBase::SetStateName(const char* name)
{
    std::strncpy(m_chName, name, sizeof m_chName - 1);
    m_chName[sizeof m_chName - 1] = '\0';
}
