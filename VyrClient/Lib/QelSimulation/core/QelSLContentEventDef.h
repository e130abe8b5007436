// The payloads of the content messages: private shops, the rank battle, the
// time-machine quest, quests and mixing. Pointers are borrowed for the delivery.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelTolvarInfo.h"
#include "VyrShared/VyrTrigger/VyrTSDefine.h"
#include "VyrShared/VyrTrigger/VyrTSQuestDefine.h"
#include "shared/rules/VyrPrivateShopData.h"

#include <cstdint>

struct sPRIVATESHOP_SHOP_DATA;

// 0 another's shop entered as a visitor, 1 left (no shop).
struct SQelEventPrivateShopStateVisitor {
    std::uint32_t uiEventType;
    const sPRIVATESHOP_SHOP_DATA* pPrivateShopData;
};

// 0 inserted, 1 updated, 2 deleted.
struct SQelEventPrivateShopItem {
    std::uint32_t uiEventType;
    sPRIVATESHOP_ITEM_DATA sPrivateShopItemData;
};

struct SQelEventPrivateShopItemDataInfo {
    std::uint32_t hOwnerSerialId;
    sPRIVATESHOP_ITEM_DATA sPrivateShopItemData;
};

struct SQelEventPrivateShopItemSelect {
    std::uint8_t byPrivateShopInventorySlotPos;
    std::uint8_t byItemState;
};

struct SQelEventPrivateShopItemState {
    std::uint8_t abyItemState[36];
    std::int32_t iStateCount;
};

// The buyer is none in the owner's own reply; only the first count records are read.
struct SQelEventPrivateShopItemBuying {
    std::uint32_t hBuyerSerialId;
    std::int32_t bIsBuyAvatar;
    std::uint8_t byBuyerCount;
    sPRIVATESHOP_ITEM_DATA asPrivateShopItemData[kPrivateShopSlots];
};

// A shop's name plate over its owner: shown while the shop is open (state 2: it left).
struct SQelEventPrivateShopNameTag {
    std::uint32_t hOwnerSerialId;
    std::int32_t iShopFlag;
    std::uint32_t uiShopState;
    const wchar_t* pwszShopName;
};

struct SQelEventRBBoardInfo {
    std::uint32_t uiValue;
    std::uint8_t byMode;
    std::uint8_t byArenaCount;
    const void* pArenaInfo;
};

// 0 joined, 1 join failed, 2 left, 3 match cancelled, 4 match starts (with its start result).
struct SQelEventRBBoardJoin {
    std::uint32_t uiKind;
    std::int32_t bOwn;
    std::uint32_t hObjectSerialId;
    std::uint32_t uiArena;
    std::uint32_t uiValue;
    std::uint8_t byArenaCount;
    const void* pArenaInfo;
    std::int16_t wStartResult;
};

struct SQelEventRBBattleStateUpdate {
    std::uint8_t byBattleState;
    std::uint8_t byStage;
};

struct SQelEventRBBattleTeamInfo {
    static constexpr int kNameUnits = 9;
    std::uint16_t wFirstValue;
    std::uint16_t wSecondValue;
    std::uint8_t byMemberCount;
    const void* pMembers; // 6 bytes each: u32 serial, u8 team side, u8 state
    wchar_t wszOwnTeamName[kNameUnits];
    wchar_t wszEnemyTeamName[kNameUnits];
};

struct SQelEventRBBattlePlayerState {
    std::uint32_t hSerialId;
    std::uint8_t byState;
};

struct SQelEventRBBattleKillScoreUpdate {
    std::uint8_t byOwnKillScore;
    std::uint8_t byEnemyKillScore;
};

struct SQelEventRBBattleStageFinish {
    std::uint8_t byStageResult;
    const void* pStageScore;
};

struct SQelEventRBBattleMatchFinish {
    const void* pMatchResult;
};

struct SQelEventRBBattleEnd {
    std::uint8_t byWinner;
};

struct SQelEventRBTotalScoreUpdate {
    std::uint8_t byBattleMode;
    const void* pTotalScore;
};

struct SQelEventVUR {
    std::uint32_t uiKind;
    std::uint32_t uiValue1;
    std::uint32_t uiValue2;
    const void* pData;
};

struct SQelEventVURNotify {
    std::uint32_t uiKind;
    std::uint32_t uiValue;
};

// Mixing's information: kind 0, the crafting level rose to the value.
struct SQelEventQuiboMixInfoUpdate {
    std::uint8_t byKind;
    std::uint32_t uiValue;
};

// A mixing recipe learnt.
struct SQelEventQuiboMixRecipeRegNfy {
    std::uint32_t uiRecipeTblidx;
};

// The mixing recipes the server lists: their count and the notice's records (borrowed).
struct SQelEventQuiboMixItemRecipeInfo {
    std::uint16_t wCount;
    const void* pRecipeData;
};

// Mixing experience gained, the values of the notice in their order.
struct SQelEventQuiboMixItemMakeExpNfy {
    std::uint32_t uiFirst;
    std::uint8_t bySecond;
    std::uint32_t uiThird;
};

// A running tournament's step: its one-byte progress code.
struct SQelEventTolvarProgressNfy {
    std::uint8_t byProgressCode;
};

// The gamble's animation: its start names the conversation entry's value, its end the avatar.
struct SQelEventGambleAni {
    std::uint32_t uiValue;
};

// A character grown up (1) or back to a child (0).
struct SqelEventSobChangeAdult {
    std::uint32_t hSerialId;
    std::int32_t bAdult;
};

// A character's ten battle-attribute modifiers, in the notice's order.
struct SQelEventCharRefreshBattleAttributeModifier {
    std::uint32_t hSerialId;
    float afModifier[10];
};

// A character's title chosen.
struct SVyrEventCharTitleSelectNfy {
    std::uint32_t hSerialId;
    std::uint32_t uiTitleTblidx;
};

// A dojo event as the dojo record passes it on: its kind, a parameter and the
// packet's data for that kind (borrowed; null where the kind has none).
struct SQelEventDojoNotify {
    std::uint8_t byDojoEventType;
    std::uint32_t uiParam;
    void* pExData;
    void* pExData2;
    void* pExData3;
};

// A dojo event from the server: its kind, a parameter and the packet's data
// for that kind (borrowed; null where the kind has none).
struct SQelEventDojo {
    std::uint8_t byDojoEventType;
    std::uint32_t uiParam;
    void* pExData;
    void* pExData2;
    void* pExData3;
};

// A dojo's state from the server: the dojo, its state and the state's end (seconds).
struct SQelEventDojoMessage {
    std::uint32_t uiDojoTableIndex;
    std::uint8_t byDojoState;
    std::uint64_t ui64time;
};

// The running scramble's dojo and its two sides, team 1 first (names and
// 6-byte emblems borrowed).
struct SQelEventScrambleDefaultInfo {
    std::uint32_t uiDojoTableIndex;
    std::uint32_t uiDefGuildId;
    std::uint32_t uiAttGuildId;
    const wchar_t* pwcDefGuildName;
    const wchar_t* pwcAttGuildName;
    const void* pDefEmblem;
    const void* pAttEmblem;
};

// A dojo war's stage: the dojo, the scramble state (0 to 7) and its time in seconds.
struct SQelEventDojoMessageNotify {
    std::uint32_t uiDojoTableIndex;
    std::uint8_t byDojoState;
    std::uint64_t ui64time;
};

// The collection event's schedule as the game server sent it: the season's
// flag and value, its start and end (seconds), and the rest of the record.
struct SQelEventZRXShedule_Info {
    std::uint8_t byFlag;
    std::uint8_t byValue;
    std::int64_t tmStart;
    std::int64_t tmEnd;
    std::uint32_t uiValue1;
    std::uint32_t uiValue2;
    std::uint8_t byValue3;
};

// Kind 0 the mail status changed, 1 new mail arrived; the status flags.
struct SQelEventMailSystemNfy {
    std::uint32_t uiNotifyType;
    std::uint32_t uiStatus;
};

// A value of the party changed: kind 4 names the new leader's serial.
struct SQelEventPartyUpdateValue {
    std::int32_t iValueType;
    std::uint32_t hSerialId;
    std::uint32_t uiValue;
    std::int32_t iValue;
};

// A guild renamed, told through one of its members' handle; the name is
// borrowed for the delivery.
struct SQelEventChangeGuildName {
    std::uint32_t hSerialId;
    const wchar_t* pwszGuildName;
};

// A character renamed: its id, then the new and the old name.
struct SQelEventChangeCharName {
    std::uint32_t uiCharID;
    wchar_t awchNewName[17];
    wchar_t awchOldName[17];
};

// A tournament notice: kind 0 a text of the tournament notice table by its
// number, 2 a text given whole (borrowed for the delivery).
struct SVyrEventTolvarNoticeNfy {
    std::uint8_t byNoticeType;
    std::uint32_t uiTextTblidx;
    const wchar_t* pwcText;
};

// The tournament's match notices, for the minor (preliminary), major and final
// matches. The score records are the server's, passed on as they came.
struct sMATCH_SCORE {
    std::uint8_t abyScore[2]; // the two sides'
};

// Filled from the notice's record field by field; packed, three bytes as the
// server lays it.
#pragma pack(push, 1)
struct sMATCH_MINORMATCH_TEAM_SCORE {
    std::uint16_t wTeamIndex;
    std::uint8_t byScore;
};
#pragma pack(pop)
static_assert(sizeof(sMATCH_MINORMATCH_TEAM_SCORE) == 3);

// The flag is non-zero when the state is entered; the time is the state's, in seconds.
struct SQelMinorMatchStateUpdate {
    std::uint8_t byMatchState;
    std::uint8_t byStage;
    std::uint32_t dwTime;
    std::int32_t bFlag;
};
using SQelMajorMatchStateUpdate = SQelMinorMatchStateUpdate;
using SQelFinalMatchStateUpdate = SQelMinorMatchStateUpdate;

struct SQelMinorMatchPlayerState {
    std::uint32_t hPlayer;
    std::uint8_t byPlayerState;
};
using SQelMajorMatchPlayerState = SQelMinorMatchPlayerState;
using SQelFinalMatchPlayerState = SQelMinorMatchPlayerState;

struct SQelMinorMatchUpdateScore {
    std::uint16_t wTeam;
    std::uint8_t byScore;
    std::uint32_t dwValue1;
    std::uint32_t dwValue2;
};

// A count above 15 is taken as 15.
struct SQelEventMinorMatchTeamScore {
    static constexpr int kMaxTeams = 15;
    std::uint8_t byCount;
    sMATCH_MINORMATCH_TEAM_SCORE aTeamScore[kMaxTeams];
};

struct SQelMinorMatchStageFinish {
    std::uint8_t byStageResult;
    std::uint16_t wWinnerTeam;
};

struct SQelMinorMatchMatchFinish {
    std::uint8_t byMatchResult;
    std::uint16_t wTeam;
    std::uint8_t byValue;
};

struct SQelMajorMatchUpdateScore {
    const sMATCH_SCORE* pScore; // borrowed for the delivery
};
using SQelFinalMatchUpdateScore = SQelMajorMatchUpdateScore;

struct SQelMajorMatchStageFinish {
    const sMATCH_SCORE* pScore; // borrowed for the delivery
    std::uint16_t wWinnerTeam;
    std::uint8_t byStageResult;
    bool bFlag;
};
using SQelFinalMatchStageFinish = SQelMajorMatchStageFinish;

struct SQelMajorMatchMatchFinish {
    const sMATCH_SCORE* pScore; // borrowed for the delivery
    std::uint16_t wTeam;
    std::uint8_t byMatchResult;
};
using SQelFinalMatchMatchFinish = SQelMajorMatchMatchFinish;

// The teams of a match: the team array's offset in the notice's variable
// block, which is borrowed for the delivery, and the bytes of the block the
// notice carried, its head included (0 when the sender gives none: the
// largest block a notice carries).
// Departure [match-team-block-bytes]: the payload also carries the block's
// size, so that the server's offsets and counts are read only inside it.
struct sVARIABLE_DATA;
struct SQelMinorMatchTeamInfo {
    std::uint8_t byMatchIndex;
    std::uint8_t byTeamCount;
    std::uint16_t wTeamInfoIndex;
    const sVARIABLE_DATA* pData;
    std::uint16_t wDataBytes;
};
struct SQelMajorMatchTeamInfo {
    std::uint8_t byMatchDepth;
    std::uint8_t byMatchIndex;
    std::uint8_t byTeamCount;
    std::uint16_t wTeamInfoIndex;
    const sVARIABLE_DATA* pData;
    std::uint16_t wDataBytes;
};
using SQelFinalMatchTeamInfo = SQelMajorMatchTeamInfo;

struct sMINORMATCH_SELECTION_DATA {
    std::uint8_t abyData[3]; // the server's record, passed on unread
};
// A count above 15 is taken as 15.
struct SQelEventMinorMatchSelection {
    static constexpr int kMaxTeams = 15;
    std::uint16_t wTeam;
    std::uint8_t byCount;
    sMINORMATCH_SELECTION_DATA aSelection[kMaxTeams];
};

// The awarded teams' four values and the notice's variable block, borrowed for the delivery.
struct SQelEventAwardInfo {
    const std::uint16_t* pTeamNameIndex;
    const sVARIABLE_DATA* pData;
};

// The tournament's registration replies. Each holds at most five records;
// team names are whole 21-character buffers with their terminator.
struct SQelEventTolvarJoinIndividualRes {
    std::uint16_t wResultCode;
    std::uint16_t wValue;
    std::int32_t iValue;
};
struct SQelEventTolvarResult {
    std::uint16_t wResultCode;
};
using SQelEventTolvarLeaveIndividualRes = SQelEventTolvarResult;
using SQelEventTolvarLeaveTeamRes = SQelEventTolvarResult;
using SQelEventTolvarLeaveTeamMemberRes = SQelEventTolvarResult;

struct SQelEventTolvarJoinTeamInfoRes {
    static constexpr int kMaxMembers = 5;
    std::uint16_t wResultCode;
    std::uint8_t byCount;
    sTOLVAR_TEAM_POINT_INFO asMember[kMaxMembers];
};
struct SQelEventTolvarJoinTeamRes {
    std::uint16_t wResultCode;
    std::uint32_t uiTeamId;
    float fPoint;
    std::uint16_t wValue;
    wchar_t awchTeamName[21];
    std::uint8_t byCount;
    sTOLVAR_TEAM_POINT_INFO asMember[SQelEventTolvarJoinTeamInfoRes::kMaxMembers];
};
struct SQelEventTolvarJoinTeamNfy {
    float fPoint;
    std::uint16_t wValue;
    wchar_t awchTeamName[21];
    std::uint8_t byCount;
    sTOLVAR_TEAM_POINT_INFO asMember[SQelEventTolvarJoinTeamInfoRes::kMaxMembers];
};
struct SQelEventTolvarLeaveTeamMemberNfy {
    const wchar_t* pwcMemberName; // borrowed for the delivery
};
struct SQelEventTolvarTrevikInfoRes {
    static constexpr int kMaxAreas = 5;
    std::uint16_t wResultCode;
    std::uint8_t byCount;
    sTOLVAR_TREVIK_INFO asArea[kMaxAreas];
};
struct SQelEventTolvarJoinStateNfy {
    std::uint8_t byValue1;
    std::uint8_t byValue2;
    std::uint8_t byValue3;
};
struct SQelEventTolvarJoinStateRes {
    std::uint16_t wResultCode;
    std::uint8_t byValue1;
    std::uint8_t byValue2;
    std::uint8_t byValue3;
};

// A private shop's change: the event (0 created, 1 exited, 2 opened, 3
// closed), its state, whether it is the avatar's own, and the shop, whose
// first 32 bits are its owner's serial.
struct SQelEventPrivateShopState {
    std::uint32_t uiEventType;
    std::uint32_t uiPrivateShopState;
    std::int32_t bIsAvatarShop;
    const sPRIVATESHOP_SHOP_DATA* pPrivateShopData;
};
