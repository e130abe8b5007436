// Registration and naming over an event-id list.
#include "core/RwsEventTable.h"

#include "core/RwsEventHandler.h"

namespace RWS {

// Walks an id table forwards to register and backwards to unregister; each row takes and releases
// the framework lock by itself, so callers must not hold it.
void RegisterMsgs(std::span<const SEventIdRow> rows)
{
    for (const SEventIdRow& row : rows)
        CEventHandler::RegisterMsg(*row.pId, row.pName, row.pFormat);
}

void UnRegisterMsgs(std::span<const SEventIdRow> rows)
{
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        CEventHandler::UnRegisterMsg(*it->pId);
}

const char* MsgName(std::span<const SEventIdRow> rows, const CEventId& id)
{
    // Ids are compared by address, so this works for unregistered ids too.
    for (const SEventIdRow& row : rows)
        if (row.pId == &id)
            return row.pName;
    return nullptr;
}

} // namespace RWS
