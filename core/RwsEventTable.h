// Event-id lists: each layer keeps its ids in one list macro, one line per id
// (id, registered name, data format), from which the declarations, the
// definitions and the table that registration and naming iterate are made.
// QelCoreApi.h shows the form: the list, then RWS_EVENT_ID_DECLARE over it in
// the header, RWS_EVENT_ID_DEFINE in the source and a table of
// RWS_EVENT_ID_ROW that the owner registers and unregisters.
#pragma once

#include <span>

#include "core/RwsEventId.h"

#define RWS_EVENT_ID_DECLARE(id, name, format) extern RWS::CEventId id;
#define RWS_EVENT_ID_DEFINE(id, name, format) RWS::CEventId id;
#define RWS_EVENT_ID_ROW(id, name, format) RWS::SEventIdRow{&id, name, format},

namespace RWS {

struct SEventIdRow {
    CEventId* pId;
    const char* pName;
    const char* pFormat; // null: the message carries no data
};

// Registers the ids in the list's order.
void RegisterMsgs(std::span<const SEventIdRow> rows);
// Unregisters them in the reverse order.
void UnRegisterMsgs(std::span<const SEventIdRow> rows);
// The registered name of an id of the list, or null when it is not in it.
const char* MsgName(std::span<const SEventIdRow> rows, const CEventId& id);

} // namespace RWS
