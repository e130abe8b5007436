// Raises one client message with the payload its list line names, and the
// macros that make a sender from one line of VyrEventSenders.h. For the
// generator and the tests: it reads every feature's ids and payload records
// (plain records filled on the sender's stack; a posted one is copied whole,
// so it holds no pointer).
#pragma once
#include "VyrClient/Client/Main/base/events/VyrCashEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrConnectionEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDiceEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrHelpEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrItemEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMailEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrNoticeEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrQuestEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrRankEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrStatusEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrSystemEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrTournamentEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrTravelEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrCashEventId.h"
#include "VyrClient/Client/Main/base/events/VyrChatEventId.h"
#include "VyrClient/Client/Main/base/events/VyrConnectionEventId.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrDiceEventId.h"
#include "VyrClient/Client/Main/base/events/VyrHelpEventId.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrItemEventId.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMailEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/base/events/VyrNoticeEventId.h"
#include "VyrClient/Client/Main/base/events/VyrQuestEventId.h"
#include "VyrClient/Client/Main/base/events/VyrRankEventId.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventId.h"
#include "VyrClient/Client/Main/base/events/VyrStatusEventId.h"
#include "VyrClient/Client/Main/base/events/VyrSystemEventId.h"
#include "VyrClient/Client/Main/base/events/VyrTournamentEventId.h"
#include "VyrClient/Client/Main/base/events/VyrTravelEventId.h"
#include "VyrClient/Client/Main/base/events/VyrEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "core/QelEventQueue.h"
#include "core/RwsMsg.h"
#include "core/RwsMsgPayload.h"
#include "core/SQelEventStageData.h"

#include <type_traits>

namespace vyr_events {

using RWS::Payload;
using RWS::Raise;

// A copy of a self-contained record, delivered at the next queue pass.
template <RWS::CEventId& Id, typename T>
requires(std::is_same_v<Payload<Id>, T>&& std::is_trivially_copyable_v<T>) void Post(const T& payload)
{
    // The message object gets the id and a null second argument; the record goes to PostMsg
    // separately, as an address and a byte count. A byte copy is valid only for a trivially
    // copyable type, hence the constraint, which also rejects a record that belongs to another id.
    // It does not detect pointers: a raw pointer is trivially copyable too, so the caller must
    // leave such a field null, as ObserverMenuPost does with its last one.
    RWS::CMsg msg(Id, nullptr);
    // Since payload is a reference, sizeof gives the size of the record itself, not of a pointer.
    // The const_cast is there to fit PostMsg's parameter type.
    PostMsg(msg, const_cast<T*>(&payload), static_cast<int>(sizeof payload), 0.0f);
}

} // namespace vyr_events

// Params is a parenthesised list, so its commas stay inside one macro argument. Braces give no
// such protection: {values[0], values[1]} is split at the comma, and __VA_ARGS__ puts it back
// together. The values fill the record by position, so CapsuleLockItem takes serial before slot
// but lists slot, serial, as its record does. Swapping neighbours of one type, such as place and
// slot in RegisterItemUpgrade, would still compile. No parameter may be called payload, because
// the local variable has that name.
#define VYR_EVENT_DEFINE_SENDER(Name, Event, Params, ...)                                                              \
    void CVyrEventGenerator::Name Params                                                                               \
    {                                                                                                                  \
        vyr_events::Payload<Event> payload{__VA_ARGS__};                                                               \
        vyr_events::Raise<Event>(payload);                                                                             \
    }
// Naming Payload<Event> on the temporary makes T deduce to exactly the type Post requires. The
// temporary dies when the statement ends, before the message is delivered, so delivery depends on
// the queued copy. ObserverMenuPost uses the same id as the ObserverMenu sender but has no exData
// parameter.
#define VYR_EVENT_DEFINE_POSTER(Name, Event, Params, ...)                                                              \
    void CVyrEventGenerator::Name Params                                                                               \
    {                                                                                                                  \
        vyr_events::Post<Event>(vyr_events::Payload<Event>{__VA_ARGS__});                                              \
    }
// For ids whose payload type is void, such as g_EventOpenBagGui: a variable of type void cannot be
// declared, so the sender form would not compile for them. As with the other two macros,
// CVyrEventGenerator must already declare the method with matching parameters.
#define VYR_EVENT_DEFINE_SIGNAL(Name, Event)                                                                           \
    void CVyrEventGenerator::Name()                                                                                    \
    {                                                                                                                  \
        vyr_events::Raise<Event>();                                                                                    \
    }
