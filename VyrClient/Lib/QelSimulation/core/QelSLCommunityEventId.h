// Written by tools/includes/generate.py from VyrClient/Lib/QelSimulation/core/QelSLEventList.h:
// edit the list and run it again.
// The Community messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
// Maps the guild, friend, black-list and broadcast message ids to their payload types, resolved
// entirely at compile time. The lookup goes by the id object and not by its value, so each id
// needs its own specialisation, visible before the first use that needs it. The template is
// declared again here without a body, which lets this header stand alone or beside others that
// declare it.
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

// Only names are needed here. The definitions are spread out: the friend structs come from
// QelSLCommunityEventDef.h, but SQelEventChangeGuildName from QelSLContentEventDef.h.
struct SQelEventBroadMsgBegNfy;
struct SQelEventBroadMsgEndNfy;
struct SQelEventChangeGuildEmblem;
struct SQelEventChangeGuildName;
struct SQelEventFriendInfo;
struct SQelEventFriendInfoChange;
struct SQelEventFriendInfoNotify;
struct SQelEventFriendMoveRes;
struct SQelEventNotifyGuild;
struct SQelEventSLGuild;

extern RWS::CEventId g_EventSLGuild;
template <>
struct RWS::SPayloadOf<g_EventSLGuild> {
    using type = SQelEventSLGuild;
};
extern RWS::CEventId g_EventNotifyGuild;
template <>
struct RWS::SPayloadOf<g_EventNotifyGuild> {
    using type = SQelEventNotifyGuild;
};
extern RWS::CEventId g_EventChangeGuildName;
template <>
struct RWS::SPayloadOf<g_EventChangeGuildName> {
    using type = SQelEventChangeGuildName;
};
extern RWS::CEventId g_EventChangeGuildEmblem;
template <>
struct RWS::SPayloadOf<g_EventChangeGuildEmblem> {
    using type = SQelEventChangeGuildEmblem;
};
extern RWS::CEventId g_EventFriendMove_Res;
// For example, SPayloadOf<g_EventFriendMove_Res>::type is SQelEventFriendMoveRes, which carries a
// result code, a target id and a name.
template <>
struct RWS::SPayloadOf<g_EventFriendMove_Res> {
    using type = SQelEventFriendMoveRes;
};
extern RWS::CEventId g_EventFriendList_Info;
// Mapped to void, so the type found through this id is not SQelEventFriendListInfo.
template <>
struct RWS::SPayloadOf<g_EventFriendList_Info> {
    using type = void;
};
extern RWS::CEventId g_EventBlackListAdd_Res;
template <>
struct RWS::SPayloadOf<g_EventBlackListAdd_Res> {
    using type = void;
};
extern RWS::CEventId g_EventBlackListDel_Res;
template <>
struct RWS::SPayloadOf<g_EventBlackListDel_Res> {
    using type = void;
};
// This id and the next two have similar names but three unrelated structs, so their payloads are
// not interchangeable.
extern RWS::CEventId g_EventFriendInfo;
template <>
struct RWS::SPayloadOf<g_EventFriendInfo> {
    using type = SQelEventFriendInfo;
};
extern RWS::CEventId g_EventFriendInfoChange;
template <>
struct RWS::SPayloadOf<g_EventFriendInfoChange> {
    using type = SQelEventFriendInfoChange;
};
extern RWS::CEventId g_EventFriendInfoNotify;
template <>
struct RWS::SPayloadOf<g_EventFriendInfoNotify> {
    using type = SQelEventFriendInfoNotify;
};
extern RWS::CEventId g_EventBroadMsgBegNfy;
template <>
struct RWS::SPayloadOf<g_EventBroadMsgBegNfy> {
    using type = SQelEventBroadMsgBegNfy;
};
extern RWS::CEventId g_EventBroadMsgEndNfy;
template <>
struct RWS::SPayloadOf<g_EventBroadMsgEndNfy> {
    using type = SQelEventBroadMsgEndNfy;
};
