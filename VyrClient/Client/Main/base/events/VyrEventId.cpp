// Storage of the client message ids and their registration table.
#include "VyrClient/Client/Main/base/events/VyrEventId.h"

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
