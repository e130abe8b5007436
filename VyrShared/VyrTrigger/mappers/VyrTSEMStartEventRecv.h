// The build visitor every game event mapper shares: walking a trigger's
// start container (container 0 of group 0) and its children, it collects the
// entities whose event type the mapper names.
#pragma once

#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSRecv.h"

class CQelTSTrigger;

class CVyrTSEMStartEventRecv : public CQelTSRecv
{
public:
    explicit CVyrTSEMStartEventRecv(std::vector<unsigned int> eventTypes);

    unsigned int Search(CQelTSEntity* entity, void* param) override;
    // The matching entities of the trigger's start container, in visiting
    // order; empty for a trigger without group 0 or its container 0.
    const std::vector<CQelTSEntity*>& FindStartEvents(CQelTSTrigger& trigger);

private:
    std::vector<unsigned int> m_vecEventType;
    std::vector<CQelTSEntity*> m_vecFound;
};
