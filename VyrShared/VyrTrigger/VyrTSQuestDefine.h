// The quest records the game server keeps and the server-to-client event
// data a quest copies from its action. Server records are packed.
#pragma once

#include "VyrShared/VyrTrigger/VyrTSDefine.h"

#include <cstdint>
#include <cstring>

// The objective kinds of a server-to-client event.
enum eSTOC_EVT_DATA_TYPE : std::uint32_t {
    eSTOC_EVT_DATA_TYPE_MOB_KILL_CNT = 0,
    eSTOC_EVT_DATA_TYPE_MOB_KILL_ITEM_CNT = 1,
    eSTOC_EVT_DATA_TYPE_DELIVERY_ITEM = 2,
    eSTOC_EVT_DATA_TYPE_OBJECT_ITEM = 3,
    eSTOC_EVT_DATA_TYPE_PUBLIC_MOB_ITEM_CNT = 4,
    eSTOC_EVT_DATA_TYPE_CUSTOM_EVT_CNT = 5,
    eSTOC_EVT_DATA_TYPE_VISIT = 6,
    eSTOC_EVT_DATA_TYPE_INVALID = 0xFFFFFFFF,
};

constexpr int STOC_EVT_DATA_SLOTS = 3;

union uSTOC_EVT_DATA {
    // Kinds 0 to 3.
    struct sCOUNT_SLOT {
        std::uint32_t uiIndex;
        std::uint32_t nCount;
        std::uint32_t nCurCount;
    } sCountSlot[STOC_EVT_DATA_SLOTS];
    // Kind 4.
    struct sPUBLIC_ITEM {
        std::uint32_t uiItemIdx;
        std::uint32_t uiSourceIdx;
        float fRate;
        std::uint32_t nCount;
        std::uint32_t nCurCount;
    } sPublicItem;
    // Kind 5.
    struct sCUSTOM_EVT {
        std::uint32_t uiQTextIdx;
        std::uint32_t uiIndex;
        std::uint32_t nCount;
        std::uint32_t nCurCount;
    } sCustomEvt;
    // Kind 6.
    struct sVISIT_SLOT {
        std::uint8_t bCompleted;
        std::uint8_t byObjType;
        std::uint32_t uiWorldIdx;
        std::uint32_t uiTargetIdx;
        std::uint32_t uiQTextIdx;
        std::uint32_t uiData;
        std::uint32_t uiItemIdx;
    } sVisitSlot[STOC_EVT_DATA_SLOTS];
};

// One slot's new value in the server's update of a server-to-client event:
// a count for the counting kinds, the visited flag for a visit.
union uSTOC_EVT_UPDATE_DATA {
    std::uint32_t nCurCount;
    std::uint8_t bCompleted;
};

// The action's event data block: copied as one.
struct sSTOC_EVT_BLOCK {
    uSTOC_EVT_DATA uData;
    std::uint32_t ectype;
    std::uint32_t cd0;
    std::uint32_t cd1;
    std::uint32_t esctype;
    std::uint32_t scd0;
};

// Every byte of the union and of the condition fields 0xFF, the sub-condition 0.
sSTOC_EVT_BLOCK MakeEmptySToCEvtBlock();

// The avatar's quest information carries the completed quests' bits and the
// progress records; the simulation fills these field by field from their
// records in the wire library.
struct sCOMPLETE_QUEST_INFO {
    std::uint8_t abyQCInfo[1750];
};

struct sSTOC_EVT_DB_DATA {
    std::uint8_t tcId;
    std::uint8_t taId;
    std::uint32_t m_aUserData[4];
};

struct sEXCEPTION_TIMER_DB_DATA {
    std::uint8_t tcId;
    std::uint8_t taId;
    std::uint32_t uiRemainTime;
};

struct sPROGRESS_QUEST_INFO {
    struct sPROGRESS_QUEST_INFO_V0 {
        std::uint16_t wQState;
        std::uint8_t tcQuestInfo;
        std::uint8_t tcPreQuestInfo;
        sEXCEPTION_TIMER_DB_DATA sETSlot[4];
        std::uint32_t sQJV[8];
        sSTOC_EVT_DB_DATA sSToCEvtData;
        std::uint8_t tgExcCGroup;
        std::uint8_t tcRegQInfo;
        std::uint8_t taRegQInfo;
    };
    union uDATA {
        sPROGRESS_QUEST_INFO_V0 sQInfoV0;
        std::uint8_t abyRaw[81];
    };

    std::uint8_t byVer;
    std::uint16_t tId;
    std::uint8_t byReserved;
    uDATA uData;
};

static_assert(sizeof(sCOMPLETE_QUEST_INFO) == 1750);

// The key of a quest position mark: kind, quest, container and action, then
// two values of the kind. Keys order by their bytes, first byte first.
struct sQuestMark_Key {
    std::uint8_t byMarkType = 0;
    std::uint8_t byPad0 = 0;
    std::uint16_t tID = 0;
    std::uint8_t tcID = 0;
    std::uint8_t taID = 0;
    std::uint8_t abyPad1[2] = {0, 0};
    std::uint32_t uiValue1 = 0;
    std::uint32_t uiValue2 = 0;

    bool operator<(const sQuestMark_Key& other) const { return std::memcmp(this, &other, sizeof *this) < 0; }
    bool operator==(const sQuestMark_Key& other) const { return std::memcmp(this, &other, sizeof *this) == 0; }
};
static_assert(sizeof(sQuestMark_Key) == 16);

// One quest that can start or advance at an NPC or object, as the quest
// agency lists it: a new quest (kind 0), a running one (1) or one whose goal
// is reached (2); a pending visit carries its two values, else -1.
struct sQUEST_INFO {
    sTS_KEY sKey;
    std::uint8_t bVisitOP = 0;
    std::int32_t aiVisitValue[2] = {-1, -1};
    std::int32_t eProgType = 0;
    std::uint32_t uiTitle = 0xFFFFFFFF;
    std::int32_t iStartDialog = -1;
};

// The kinds the quest containers and messages carry as plain 32-bit values.
enum eQUEST_SORT_TYPE : std::uint32_t {
    eQUEST_SORT_TYPE_AREA = 0,
    eQUEST_SORT_TYPE_SCENARIO = 1,
    eQUEST_SORT_TYPE_TIMEMACHINE = 2,
    eQUEST_SORT_TYPE_INVALID = 0xFFFFFFFF,
};
enum eGRADE_TYPE : std::int32_t { eGRADE_TYPE_INVALID = -1 };
enum eREWARD_CONTAINER_TYPE : std::int32_t {
    eREWARD_CONTAINER_TYPE_QUEST = 0,
    eREWARD_CONTAINER_TYPE_TIMEMACHINE = 1,
};
enum eUSER_SEL_PROGRESS_STATE : std::int32_t {
    eUSER_SEL_PROGRESS_STATE_BEGIN = 0,
    eUSER_SEL_PROGRESS_STATE_PROGRESS = 1,
    eUSER_SEL_PROGRESS_STATE_END = 2,
    eUSER_SEL_PROGRESS_STATE_SINGLE = 3,
};
enum eNARRATION_PROGRESS_STATE : std::int32_t {
    eNARRATION_PROGRESS_STATE_BEGIN = 0,
    eNARRATION_PROGRESS_STATE_PROGRESS = 1,
    eNARRATION_PROGRESS_STATE_END = 2,
    eNARRATION_PROGRESS_STATE_SINGLE = 3,
};
enum eNARRATION_OWNER_TYPE : std::int32_t {
    eNARRATION_OWNER_NPC = 0,
    eNARRATION_OWNER_MOB = 1,
    eNARRATION_OWNER_PLAYER = 2,
};
enum eNARRATION_OWNER_STATE : std::int32_t { eNARRATION_OWNER_STATE_INVALID = -1 };
enum eNARRATION_DIALOG_DIR_TYPE : std::int32_t {
    eNARRATION_DIALOG_DIR_TYPE_NORMAL = 0,
    eNARRATION_DIALOG_DIR_TYPE_BLENDING = 1,
    eNARRATION_DIALOG_DIR_TYPE_LINE = 2,
};
enum eNARRATION_GUI_TYPE : std::int32_t { eNARRATION_GUI_TYPE_INVALID = -1 };
enum eNPCCONV_TYPE : std::int32_t {
    eNPCCONV_TYPE_DIALOGBOX = 0,
    eNPCCONV_TYPE_TOOLTIP = 1,
};
enum eOBJCONV_TYPE : std::int32_t {
    eOBJCONV_TYPE_DIALOGBOX = 0,
    eOBJCONV_TYPE_TOOLTIP = 1,
};

// The choices of a user-selection container: a text and the container it leads to.
struct sTS_BRANCH_INFO {
    static constexpr int MAX_BRANCH = 10;
    struct sBRANCH {
        std::uint32_t uiBranchText;
        std::uint8_t tcID;
    } asBranch[MAX_BRANCH];
};
