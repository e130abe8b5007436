// The presentation message ids, constructed in the order of their list.
#include "presentation/core/QelPLEvent.h"

#define VYR_PL_EVENT(Name, Registered, Format) RWS::CEventId Name;
#include "presentation/core/QelPLEventList.h"
#undef VYR_PL_EVENT
