// The senders of the content messages: private shops, the rank battle and
// the time-machine quest.
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLMailEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSend.h"
#include "core/RwsMsg.h"
#include "shared/text/VyrText.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventPayloads.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace slcontentevents_detail {

// Sends the rank battle join event for the notices that carry nothing but a kind. Join failure,
// leaving, cancelling and start share one event id, so a listener must look at uiKind to tell them
// apart: 1, 2 and 3 come through here, 4 from RBStart. The start result keeps its initial value
// for the first three and means nothing there.
void Join(std::uint32_t kind)
{
    SQelEventRBBoardJoin payload{};
    payload.uiKind = kind;
    qelsl_detail::Send(g_EventRBJoin, payload);
}

// A name whose bytes fit the field is copied whole, nine characters without
// an end (readers bound the field); a longer one leaves it empty.
void Name(wchar_t (&to)[SQelEventRBBattleTeamInfo::kNameUnits], const wchar_t* from, std::uint32_t bytes)
{
    // Clearing the whole field first ends a shorter name with a zero and leaves the field empty
    // when the copy below is skipped.
    std::fill(std::begin(to), std::end(to), L'\0');
    // The limit is in bytes, not characters: `to` is a reference to the array, so sizeof gives the
    // size of the whole field. With a two-byte wchar_t, nine characters are 18 bytes: a length of
    // 18 is copied and fills the field, while 20 leaves it empty instead of cutting the name.
    if (from && bytes <= sizeof to)
        std::memcpy(to, from, bytes);
}

} // namespace slcontentevents_detail

// Copies the states into the payload, so a listener does not depend on the caller's array. The
// array reference in the signature makes the compiler reject a source of any size other than 36
// bytes.
void CQelSLEventGenerator::PrivateShopItemState(const std::uint8_t (&states)[36], std::int32_t count)
{
    SQelEventPrivateShopItemState payload{};
    // The length comes from the payload's field, so that field must not grow beyond the 36 bytes
    // of the source.
    std::memcpy(payload.abyItemState, states, sizeof payload.abyItemState);
    // The count does not limit the copy above: the state bytes go out in full whatever its value.
    payload.iStateCount = count;
    qelsl_detail::Send(g_EventPrivateShopItemState, payload);
}

void CQelSLEventGenerator::PrivateShopItemBuying(std::uint32_t buyer, bool own, const sPRIVATESHOP_ITEM_DATA* items,
                                                 std::uint8_t count)
{
    // The values are matched to the fields by position, so reordering the payload's fields changes
    // what is sent. The empty braces give the item records their defaults before the copy.
    SQelEventPrivateShopItemBuying payload{buyer, own ? 1 : 0, count, {}};
    // Departure [shop-purchase-reads-counted]: only the counted records are
    // read; the rest keep their defaults.
    const std::size_t copied = items ? std::min<std::size_t>(count, kPrivateShopSlots) : 0;
    // With null items the copied number is 0, so the range is empty and nothing is read through
    // the pointer.
    std::copy(items, items + copied, std::begin(payload.asPrivateShopItemData));
    qelsl_detail::Send(g_EventPrivateShopItemBuying, payload);
}

// Sends the answer to the deletion of several mails with its own copy of the ids. The count in the
// payload is the number of ids really copied, so a listener can loop over it without a further
// bound.
void CQelSLEventGenerator::MailMultiDel(std::uint32_t mailbox, std::uint8_t count, const std::uint32_t* mails)
{
    SQelEventMailMultiDelRes payload{mailbox, 0, {}};
    // The comparison is made in size_t and the smaller value cast back, which loses nothing
    // because it is never above the original byte. A count of 9 becomes 6. With null mails the
    // count drops to 0 below, so no listener takes the empty ids for real ones.
    payload.byCount = static_cast<std::uint8_t>(std::min<std::size_t>(count, QEL_MAX_MAIL_MULTI_DEL));
    if (mails)
        std::copy_n(mails, payload.byCount, payload.aMailID);
    else
        payload.byCount = 0;
    Raise<g_EventMailMultiDelRes>(payload);
}

void CQelSLEventGenerator::RBJoinFail()
{
    slcontentevents_detail::Join(1);
}

void CQelSLEventGenerator::RBLeave()
{
    slcontentevents_detail::Join(2);
}

void CQelSLEventGenerator::RBCancled()
{
    slcontentevents_detail::Join(3);
}

// Fills the payload itself because Join takes no result; this is the one kind whose wStartResult
// carries a value.
void CQelSLEventGenerator::RBStart(std::int16_t result)
{
    SQelEventRBBoardJoin payload{};
    payload.uiKind = 4;
    payload.wStartResult = result;
    qelsl_detail::Send(g_EventRBJoin, payload);
}

// Combines borrowed and copied data: the member records are passed as an untyped pointer that must
// stay valid until the send returns, while both names are copied into the payload.
void CQelSLEventGenerator::RBBattleTeamInfo(std::uint16_t first, std::uint16_t second, std::uint8_t memberCount,
                                            const void* members, const wchar_t* ownName, const wchar_t* enemyName,
                                            std::uint32_t ownBytes, std::uint32_t enemyBytes)
{
    // Both names start empty here and are filled by the two calls below, each with its own byte
    // length; swapping the lengths would cut off or drop a name without a compile error.
    SQelEventRBBattleTeamInfo payload{first, second, memberCount, members, {}, {}};
    slcontentevents_detail::Name(payload.wszOwnTeamName, ownName, ownBytes);
    slcontentevents_detail::Name(payload.wszEnemyTeamName, enemyName, enemyBytes);
    qelsl_detail::Send(g_EventRBBattleTeamInfo, payload);
}

// A plain signal: the payload pointer is null, so a listener must act on the event id alone and
// must not read any data.
void CQelSLEventGenerator::RBForcedEnd()
{
    RWS::CMsg msg(g_EventRBForcedEnd, nullptr);
    RWS::_SendMsg(msg);
}

void CQelSLEventGenerator::SLTMQEnterRes()
{
    RWS::CMsg msg(g_EventVUREnterRes, nullptr);
    RWS::_SendMsg(msg);
}

void CQelSLEventGenerator::TolvarUpdateStateNfy(const sTOLVAR_UPDATE_STATE_INFO& state)
{
    // The delivery gets a local copy, so the caller's const record is not itself handed out.
    sTOLVAR_UPDATE_STATE_INFO payload = state;
    qelsl_detail::Send(g_EventTolvarUpdateStateNfy, payload);
}

void CQelSLEventGenerator::TolvarUpdateMatchStateNfy(std::uint8_t matchType,
                                                     const sTOLVAR_UPDATE_MATCH_STATE_INFO& state)
{
    SQelEventTolvarUpdateMatchStateNfy payload{matchType, state};
    qelsl_detail::Send(g_EventTolvarUpdateMatchStateNfy, payload);
}

void CQelSLEventGenerator::ChangeGuildEmblem(std::uint32_t serial, std::uint8_t typeA, std::uint8_t colourA,
                                             std::uint8_t typeB, std::uint8_t colourB, std::uint8_t typeC,
                                             std::uint8_t colourC)
{
    // The six bytes keep the parameter order: A's pair first, then B's, then C's. They share one
    // type, so the compiler does not notice two swapped arguments.
    SQelEventChangeGuildEmblem payload{serial, {typeA, colourA, typeB, colourB, typeC, colourC}};
    qelsl_detail::Send(g_EventChangeGuildEmblem, payload);
}

// Sends both names of a renamed character, each cut to the 16 characters its field can hold beside
// the closing zero.
void CQelSLEventGenerator::ChangeCharName(std::uint32_t charId, const wchar_t* newName, const wchar_t* oldName)
{
    SQelEventChangeCharName payload{};
    payload.uiCharID = charId;
    // Copies up to the first zero or 16 characters; a null source copies nothing. The end is never
    // written here: it relies on the payload starting zeroed, so element 16 stays zero. A name of
    // 20 characters keeps its first 16 and is still ended.
    const auto copy = [](wchar_t(&to)[17], const wchar_t* from) {
        for (std::size_t i = 0; from && i < 16 && from[i]; ++i)
            to[i] = from[i];
    };
    copy(payload.awchNewName, newName);
    copy(payload.awchOldName, oldName);
    qelsl_detail::Send(g_EventChangeCharName, payload);
}

namespace slmatchevents_detail {

// Common sender of the three match kinds' state notices. The caller picks the event id, but the
// payload type is the minor match's for all three, so listeners of the major and final events must
// read that same struct.
void StateUpdate(RWS::CEventId& id, std::uint8_t state, std::uint8_t stage, std::uint32_t time, std::int32_t flag)
{
    SQelMinorMatchStateUpdate payload{};
    payload.byMatchState = state;
    payload.byStage = stage;
    payload.dwTime = time;
    payload.bFlag = flag;
    qelsl_detail::Send(id, payload);
}

// Works as StateUpdate does: one payload type, named after the minor match, serves three event
// ids.
void PlayerState(RWS::CEventId& id, std::uint32_t player, std::uint8_t state)
{
    SQelMinorMatchPlayerState payload{};
    payload.hPlayer = player;
    payload.byPlayerState = state;
    qelsl_detail::Send(id, payload);
}

// Shared by the major and final match. The score travels as a pointer, so a listener that needs it
// after the delivery has to copy the record.
void StageFinish(RWS::CEventId& id, const sMATCH_SCORE* score, std::uint16_t team, std::uint8_t result, bool flag)
{
    SQelMajorMatchStageFinish payload{};
    payload.pScore = score;
    payload.wWinnerTeam = team;
    payload.byStageResult = result;
    payload.bFlag = flag;
    qelsl_detail::Send(id, payload);
}

void MatchFinish(RWS::CEventId& id, const sMATCH_SCORE* score, std::uint16_t team, std::uint8_t result)
{
    SQelMajorMatchMatchFinish payload{};
    payload.pScore = score;
    payload.wTeam = team;
    payload.byMatchResult = result;
    qelsl_detail::Send(id, payload);
}

// The payload is just the pointer, passed on without a check, so a null score reaches the
// listeners as null.
void UpdateScore(RWS::CEventId& id, const sMATCH_SCORE* score)
{
    SQelMajorMatchUpdateScore payload{score};
    qelsl_detail::Send(id, payload);
}

} // namespace slmatchevents_detail

void CQelSLEventGenerator::MinorMatchStateUpdate(std::uint8_t state, std::uint8_t stage, std::uint32_t time,
                                                 std::int32_t flag)
{
    slmatchevents_detail::StateUpdate(g_EventMinorMatchStateUpdate, state, stage, time, flag);
}

void CQelSLEventGenerator::MajorMatchStateUpdate(std::uint8_t state, std::uint8_t stage, std::uint32_t time,
                                                 std::int32_t flag)
{
    slmatchevents_detail::StateUpdate(g_EventMajorMatchStateUpdate, state, stage, time, flag);
}

void CQelSLEventGenerator::FinalMatchStateUpdate(std::uint8_t state, std::uint8_t stage, std::uint32_t time,
                                                 std::int32_t flag)
{
    slmatchevents_detail::StateUpdate(g_EventFinalMatchStateUpdate, state, stage, time, flag);
}

void CQelSLEventGenerator::MinorMatchPlayerState(std::uint32_t player, std::uint8_t state)
{
    slmatchevents_detail::PlayerState(g_EventMinorMatchPlayerState, player, state);
}

void CQelSLEventGenerator::MajorMatchPlayerState(std::uint32_t player, std::uint8_t state)
{
    slmatchevents_detail::PlayerState(g_EventMajorMatchPlayerState, player, state);
}

void CQelSLEventGenerator::FinalMatchPlayerState(std::uint32_t player, std::uint8_t state)
{
    slmatchevents_detail::PlayerState(g_EventFinalMatchPlayerState, player, state);
}

// Unlike the major and final updates, which point to a score record, this one carries its values
// in the payload, so nothing in it depends on the caller's memory.
void CQelSLEventGenerator::MinorMatchUpdateScore(std::uint16_t team, std::uint8_t score, std::uint32_t value1,
                                                 std::uint32_t value2)
{
    SQelMinorMatchUpdateScore payload{};
    payload.wTeam = team;
    payload.byScore = score;
    payload.dwValue1 = value1;
    payload.dwValue2 = value2;
    qelsl_detail::Send(g_EventMinorMatchUpdateScore, payload);
}

void CQelSLEventGenerator::MinorMatchTeamScore(std::uint8_t count, const sMATCH_MINORMATCH_TEAM_SCORE* scores)
{
    SQelEventMinorMatchTeamScore payload{};
    // The clamp comes before the copy because the byte length is computed from byCount: 20 records
    // become 15. With null scores the count is reset to 0, and the event is still sent, with an
    // empty list.
    payload.byCount = std::min<std::uint8_t>(count, SQelEventMinorMatchTeamScore::kMaxTeams);
    if (scores)
        std::memcpy(payload.aTeamScore, scores, payload.byCount * sizeof(sMATCH_MINORMATCH_TEAM_SCORE));
    else
        payload.byCount = 0;
    qelsl_detail::Send(g_EventMinorMatchTeamScore, payload);
}

// The result comes before the team here, while the major and final versions take the team first.
// Both are plain integers, so arguments in the wrong order still compile.
void CQelSLEventGenerator::MinorMatchStageFinish(std::uint8_t result, std::uint16_t team)
{
    SQelMinorMatchStageFinish payload{};
    payload.byStageResult = result;
    payload.wWinnerTeam = team;
    qelsl_detail::Send(g_EventMinorMatchStageFinish, payload);
}

void CQelSLEventGenerator::MinorMatchMatchFinish(std::uint8_t result, std::uint16_t team, std::uint8_t value)
{
    SQelMinorMatchMatchFinish payload{};
    payload.byMatchResult = result;
    payload.wTeam = team;
    payload.byValue = value;
    qelsl_detail::Send(g_EventMinorMatchMatchFinish, payload);
}

void CQelSLEventGenerator::MajorMatchUpdateScore(const sMATCH_SCORE* score)
{
    slmatchevents_detail::UpdateScore(g_EventMajorMatchUpdateScore, score);
}

void CQelSLEventGenerator::FinalMatchUpdateScore(const sMATCH_SCORE* score)
{
    slmatchevents_detail::UpdateScore(g_EventFinalMatchUpdateScore, score);
}

void CQelSLEventGenerator::MajorMatchStageFinish(const sMATCH_SCORE* score, std::uint16_t team, std::uint8_t result,
                                                 bool flag)
{
    slmatchevents_detail::StageFinish(g_EventMajorMatchStageFinish, score, team, result, flag);
}

void CQelSLEventGenerator::FinalMatchStageFinish(const sMATCH_SCORE* score, std::uint16_t team, std::uint8_t result,
                                                 bool flag)
{
    slmatchevents_detail::StageFinish(g_EventFinalMatchStageFinish, score, team, result, flag);
}

void CQelSLEventGenerator::MajorMatchMatchFinish(const sMATCH_SCORE* score, std::uint16_t team, std::uint8_t result)
{
    slmatchevents_detail::MatchFinish(g_EventMajorMatchMatchFinish, score, team, result);
}

void CQelSLEventGenerator::FinalMatchMatchFinish(const sMATCH_SCORE* score, std::uint16_t team, std::uint8_t result)
{
    slmatchevents_detail::MatchFinish(g_EventFinalMatchMatchFinish, score, team, result);
}

void CQelSLEventGenerator::MinorMatchSelection(std::uint16_t team, std::uint8_t count,
                                               const sMINORMATCH_SELECTION_DATA* data)
{
    SQelEventMinorMatchSelection payload{};
    payload.wTeam = team;
    // The count is settled before the copy, which uses it for its length. Null data gives 0, and
    // the notice still goes out with its team.
    payload.byCount = data ? std::min<std::uint8_t>(count, SQelEventMinorMatchSelection::kMaxTeams) : 0;
    if (data)
        std::memcpy(payload.aSelection, data, payload.byCount * sizeof(sMINORMATCH_SELECTION_DATA));
    qelsl_detail::Send(g_EventMinorMatchSelection, payload);
}

namespace sltolvarevents_detail {

// Size of a team name field: at most 20 characters and the closing zero.
constexpr int kTeamNameUnits = 21;

// Fills byCount and asMember of any payload that has both. The limit is taken from
// SQelEventTolvarJoinTeamInfoRes whatever the payload type, so asMember in the other payloads must
// hold at least that many records. A count of 8 is cut to 5; null members give 0 and no copy.
template <class Payload>
void CopyMembers(Payload& payload, std::uint8_t count, const sTOLVAR_TEAM_POINT_INFO* members)
{
    payload.byCount = members ? std::min<std::uint8_t>(count, SQelEventTolvarJoinTeamInfoRes::kMaxMembers) : 0;
    if (members)
        std::memcpy(payload.asMember, members, payload.byCount * sizeof(sTOLVAR_TEAM_POINT_INFO));
}

// Departure [tournament-team-name-ended]: the name is copied up to its first
// zero and at most 20 characters, and the field always ends with a zero.
void CopyTeamName(wchar_t (&to)[kTeamNameUnits], const wchar_t* name)
{
    // The closing zero comes from this fill, since the copy below never writes the last element.
    std::fill(std::begin(to), std::end(to), L'\0');
    // The search stops after 20 characters, so a source without a zero is not read further. A
    // five-character name copies five; one of 25 copies 20 and leaves element 20 as the zero.
    if (name)
        std::copy(name, std::find(name, name + kTeamNameUnits - 1, L'\0'), to);
}

// Common sender of the tournament answers that carry just a result code; the event id alone says
// which request was answered.
void Result(RWS::CEventId& id, std::uint16_t result)
{
    SQelEventTolvarResult payload{result};
    qelsl_detail::Send(id, payload);
}

} // namespace sltolvarevents_detail

void CQelSLEventGenerator::TolvarLeaveIndividualRes(std::uint16_t result)
{
    sltolvarevents_detail::Result(g_EventTolvarLeaveIndividualRes, result);
}

void CQelSLEventGenerator::TolvarJoinTeamInfoRes(std::uint16_t result, std::uint8_t count,
                                                 const sTOLVAR_TEAM_POINT_INFO* members)
{
    SQelEventTolvarJoinTeamInfoRes payload{};
    payload.wResultCode = result;
    sltolvarevents_detail::CopyMembers(payload, count, members);
    qelsl_detail::Send(g_EventTolvarJoinTeamInfoRes, payload);
}

// Answers the player's own request, so it adds a result code and team id to what TolvarJoinTeamNfy
// sends. Name and members go through the same helpers in both, which keeps their limits equal.
void CQelSLEventGenerator::TolvarJoinTeamRes(std::uint16_t result, std::uint32_t team, float points,
                                             std::uint16_t value, const wchar_t* name, std::uint8_t count,
                                             const sTOLVAR_TEAM_POINT_INFO* members)
{
    SQelEventTolvarJoinTeamRes payload{};
    payload.wResultCode = result;
    payload.uiTeamId = team;
    payload.fPoint = points;
    payload.wValue = value;
    sltolvarevents_detail::CopyTeamName(payload.awchTeamName, name);
    sltolvarevents_detail::CopyMembers(payload, count, members);
    qelsl_detail::Send(g_EventTolvarJoinTeamRes, payload);
}

void CQelSLEventGenerator::TolvarJoinTeamNfy(float points, std::uint16_t value, const wchar_t* name, std::uint8_t count,
                                             const sTOLVAR_TEAM_POINT_INFO* members)
{
    SQelEventTolvarJoinTeamNfy payload{};
    payload.fPoint = points;
    payload.wValue = value;
    sltolvarevents_detail::CopyTeamName(payload.awchTeamName, name);
    sltolvarevents_detail::CopyMembers(payload, count, members);
    qelsl_detail::Send(g_EventTolvarJoinTeamNfy, payload);
}

void CQelSLEventGenerator::TolvarLeaveTeamRes(std::uint16_t result)
{
    sltolvarevents_detail::Result(g_EventTolvarLeaveTeamRes, result);
}

void CQelSLEventGenerator::TolvarLeaveTeamNfy()
{
    RWS::CMsg msg(g_EventTolvarLeaveTeamNfy, nullptr);
    RWS::_SendMsg(msg);
}

void CQelSLEventGenerator::TolvarLeaveTeamMemberRes(std::uint16_t result)
{
    sltolvarevents_detail::Result(g_EventTolvarLeaveTeamMemberRes, result);
}

// The parameters are unnamed because the body uses none of them; a call has no effect, whatever it
// is given.
void CQelSLEventGenerator::TolvarJoinInfoRes(std::uint16_t, std::uint8_t, const void*, const void*) {}

// Declared in the battle header rather than the content one, which is why both are included above.
void CQelSLEventGenerator::TolvarTrevikInfoRes(std::uint16_t result, std::uint8_t count,
                                               const sTOLVAR_TREVIK_INFO* areas)
{
    SQelEventTolvarTrevikInfoRes payload{};
    payload.wResultCode = result;
    // Null areas count as zero, so the result code still reaches the listeners, with an empty
    // list.
    payload.byCount = areas ? std::min<std::uint8_t>(count, SQelEventTolvarTrevikInfoRes::kMaxAreas) : 0;
    if (areas && payload.byCount > 0)
        std::memcpy(payload.asArea, areas, payload.byCount * sizeof(sTOLVAR_TREVIK_INFO));
    qelsl_detail::Send(g_EventTolvarTrevikInfoRes, payload);
}

namespace slfriendevents_detail {

// Common sender of the two add answers. It is a template because each list has its own payload
// type; a type used here needs the fields wResultCode, wchName and uiTargetID.
template <class Payload>
void NameAndId(RWS::CEventId& id, std::uint16_t result, const wchar_t* name, std::uint32_t character)
{
    Payload payload{};
    payload.wResultCode = result;
    vyr_text::copiar(payload.wchName, name);
    payload.uiTargetID = character;
    qelsl_detail::Send(id, payload);
}

// Both delete answers use the friend list's payload type, so a listener of the black list event
// must read SQelEventFriendDelRes too.
void Id(RWS::CEventId& id, std::uint16_t result, std::uint32_t character)
{
    SQelEventFriendDelRes payload{result, character};
    qelsl_detail::Send(id, payload);
}

} // namespace slfriendevents_detail

void CQelSLEventGenerator::FriendAddRes(std::uint16_t result, const wchar_t* name, std::uint32_t character)
{
    slfriendevents_detail::NameAndId<SQelEventFriendAddRes>(g_EventFriendAdd_Res, result, name, character);
}

void CQelSLEventGenerator::FriendDelRes(std::uint16_t result, std::uint32_t character)
{
    slfriendevents_detail::Id(g_EventFriendDel_Res, result, character);
}

// Takes the character before the name, the reverse of FriendAddRes.
void CQelSLEventGenerator::FriendMoveRes(std::uint16_t result, std::uint32_t character, const wchar_t* name)
{
    SQelEventFriendMoveRes payload{};
    payload.wResultCode = result;
    payload.uiTargetID = character;
    vyr_text::copiar(payload.wchName, name);
    qelsl_detail::Send(g_EventFriendMove_Res, payload);
}

// The payload is freed when this returns, so a listener must copy the records it wants to keep.
void CQelSLEventGenerator::FriendListInfo(std::uint8_t count, const sFRIEND_FULL_INFO* records)
{
    // The record array is large: the payload lives on the heap.
    auto payload = std::make_unique<SQelEventFriendListInfo>();
    // A count of 250 is cut to 200 and null records give 0; the copy below takes its length from
    // this value, so the clamp has to stay first.
    payload->byCount = records ? std::min<std::uint8_t>(count, SQelEventFriendListInfo::kMaxEntries) : 0;
    if (records)
        std::memcpy(payload->asInfo, records, payload->byCount * sizeof(sFRIEND_FULL_INFO));
    // The object itself is passed, not the owning pointer, so listeners get the same kind of
    // payload as from the senders that use the stack.
    qelsl_detail::Send(g_EventFriendList_Info, *payload);
}

void CQelSLEventGenerator::BlackListAddRes(std::uint16_t result, const wchar_t* name, std::uint32_t character)
{
    slfriendevents_detail::NameAndId<SQelEventBlackListAddRes>(g_EventBlackListAdd_Res, result, name, character);
}

void CQelSLEventGenerator::BlackListDelRes(std::uint16_t result, std::uint32_t character)
{
    slfriendevents_detail::Id(g_EventBlackListDel_Res, result, character);
}

// The content header expands the same list into declarations; here it becomes the definitions. A
// new entry in the list therefore yields both, while a sender written by hand above must not be in
// the list, or it would be defined twice.
#define VYR_SL_SENDER VYR_SL_DEFINE_SENDER
// Signals have their own macro because they take no parameters and fill no payload.
#define VYR_SL_SIGNAL VYR_SL_DEFINE_SIGNAL
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSenders_Content.h"
#undef VYR_SL_SENDER
#undef VYR_SL_SIGNAL
