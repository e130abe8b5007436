// Written by tools/includes/generate.py from VyrClient/Client/Main/base/events/VyrEventList.h:
// edit the list and run it again.
// The client's Tournament messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

struct SVyrEventTolvarPrizeWinnerName;
struct SVyrEventTournamentInfo;
struct SVyrEventTournamentList;

extern RWS::CEventId g_EventTolvarNews;
template <>
struct RWS::SPayloadOf<g_EventTolvarNews> {
    using type = void;
};
extern RWS::CEventId g_EventTolvarPrizeWinnerName;
template <>
struct RWS::SPayloadOf<g_EventTolvarPrizeWinnerName> {
    using type = SVyrEventTolvarPrizeWinnerName;
};
extern RWS::CEventId g_EventTolvarTournamentIndividualList;
template <>
struct RWS::SPayloadOf<g_EventTolvarTournamentIndividualList> {
    using type = SVyrEventTournamentList;
};
extern RWS::CEventId g_EventTolvarTournamentIndividualInfo;
template <>
struct RWS::SPayloadOf<g_EventTolvarTournamentIndividualInfo> {
    using type = SVyrEventTournamentInfo;
};
extern RWS::CEventId g_EventTolvarTournamentTeamList;
template <>
struct RWS::SPayloadOf<g_EventTolvarTournamentTeamList> {
    using type = SVyrEventTournamentList;
};
extern RWS::CEventId g_EventTolvarTournamentTeamInfo;
template <>
struct RWS::SPayloadOf<g_EventTolvarTournamentTeamInfo> {
    using type = SVyrEventTournamentInfo;
};
