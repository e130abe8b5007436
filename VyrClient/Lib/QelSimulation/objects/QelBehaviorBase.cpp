// The behaviour base's dump, clone and identity.
#include "VyrClient/Lib/QelSimulation/objects/QelBehaviorBase.h"

#include "core/QelDumpTarget.h"

#include <cstring>

// Writes a behaviour's name to a dump target, copies id, finish flag and actor (not the name) into
// another behaviour, and sets the id and name.
void CQelBehaviorBase::Dump(CQelDumpTarget& target)
{
    target << "behavior name : " << m_chBehaviorName << "\n";
    target.Flush();
}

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
    std::strncpy(m_chBehaviorName, name, sizeof m_chBehaviorName - 1);
    // strncpy adds no terminator when the name fills the buffer, so longer names are cut here.
    m_chBehaviorName[sizeof m_chBehaviorName - 1] = '\0';
}
