// CQelPLEventHandler: the registry walks the one list of presentation messages.
#include "presentation/core/QelPLEventHandler.h"

#include <iterator>

#include "presentation/core/QelPLEvent.h"

namespace {

// Builds one table from the event list and uses it both to register and to unregister the
// messages, so the two cannot drift apart. The entries hold the addresses of the global ids, not
// copies of them.
constexpr SQelPLEventEntry kEvents[] = {
#define VYR_PL_EVENT(Name, Registered, Format) {&Name, #Name, Registered, Format},
#include "presentation/core/QelPLEventList.h"
#undef VYR_PL_EVENT
};
// Adding or removing an event in the list needs this count changed too.
static_assert(std::size(kEvents) == 41);

} // namespace

int CQelPLEventHandler::Create()
{
    for (const SQelPLEventEntry& entry : kEvents)
        RWS::CEventHandler::RegisterMsg(*entry.pId, entry.pszName, entry.pszFormat);
    return 1;
}

void CQelPLEventHandler::Destroy()
{
    for (const SQelPLEventEntry& entry : kEvents)
        RWS::CEventHandler::UnRegisterMsg(*entry.pId);
}

void CQelPLEventHandler::HandleEvents(RWS::CMsg&) {}

std::span<const SQelPLEventEntry> Helper_GetPLEventEntries()
{
    return kEvents;
}
