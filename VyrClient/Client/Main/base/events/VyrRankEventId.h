// Written by tools/includes/generate.py from VyrClient/Client/Main/base/events/VyrEventList.h:
// edit the list and run it again.
// The client's Rank messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

struct SVyrEventRankBattleRankCompareDayRes;
struct SVyrEventRankBattleRankFindCharacterRes;
struct SVyrEventRankBattleRankListRes;
struct SVyrVURListRes;

extern RWS::CEventId g_EventRankBattleRankListRes;
template <>
struct RWS::SPayloadOf<g_EventRankBattleRankListRes> {
    using type = SVyrEventRankBattleRankListRes;
};
extern RWS::CEventId g_EventRankBattleRankFindCharacterRes;
template <>
struct RWS::SPayloadOf<g_EventRankBattleRankFindCharacterRes> {
    using type = SVyrEventRankBattleRankFindCharacterRes;
};
extern RWS::CEventId g_EventRankBattleRankCompareDayRes;
template <>
struct RWS::SPayloadOf<g_EventRankBattleRankCompareDayRes> {
    using type = SVyrEventRankBattleRankCompareDayRes;
};
extern RWS::CEventId g_EventRankBoardDisable;
template <>
struct RWS::SPayloadOf<g_EventRankBoardDisable> {
    using type = void;
};
extern RWS::CEventId g_EventVURRecordListRes;
template <>
struct RWS::SPayloadOf<g_EventVURRecordListRes> {
    using type = SVyrVURListRes;
};
extern RWS::CEventId g_EventVURMemberListRes;
template <>
struct RWS::SPayloadOf<g_EventVURMemberListRes> {
    using type = SVyrVURListRes;
};
