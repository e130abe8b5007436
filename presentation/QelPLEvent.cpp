// The presentation message ids, constructed in the order of their list.
#include "presentation/QelPLEvent.h"

#define VYR_PL_EVENT(Name, Registered, Format) RWS::CEventId Name;
#include "presentation/QelPLEventList.h"
#undef VYR_PL_EVENT
