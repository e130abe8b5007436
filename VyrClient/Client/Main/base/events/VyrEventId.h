// The client message ids: one global per message, from VyrEventList.h.
#pragma once
#include "core/RwsEventId.h"

#include <cstddef>

#define VYR_EVENT(Name, Registered, Payload, Type) extern RWS::CEventId Name;
#include "VyrClient/Client/Main/base/events/VyrEventList.h"
#undef VYR_EVENT

// One line of the registration table the list makes.
struct SVyrEventEntry {
    RWS::CEventId* pId;
    const char* pName;    // registered name
    const char* pPayload; // payload-record name
};

// Every client message in declaration order.
const SVyrEventEntry* Vyr_GetEventTable(std::size_t* count);
