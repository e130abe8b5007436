// The behaviour base's dump, clone and identity.
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorBase.h"

#include "core/QelDumpTarget.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"

#include <cstring>

// A behaviour deleted without an Exit still gives its entities back here; after an Exit the list
// is empty and nothing happens.
CQelBehaviorBase::~CQelBehaviorBase()
{
    DeletePLEntities();
}

void CQelBehaviorBase::Exit()
{
    DeletePLEntities();
}

void CQelBehaviorBase::AddPLEntity(CQelPLEntity* entity)
{
    if (entity)
        m_listPLEntity.push_back(entity);
}

// The list is cleared after the deletions so that the destructor, running after Exit, does not
// delete the same entities twice.
void CQelBehaviorBase::DeletePLEntities()
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    for (CQelPLEntity* entity : m_listPLEntity)
        if (scene)
            scene->DeleteEntity(entity);
    m_listPLEntity.clear();
}

void CQelBehaviorBase::Dump(CQelDumpTarget& target)
{
    target << "behavior name : " << m_chBehaviorName << "\n";
    target.Flush();
}

// The argument is the destination. The entity list is not copied, since both behaviours would then
// delete the same entities.
void CQelBehaviorBase::Clone(CQelBehaviorBase* behavior)
{
    if (!behavior)
        return;
    behavior->m_uiBehaviorId = m_uiBehaviorId;
    behavior->m_bFinish = m_bFinish;
    behavior->m_pActor = m_pActor;
}

void CQelBehaviorBase::SetBehaviorIdentity(std::uint32_t id, const char* name)
{
    m_uiBehaviorId = id;
    // strncpy writes no terminator once the name fills the 31 characters allowed, so the last byte
    // is set by hand; a longer name is cut. The name must not be null.
    std::strncpy(m_chBehaviorName, name, sizeof m_chBehaviorName - 1);
    m_chBehaviorName[sizeof m_chBehaviorName - 1] = '\0';
}
