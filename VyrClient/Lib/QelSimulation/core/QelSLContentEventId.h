// Written by tools/includes/generate.py from VyrClient/Lib/QelSimulation/core/QelSLEventList.h:
// edit the list and run it again.
// The Content messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
// Maps a message id to its payload type at compile time. The key is a reference to a CEventId
// object, so the lookup goes by which global is named and not by any value stored in it. The
// primary template is declared without a body, so asking for the type of an id that has no
// specialization stops the build instead of falling back to a default. Repeating this declaration
// in several id headers is legal because none of them defines it.
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

// Forward declarations are enough here, since an alias may name an incomplete type. This keeps the
// payload definitions out of everything that includes the ids; code that creates a payload or
// reads its fields has to include the header that defines the struct.
struct SQelEventAwardInfo;
struct SQelEventChangeCharName;
struct SQelEventChangeClassAuthorityChanged;
struct SQelEventCharRefreshBattleAttributeModifier;
struct SQelEventDojo;
struct SQelEventDojoMessage;
struct SQelEventDojoMessageNotify;
struct SQelEventDojoNotify;
struct SQelEventEnableAir;
struct SQelEventGambleAni;
struct SQelEventGameChatOption;
struct SQelEventMinorMatchSelection;
struct SQelEventMinorMatchTeamScore;
struct SQelEventPrivateShopItem;
struct SQelEventPrivateShopItemBuying;
struct SQelEventPrivateShopItemDataInfo;
struct SQelEventPrivateShopItemSelect;
struct SQelEventPrivateShopItemState;
struct SQelEventPrivateShopNameTag;
struct SQelEventPrivateShopState;
struct SQelEventPrivateShopStateVisitor;
struct SQelEventQuiboMixInfoUpdate;
struct SQelEventQuiboMixItemMakeExpNfy;
struct SQelEventQuiboMixItemRecipeInfo;
struct SQelEventQuiboMixRecipeRegNfy;
struct SQelEventRBBattleEnd;
struct SQelEventRBBattleKillScoreUpdate;
struct SQelEventRBBattleMatchFinish;
struct SQelEventRBBattlePlayerState;
struct SQelEventRBBattleStageFinish;
struct SQelEventRBBattleStateUpdate;
struct SQelEventRBBattleTeamInfo;
struct SQelEventRBBoardInfo;
struct SQelEventRBBoardJoin;
struct SQelEventRBTotalScoreUpdate;
struct SQelEventScrambleDefaultInfo;
struct SQelEventTolvarJoinIndividualRes;
struct SQelEventTolvarJoinStateNfy;
struct SQelEventTolvarJoinStateRes;
struct SQelEventTolvarJoinTeamInfoRes;
struct SQelEventTolvarJoinTeamNfy;
struct SQelEventTolvarJoinTeamRes;
struct SQelEventTolvarLeaveTeamMemberNfy;
struct SQelEventTolvarTrevikInfoRes;
struct SQelEventTransformCandy;
struct SQelEventVUR;
struct SQelEventVURNotify;
// The spelling "Shedule" is shared by this struct, its id and the specialization, so a rename has
// to reach all of them together.
struct SQelEventZRXShedule_Info;
// This name and the four SQelMinorMatch names after it have no "Event" part, unlike most of the
// list, so a payload name cannot be derived mechanically from its id.
struct SQelMajorMatchTeamInfo;
struct SQelMinorMatchMatchFinish;
struct SQelMinorMatchStageFinish;
struct SQelMinorMatchTeamInfo;
struct SQelMinorMatchUpdateScore;
struct SVyrEventCharTitleSelectNfy;
// The second letter is a lower-case q. C++ names are case-sensitive, so the SQel spelling would
// declare a different, unrelated type.
struct SqelEventSobChangeAdult;

// The extern declaration has to come before the specialization, because the id is used as a
// template argument there. It also has to name an object with static storage: a local CEventId
// could not serve as a reference argument.
extern RWS::CEventId g_EventDojo;
// An explicit specialization must be visible before the first use that would instantiate it, so
// code that asks for the payload type of an id needs this header included above that use. It can
// be written at global scope because the global namespace encloses RWS.
template <>
struct RWS::SPayloadOf<g_EventDojo> {
    using type = SQelEventDojo;
};
extern RWS::CEventId g_EventDojoNotify;
template <>
struct RWS::SPayloadOf<g_EventDojoNotify> {
    using type = SQelEventDojoNotify;
};
// The id says State but the payload is the Message struct. SQelEventDojo belongs to g_EventDojo,
// so the two must not be swapped on the strength of their names.
extern RWS::CEventId g_EventDojoState;
template <>
struct RWS::SPayloadOf<g_EventDojoState> {
    using type = SQelEventDojoMessage;
};
// Follows the same State to Message pairing as g_EventDojoState, but with the separate Notify
// struct.
extern RWS::CEventId g_EventDojoStateNotify;
template <>
struct RWS::SPayloadOf<g_EventDojoStateNotify> {
    using type = SQelEventDojoMessageNotify;
};
extern RWS::CEventId g_EventScrambleDefaultInfo;
template <>
struct RWS::SPayloadOf<g_EventScrambleDefaultInfo> {
    using type = SQelEventScrambleDefaultInfo;
};
// Shares its payload struct with g_EventScrambleDefaultInfo. The type alone does not tell the two
// messages apart, so a handler serving both has to look at the id, and a change to the struct
// reaches both.
extern RWS::CEventId g_EventScrambleDefaultInfoNotify;
template <>
struct RWS::SPayloadOf<g_EventScrambleDefaultInfoNotify> {
    using type = SQelEventScrambleDefaultInfo;
};
// The void alias ties no payload struct to this id. It still needs its own specialization, because
// without one the lookup would hit the undefined primary template. Generic code has to treat void
// separately, since no variable of that type can be declared.
extern RWS::CEventId g_EventQZBRPStock;
template <>
struct RWS::SPayloadOf<g_EventQZBRPStock> {
    using type = void;
};
extern RWS::CEventId g_EventQZBRPResult;
template <>
struct RWS::SPayloadOf<g_EventQZBRPResult> {
    using type = void;
};
extern RWS::CEventId g_EventPrivateShopState;
template <>
struct RWS::SPayloadOf<g_EventPrivateShopState> {
    using type = SQelEventPrivateShopState;
};
extern RWS::CEventId g_EventPrivateShopStateVisitor;
template <>
struct RWS::SPayloadOf<g_EventPrivateShopStateVisitor> {
    using type = SQelEventPrivateShopStateVisitor;
};
extern RWS::CEventId g_EventPrivateShopItem;
template <>
struct RWS::SPayloadOf<g_EventPrivateShopItem> {
    using type = SQelEventPrivateShopItem;
};
extern RWS::CEventId g_EventPrivateShopItemDataInfo;
template <>
struct RWS::SPayloadOf<g_EventPrivateShopItemDataInfo> {
    using type = SQelEventPrivateShopItemDataInfo;
};
extern RWS::CEventId g_EventPrivateShopItemSelect;
template <>
struct RWS::SPayloadOf<g_EventPrivateShopItemSelect> {
    using type = SQelEventPrivateShopItemSelect;
};
extern RWS::CEventId g_EventPrivateShopItemBuying;
template <>
struct RWS::SPayloadOf<g_EventPrivateShopItemBuying> {
    using type = SQelEventPrivateShopItemBuying;
};
extern RWS::CEventId g_EventPrivateShopItemState;
template <>
struct RWS::SPayloadOf<g_EventPrivateShopItemState> {
    using type = SQelEventPrivateShopItemState;
};
extern RWS::CEventId g_EventPrivateShopNameTag;
template <>
struct RWS::SPayloadOf<g_EventPrivateShopNameTag> {
    using type = SQelEventPrivateShopNameTag;
};
extern RWS::CEventId g_EventVUR;
template <>
struct RWS::SPayloadOf<g_EventVUR> {
    using type = SQelEventVUR;
};
extern RWS::CEventId g_EventVURNotify;
template <>
struct RWS::SPayloadOf<g_EventVURNotify> {
    using type = SQelEventVURNotify;
};
extern RWS::CEventId g_EventZRXShedule_Info;
template <>
struct RWS::SPayloadOf<g_EventZRXShedule_Info> {
    using type = SQelEventZRXShedule_Info;
};
// No struct is attached, although the neighbouring g_EventZRXShedule_Info has one; the two ids are
// not interchangeable in typed code.
extern RWS::CEventId g_EventZRXScatter;
template <>
struct RWS::SPayloadOf<g_EventZRXScatter> {
    using type = void;
};
extern RWS::CEventId g_EventRBBoardInfo;
template <>
struct RWS::SPayloadOf<g_EventRBBoardInfo> {
    using type = SQelEventRBBoardInfo;
};
// The id is shorter than its payload name: the struct is SQelEventRBBoardJoin, and no
// SQelEventRBJoin is declared here.
extern RWS::CEventId g_EventRBJoin;
template <>
struct RWS::SPayloadOf<g_EventRBJoin> {
    using type = SQelEventRBBoardJoin;
};
extern RWS::CEventId g_EventRBBattleStateUpdate;
template <>
struct RWS::SPayloadOf<g_EventRBBattleStateUpdate> {
    using type = SQelEventRBBattleStateUpdate;
};
extern RWS::CEventId g_EventRBBattleTeamInfo;
template <>
struct RWS::SPayloadOf<g_EventRBBattleTeamInfo> {
    using type = SQelEventRBBattleTeamInfo;
};
extern RWS::CEventId g_EventRBBattlePlayerState;
template <>
struct RWS::SPayloadOf<g_EventRBBattlePlayerState> {
    using type = SQelEventRBBattlePlayerState;
};
extern RWS::CEventId g_EventRBBattleKillScoreUpdate;
template <>
struct RWS::SPayloadOf<g_EventRBBattleKillScoreUpdate> {
    using type = SQelEventRBBattleKillScoreUpdate;
};
extern RWS::CEventId g_EventRBBattleStageFinish;
template <>
struct RWS::SPayloadOf<g_EventRBBattleStageFinish> {
    using type = SQelEventRBBattleStageFinish;
};
extern RWS::CEventId g_EventRBBattleMatchFinish;
template <>
struct RWS::SPayloadOf<g_EventRBBattleMatchFinish> {
    using type = SQelEventRBBattleMatchFinish;
};
extern RWS::CEventId g_EventRBBattleEnd;
template <>
struct RWS::SPayloadOf<g_EventRBBattleEnd> {
    using type = SQelEventRBBattleEnd;
};
// Unlike g_EventRBBattleEnd, this end message has no struct, so a handler for both endings cannot
// read the battle-end fields in this case.
extern RWS::CEventId g_EventRBForcedEnd;
template <>
struct RWS::SPayloadOf<g_EventRBForcedEnd> {
    using type = void;
};
extern RWS::CEventId g_EventRBTotalScoreUpdate;
template <>
struct RWS::SPayloadOf<g_EventRBTotalScoreUpdate> {
    using type = SQelEventRBTotalScoreUpdate;
};
extern RWS::CEventId g_EventMinorMatchTeamInfo;
template <>
struct RWS::SPayloadOf<g_EventMinorMatchTeamInfo> {
    using type = SQelMinorMatchTeamInfo;
};
// Has no struct, while the RB battle message with the matching name, g_EventRBBattlePlayerState,
// does. Code copied from one group to the other will not fit without changes.
extern RWS::CEventId g_EventMinorMatchPlayerState;
template <>
struct RWS::SPayloadOf<g_EventMinorMatchPlayerState> {
    using type = void;
};
extern RWS::CEventId g_EventMinorMatchUpdateScore;
template <>
struct RWS::SPayloadOf<g_EventMinorMatchUpdateScore> {
    using type = SQelMinorMatchUpdateScore;
};
// The payload names are mixed within this group: the team score and the selection use the
// SQelEvent prefix, while team info, score update, stage finish and match finish use plain
// SQelMinorMatch.
extern RWS::CEventId g_EventMinorMatchTeamScore;
template <>
struct RWS::SPayloadOf<g_EventMinorMatchTeamScore> {
    using type = SQelEventMinorMatchTeamScore;
};
extern RWS::CEventId g_EventMinorMatchSelection;
template <>
struct RWS::SPayloadOf<g_EventMinorMatchSelection> {
    using type = SQelEventMinorMatchSelection;
};
extern RWS::CEventId g_EventMinorMatchStageFinish;
template <>
struct RWS::SPayloadOf<g_EventMinorMatchStageFinish> {
    using type = SQelMinorMatchStageFinish;
};
extern RWS::CEventId g_EventMinorMatchMatchFinish;
template <>
struct RWS::SPayloadOf<g_EventMinorMatchMatchFinish> {
    using type = SQelMinorMatchMatchFinish;
};
// Of the six MajorMatch ids, only g_EventMajorMatchTeamInfo has a payload struct; this one and the
// other four map to void.
extern RWS::CEventId g_EventMajorMatchStateUpdate;
template <>
struct RWS::SPayloadOf<g_EventMajorMatchStateUpdate> {
    using type = void;
};
extern RWS::CEventId g_EventMajorMatchTeamInfo;
template <>
struct RWS::SPayloadOf<g_EventMajorMatchTeamInfo> {
    using type = SQelMajorMatchTeamInfo;
};
extern RWS::CEventId g_EventMajorMatchPlayerState;
template <>
struct RWS::SPayloadOf<g_EventMajorMatchPlayerState> {
    using type = void;
};
extern RWS::CEventId g_EventMajorMatchUpdateScore;
template <>
struct RWS::SPayloadOf<g_EventMajorMatchUpdateScore> {
    using type = void;
};
extern RWS::CEventId g_EventMajorMatchStageFinish;
template <>
struct RWS::SPayloadOf<g_EventMajorMatchStageFinish> {
    using type = void;
};
extern RWS::CEventId g_EventMajorMatchMatchFinish;
template <>
struct RWS::SPayloadOf<g_EventMajorMatchMatchFinish> {
    using type = void;
};
extern RWS::CEventId g_EventFinalMatchStateUpdate;
template <>
struct RWS::SPayloadOf<g_EventFinalMatchStateUpdate> {
    using type = void;
};
// Reuses the major match struct, as there is no separate final match type. A field added for one
// of the two matches therefore appears in the other's message as well. The remaining FinalMatch
// ids map to void, the same pattern as in the MajorMatch group.
extern RWS::CEventId g_EventFinalMatchTeamInfo;
template <>
struct RWS::SPayloadOf<g_EventFinalMatchTeamInfo> {
    using type = SQelMajorMatchTeamInfo;
};
extern RWS::CEventId g_EventFinalMatchPlayerState;
template <>
struct RWS::SPayloadOf<g_EventFinalMatchPlayerState> {
    using type = void;
};
extern RWS::CEventId g_EventFinalMatchUpdateScore;
template <>
struct RWS::SPayloadOf<g_EventFinalMatchUpdateScore> {
    using type = void;
};
extern RWS::CEventId g_EventFinalMatchStageFinish;
template <>
struct RWS::SPayloadOf<g_EventFinalMatchStageFinish> {
    using type = void;
};
extern RWS::CEventId g_EventFinalMatchMatchFinish;
template <>
struct RWS::SPayloadOf<g_EventFinalMatchMatchFinish> {
    using type = void;
};
extern RWS::CEventId g_EventAwardInfo;
template <>
struct RWS::SPayloadOf<g_EventAwardInfo> {
    using type = SQelEventAwardInfo;
};
extern RWS::CEventId g_EventTolvarJoinIndividualRes;
template <>
struct RWS::SPayloadOf<g_EventTolvarJoinIndividualRes> {
    using type = SQelEventTolvarJoinIndividualRes;
};
// Joining and leaving are not symmetric: the answer to an individual join has a struct, the answer
// to a leave has none.
extern RWS::CEventId g_EventTolvarLeaveIndividualRes;
template <>
struct RWS::SPayloadOf<g_EventTolvarLeaveIndividualRes> {
    using type = void;
};
extern RWS::CEventId g_EventTolvarJoinTeamInfoRes;
template <>
struct RWS::SPayloadOf<g_EventTolvarJoinTeamInfoRes> {
    using type = SQelEventTolvarJoinTeamInfoRes;
};
extern RWS::CEventId g_EventTolvarJoinTeamRes;
template <>
struct RWS::SPayloadOf<g_EventTolvarJoinTeamRes> {
    using type = SQelEventTolvarJoinTeamRes;
};
extern RWS::CEventId g_EventTolvarJoinTeamNfy;
template <>
struct RWS::SPayloadOf<g_EventTolvarJoinTeamNfy> {
    using type = SQelEventTolvarJoinTeamNfy;
};
extern RWS::CEventId g_EventTolvarLeaveTeamRes;
template <>
struct RWS::SPayloadOf<g_EventTolvarLeaveTeamRes> {
    using type = void;
};
extern RWS::CEventId g_EventTolvarLeaveTeamNfy;
template <>
struct RWS::SPayloadOf<g_EventTolvarLeaveTeamNfy> {
    using type = void;
};
// The Res and Nfy forms of this message differ: the answer has no struct, while
// g_EventTolvarLeaveTeamMemberNfy carries one. A common handler cannot assume that data is there.
extern RWS::CEventId g_EventTolvarLeaveTeamMemberRes;
template <>
struct RWS::SPayloadOf<g_EventTolvarLeaveTeamMemberRes> {
    using type = void;
};
extern RWS::CEventId g_EventTolvarLeaveTeamMemberNfy;
template <>
struct RWS::SPayloadOf<g_EventTolvarLeaveTeamMemberNfy> {
    using type = SQelEventTolvarLeaveTeamMemberNfy;
};
extern RWS::CEventId g_EventTolvarTrevikInfoRes;
template <>
struct RWS::SPayloadOf<g_EventTolvarTrevikInfoRes> {
    using type = SQelEventTolvarTrevikInfoRes;
};
extern RWS::CEventId g_EventTolvarJoinStateNfy;
template <>
struct RWS::SPayloadOf<g_EventTolvarJoinStateNfy> {
    using type = SQelEventTolvarJoinStateNfy;
};
// Although the names differ only in their ending, the Nfy and Res forms use two unrelated structs,
// so a pointer to one must not be read as the other.
extern RWS::CEventId g_EventTolvarJoinStateRes;
template <>
struct RWS::SPayloadOf<g_EventTolvarJoinStateRes> {
    using type = SQelEventTolvarJoinStateRes;
};
extern RWS::CEventId g_EventQuiboMixRecipeRegNfy;
template <>
struct RWS::SPayloadOf<g_EventQuiboMixRecipeRegNfy> {
    using type = SQelEventQuiboMixRecipeRegNfy;
};
extern RWS::CEventId g_EventQuiboMixItemRecipeInfo;
template <>
struct RWS::SPayloadOf<g_EventQuiboMixItemRecipeInfo> {
    using type = SQelEventQuiboMixItemRecipeInfo;
};
extern RWS::CEventId g_EventQuiboMixItemMakeExpNfy;
template <>
struct RWS::SPayloadOf<g_EventQuiboMixItemMakeExpNfy> {
    using type = SQelEventQuiboMixItemMakeExpNfy;
};
extern RWS::CEventId g_EventQuiboMixInfoUpdate;
template <>
struct RWS::SPayloadOf<g_EventQuiboMixInfoUpdate> {
    using type = SQelEventQuiboMixInfoUpdate;
};
extern RWS::CEventId g_EventTransformCandy;
template <>
struct RWS::SPayloadOf<g_EventTransformCandy> {
    using type = SQelEventTransformCandy;
};
// The alias has to repeat the lower-case q of the forward declaration; the SQel spelling would not
// compile here.
extern RWS::CEventId g_EventSobChangeAdult;
template <>
struct RWS::SPayloadOf<g_EventSobChangeAdult> {
    using type = SqelEventSobChangeAdult;
};
// The one payload in this header with the SVyr prefix.
extern RWS::CEventId g_EventCharTitleSelectNfy;
template <>
struct RWS::SPayloadOf<g_EventCharTitleSelectNfy> {
    using type = SVyrEventCharTitleSelectNfy;
};
extern RWS::CEventId g_EventEnableAir;
template <>
struct RWS::SPayloadOf<g_EventEnableAir> {
    using type = SQelEventEnableAir;
};
// The start and end ids share one struct, so the id is what says whether the animation begins or
// finishes.
extern RWS::CEventId g_EventGambleAniStart;
template <>
struct RWS::SPayloadOf<g_EventGambleAniStart> {
    using type = SQelEventGambleAni;
};
extern RWS::CEventId g_EventGambleAniEnd;
template <>
struct RWS::SPayloadOf<g_EventGambleAniEnd> {
    using type = SQelEventGambleAni;
};
extern RWS::CEventId g_EventGameServerChangeOut;
template <>
struct RWS::SPayloadOf<g_EventGameServerChangeOut> {
    using type = void;
};
extern RWS::CEventId g_EventGameServerChannelChanged;
template <>
struct RWS::SPayloadOf<g_EventGameServerChannelChanged> {
    using type = void;
};
// The struct is defined with the direction payloads, in QelSLDirectionEventDef.h, even though its
// id is listed with the content messages. It is three bytes: a kind and two values.
extern RWS::CEventId g_EventGameChatOption;
template <>
struct RWS::SPayloadOf<g_EventGameChatOption> {
    using type = SQelEventGameChatOption;
};
extern RWS::CEventId g_EventChangeCharName;
template <>
struct RWS::SPayloadOf<g_EventChangeCharName> {
    using type = SQelEventChangeCharName;
};
// The id ends in Nfy and the struct does not.
extern RWS::CEventId g_EventChangeClassAuthorityChangedNfy;
template <>
struct RWS::SPayloadOf<g_EventChangeClassAuthorityChangedNfy> {
    using type = SQelEventChangeClassAuthorityChanged;
};
// CQelSLEventGenerator::CharRefreshBattleAttributeModifier sends this one, filling the struct with
// an object's serial and ten float modifiers.
extern RWS::CEventId g_EventCharRefreshBattleAttributeModifier;
template <>
struct RWS::SPayloadOf<g_EventCharRefreshBattleAttributeModifier> {
    using type = SQelEventCharRefreshBattleAttributeModifier;
};
// With void as its type, the message has no typed field to say whose points were reset.
extern RWS::CEventId g_EventCharRankPointResetNfy;
template <>
struct RWS::SPayloadOf<g_EventCharRankPointResetNfy> {
    using type = void;
};
