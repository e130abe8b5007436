/*
 * Builds the keyed lists from start events, with KeyOf supplying the key and OnFound called after
 * each listing.
 */
#include "VyrShared/VyrTrigger/mappers/VyrTSEntityKeyedMapper.h"

#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMStartEventRecv.h"

bool CVyrTSEntityKeyedMapper::AddBuildData(const std::string& name, const TRIGGER_MAP& triggers, void*, void*)
{
    CVyrTSEMStartEventRecv recv(m_vecEventType);
    for (const auto& [id, trigger] : triggers) {
        if (!trigger)
            continue;
        const std::vector<CQelTSEntity*>& events = recv.FindStartEvents(*trigger);
        if (events.empty())
            continue;
        // Start events with keys 3 and then 7 list the trigger under 7 alone.
        List(KeyOf(*events.back()), name).push_back(id);
        OnFound(name, id);
    }
    return true;
}
