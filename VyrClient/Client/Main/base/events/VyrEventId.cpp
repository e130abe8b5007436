// Storage of the client message ids and their registration table.
#include "VyrClient/Client/Main/base/events/VyrEventId.h"

#include <iterator>

#define VYR_EVENT(Name, Registered, Payload, Type) RWS::CEventId Name;
#include "VyrClient/Client/Main/base/events/VyrEventList.h"
#undef VYR_EVENT

namespace {

const SVyrEventEntry kEvents[] = {
#define VYR_EVENT(Name, Registered, Payload, Type) {&Name, Registered, Payload},
#include "VyrClient/Client/Main/base/events/VyrEventList.h"
#undef VYR_EVENT
};
static_assert(std::size(kEvents) == 142);

} // namespace

const SVyrEventEntry* Vyr_GetEventTable(std::size_t* count)
{
    *count = std::size(kEvents);
    return kEvents;
}
