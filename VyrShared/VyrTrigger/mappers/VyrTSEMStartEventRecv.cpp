/*
 * Collects a trigger's start events by type: FindStartEvents hands this object to the trigger's
 * search, which calls Search back per visited entity, and matches gather in one member vector.
 */
#include "VyrShared/VyrTrigger/mappers/VyrTSEMStartEventRecv.h"

#include <algorithm>
#include <utility>

#include "QelLib/Shared/QelTrigger/QelTSEntity.h"
#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"

CVyrTSEMStartEventRecv::CVyrTSEMStartEventRecv(std::vector<unsigned int> eventTypes)
    : m_vecEventType(std::move(eventTypes))
{}

unsigned int CVyrTSEMStartEventRecv::Search(CQelTSEntity* entity, void*)
{
    // Only events carry the small type ids, so only the start event can match.
    const unsigned int type = entity->GetEntityType();
    if (std::find(m_vecEventType.begin(), m_vecEventType.end(), type) != m_vecEventType.end())
        m_vecFound.push_back(entity);
    return 0;
}

const std::vector<CQelTSEntity*>& CVyrTSEMStartEventRecv::FindStartEvents(CQelTSTrigger& trigger)
{
    // The vector is reused, so the next call overwrites what an earlier returned reference shows.
    m_vecFound.clear();
    trigger.SearchTarget(0, 0, this, nullptr);
    return m_vecFound;
}
