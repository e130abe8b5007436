// Holds and updates an actor's sync-status children (class 15); not known
// to the object manager: its actor makes, updates and deletes it.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <list>

class CQelSobSyncStatus;

class CQelSobInfluence : public CQelSob
{
    QEL_DECLARE_FREELIST(CQelSobInfluence)
public:
    ~CQelSobInfluence() override;

    void Destroy() override;
    void Update(float elapsed) override;
    void AddSob(CQelSob* sob) override;
    void RemoveSob(CQelSob* sob) override;

    std::size_t GetCount() const { return m_listSob.size(); }

private:
    std::list<CQelSobSyncStatus*> m_listSob;
};
