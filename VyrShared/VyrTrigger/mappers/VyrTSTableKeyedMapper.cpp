#include "VyrShared/VyrTrigger/mappers/VyrTSTableKeyedMapper.h"

#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "VyrShared/VyrTrigger/mappers/VyrTSEMStartEventRecv.h"

bool CVyrTSTableKeyedMapper::AddBuildData(const std::string& name, const TRIGGER_MAP& triggers, void* table,
                                          void* extra)
{
    const KEYS keys = TableKeys(table, extra);
    if (keys.empty())
        return true;
    // Triggers by the keys their start events name, each trigger once per key
    // and in ascending id, as a search per key and trigger would list them.
    std::map<std::uint32_t, TS_LIST> byKey;
    CVyrTSEMStartEventRecv recv(m_vecEventType);
    KEYS eventKeys;
    for (const auto& [id, trigger] : triggers) {
        if (!trigger)
            continue;
        eventKeys.clear();
        for (const CQelTSEntity* event : recv.FindStartEvents(*trigger))
            EventKeys(*event, extra, eventKeys);
        for (const std::uint32_t key : eventKeys) {
            TS_LIST& ids = byKey[key];
            if (ids.empty() || ids.back() != id)
                ids.push_back(id);
        }
    }
    for (const std::uint32_t key : keys) {
        TS_LIST& list = List(key, name);
        const auto found = byKey.find(key);
        if (found != byKey.end())
            list.insert(list.end(), found->second.begin(), found->second.end());
    }
    return true;
}
