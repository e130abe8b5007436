// The senders of the content messages: private shops, the rank battle, the time-machine quest,
// mixing and the community; payloads in QelSLContentEventDef.h.
// Each fills its payload on its own stack and delivers it at once (pointer
// fields are borrowed for the delivery only).
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelTolvarInfo.h"

#include <cstdint>

struct sFRIEND_FULL_INFO;
struct sFRIEND_INFO;
struct sMATCH_MINORMATCH_TEAM_SCORE;
struct sMAIL_PROFILE;
struct sMATCH_SCORE;
struct sMINORMATCH_SELECTION_DATA;
struct sPRIVATESHOP_ITEM_DATA;
struct sPRIVATESHOP_SHOP_DATA;
struct sVARIABLE_DATA;

namespace CQelSLEventGenerator {

#define VYR_SL_SENDER(Name, Event, Params, ...) void Name Params;
#define VYR_SL_SIGNAL(Name, Event) void Name();
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSenders_Content.h"
#undef VYR_SL_SENDER
#undef VYR_SL_SIGNAL

// Senders that do more than fill their payload.
// The six bytes in the emblem packet's order: layer and colour of each part.
void ChangeGuildEmblem(std::uint32_t serial, std::uint8_t typeA, std::uint8_t colourA, std::uint8_t typeB,
                       std::uint8_t colourB, std::uint8_t typeC, std::uint8_t colourC);
void PrivateShopItemState(const std::uint8_t (&states)[36], std::int32_t count);
// The first `count` records (at most 12) are copied; the others keep the record's defaults.
void PrivateShopItemBuying(std::uint32_t buyer, bool own, const sPRIVATESHOP_ITEM_DATA* items, std::uint8_t count);
// The first `count` ids (at most 6) are copied.
void MailMultiDel(std::uint32_t mailbox, std::uint8_t count, const std::uint32_t* mails);
void RBJoinFail();
void RBLeave();
void RBCancled();
void RBStart(std::int16_t result);
// Each name comes with its length in bytes; one longer than its field's nine
// characters leaves the field empty.
void RBBattleTeamInfo(std::uint16_t first, std::uint16_t second, std::uint8_t memberCount, const void* members,
                      const wchar_t* ownName, const wchar_t* enemyName, std::uint32_t ownBytes,
                      std::uint32_t enemyBytes);
void RBForcedEnd();
void SLTMQEnterRes();
// The three match kinds' notices; the score records are borrowed for the delivery.
void MinorMatchStateUpdate(std::uint8_t state, std::uint8_t stage, std::uint32_t time, std::int32_t flag);
void MajorMatchStateUpdate(std::uint8_t state, std::uint8_t stage, std::uint32_t time, std::int32_t flag);
void FinalMatchStateUpdate(std::uint8_t state, std::uint8_t stage, std::uint32_t time, std::int32_t flag);
void MinorMatchPlayerState(std::uint32_t player, std::uint8_t state);
void MajorMatchPlayerState(std::uint32_t player, std::uint8_t state);
void FinalMatchPlayerState(std::uint32_t player, std::uint8_t state);
void MinorMatchUpdateScore(std::uint16_t team, std::uint8_t score, std::uint32_t value1, std::uint32_t value2);
// At most 15 of the packed records are copied.
void MinorMatchTeamScore(std::uint8_t count, const sMATCH_MINORMATCH_TEAM_SCORE* scores);
void MinorMatchStageFinish(std::uint8_t result, std::uint16_t team);
// At most 15 of the packed records are copied.
void MinorMatchSelection(std::uint16_t team, std::uint8_t count, const sMINORMATCH_SELECTION_DATA* data);
void MinorMatchMatchFinish(std::uint8_t result, std::uint16_t team, std::uint8_t value);
void MajorMatchUpdateScore(const sMATCH_SCORE* score);
void FinalMatchUpdateScore(const sMATCH_SCORE* score);
void MajorMatchStageFinish(const sMATCH_SCORE* score, std::uint16_t team, std::uint8_t result, bool flag);
void FinalMatchStageFinish(const sMATCH_SCORE* score, std::uint16_t team, std::uint8_t result, bool flag);
void MajorMatchMatchFinish(const sMATCH_SCORE* score, std::uint16_t team, std::uint8_t result);
void FinalMatchMatchFinish(const sMATCH_SCORE* score, std::uint16_t team, std::uint8_t result);
// The payloads are the server's records as they came; the match state's
// is the match type's byte before the record.
// The friend and black lists' messages; names keep 16 characters.
void FriendAddRes(std::uint16_t result, const wchar_t* name, std::uint32_t character);
void FriendDelRes(std::uint16_t result, std::uint32_t character);
// The name is the one the moved friend's record had.
void FriendMoveRes(std::uint16_t result, std::uint32_t character, const wchar_t* name);
// At most 200 records are copied.
void FriendListInfo(std::uint8_t count, const sFRIEND_FULL_INFO* records);
void BlackListAddRes(std::uint16_t result, const wchar_t* name, std::uint32_t character);
void BlackListDelRes(std::uint16_t result, std::uint32_t character);
void TolvarUpdateStateNfy(const sTOLVAR_UPDATE_STATE_INFO& state);
void TolvarLeaveIndividualRes(std::uint16_t result);
// The records, names and areas are copied: at most five records, the whole 21-character names.
void TolvarJoinTeamInfoRes(std::uint16_t result, std::uint8_t count, const sTOLVAR_TEAM_POINT_INFO* members);
void TolvarJoinTeamRes(std::uint16_t result, std::uint32_t team, float points, std::uint16_t value, const wchar_t* name,
                       std::uint8_t count, const sTOLVAR_TEAM_POINT_INFO* members);
void TolvarJoinTeamNfy(float points, std::uint16_t value, const wchar_t* name, std::uint8_t count,
                       const sTOLVAR_TEAM_POINT_INFO* members);
void TolvarLeaveTeamRes(std::uint16_t result);
void TolvarLeaveTeamNfy();
void TolvarLeaveTeamMemberRes(std::uint16_t result);
// Raises nothing: no listener reads the registration information.
void TolvarJoinInfoRes(std::uint16_t result, std::uint8_t joinState, const void* individual, const void* team);
void TolvarUpdateMatchStateNfy(std::uint8_t matchType, const sTOLVAR_UPDATE_MATCH_STATE_INFO& state);
// Names keep at most 16 characters.
void ChangeCharName(std::uint32_t charId, const wchar_t* newName, const wchar_t* oldName);

} // namespace CQelSLEventGenerator
