// The client messages' registration table. The ids themselves are declared by
// feature in the Vyr<Feature>EventId.h headers tools/includes/generate.py
// writes from VyrEventList.h.
#pragma once
#include <cstddef>

namespace RWS {
class CEventId;
} // namespace RWS

// One line of the registration table the list makes.
struct SVyrEventEntry {
    RWS::CEventId* pId;
    const char* pName;    // registered name
    const char* pPayload; // payload-record name
};

// Every client message in declaration order.
const SVyrEventEntry* Vyr_GetEventTable(std::size_t* count);
