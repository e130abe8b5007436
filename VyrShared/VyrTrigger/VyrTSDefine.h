// The game side's shared trigger values: the kinds of game event under test,
// their details, an action's key and the controller's state bits.
#pragma once

#include <cfloat>
#include <cstdint>
#include <vector>

class CQelTSCont;
class CQelTSGroup;
class CVyrTSActETimerS;

enum eEVENT_GEN_TYPE : std::uint32_t {
    eEVENT_GEN_TYPE_CLICK_NPC = 0,
    eEVENT_GEN_TYPE_CLICK_OBJECT = 1,
    eEVENT_GEN_TYPE_COL_OBJECT = 2,
    eEVENT_GEN_TYPE_ITEM_USE = 3,
    eEVENT_GEN_TYPE_ITEM_GET = 4,
    eEVENT_GEN_TYPE_ITEM_EQUIP = 5,
    eEVENT_GEN_TYPE_SCOUT_USE = 6,
    eEVENT_GEN_TYPE_RCV_SVR_EVT = 7,
    eEVENT_GEN_TYPE_SKILL_USE = 8,
    eEVENT_GEN_TYPE_COL_RGN = 9,
    eEVENT_GEN_TYPE_RB = 10,
    eEVENT_GEN_TYPE_CLICK_MOB = 11,
    eEVENT_GEN_TYPE_BIND_STONE = 13,
    eEVENT_GEN_TYPE_SEARCH_QUEST = 14,
    eEVENT_GEN_TYPE_ITEM_UPGRADE = 15,
    eEVENT_GEN_TYPE_TELEPORT = 16,
    eEVENT_GEN_TYPE_TOLVAR = 17,
    eEVENT_GEN_TYPE_SLOT_MACHINE = 18,
    eEVENT_GEN_TYPE_QUIBO_MIX = 19,
    eEVENT_GEN_TYPE_PRIVATE_SHOP = 20,
    eEVENT_GEN_TYPE_FREE_BATTLE = 21,
    eEVENT_GEN_TYPE_ITEM_IDENTITY = 22,
    eEVENT_GEN_TYPE_USE_MAIL = 23,
    eEVENT_GEN_TYPE_PARTY = 24,
    eEVENT_GEN_TYPE_FLINK = 25,
    eEVENT_GEN_TYPE_CLICK_SIDE_ICON = 26,
    eEVENT_GEN_TYPE_LEVEL_CHECK = 27,
    eEVENT_GEN_TYPE_QUEST = 28,
    eEVENT_GEN_TYPE_DIALOG_OPEN = 29,
    eEVENT_GEN_TYPE_INVALID = 0xFFFFFFFF,
};

// The script state slots of a running trigger.
enum eQJV_ID : std::uint32_t { eQJV_ID_0 = 0, eQJV_ID_MAX = 8 };

// The controller's state bits.
constexpr std::uint32_t eTS_PROG_STATE_FAILED = 0x1;
constexpr std::uint32_t eTS_PROG_STATE_ERROR = 0x2;
constexpr std::uint32_t eTS_PROG_STATE_FINISHED = 0x20000;
constexpr std::uint32_t eTS_PROG_STATE_WAIT_SERVER = 0x40000;
constexpr std::uint32_t eTS_PROG_STATE_WAIT_DIALOG = 0x80000;
constexpr std::uint32_t eTS_PROG_STATE_WAIT_CLIENT = 0x400000;
// Any of these refuses a progress check.
constexpr std::uint32_t eTS_PROG_STATE_BLOCK_CHECK = 0x1E0003;

// Container types of the catalogue that the controllers dispatch on.
constexpr std::uint32_t VYRTS_CONT_TYPE_GCOND = 0x30000001;
constexpr std::uint32_t VYRTS_CONT_TYPE_START = 0x30000002;
constexpr std::uint32_t VYRTS_CONT_TYPE_GACT = 0x30000003;
constexpr std::uint32_t VYRTS_CONT_TYPE_REWARD = 0x30000004;
constexpr std::uint32_t VYRTS_CONT_TYPE_END = 0x30000005;

// One action of a running trigger; 255 in the kind or the action id is none.
struct sTS_KEY {
    std::uint8_t byKind = 255;
    std::uint16_t tID = 0xFFFF;
    std::uint8_t tgID = 255;
    std::uint8_t tcID = 255;
    std::uint8_t taID = 255;
};

struct SItemUseTargetInfo {
    std::uint32_t uiClassID = 0xFFFFFFFF;
    std::uint32_t tblIdx = 0xFFFFFFFF;
};

// The power-reading device's target.
struct SGaugelUseTargetInfo {
    std::uint32_t uiClassID = 0xFFFFFFFF;
    std::uint32_t tblIdx = 0xFFFFFFFF;
};

struct SSkillUseTargetInfo {
    std::uint32_t uiClassID = 0xFFFFFFFF;
    std::uint32_t tblIdx = 0xFFFFFFFF;
};

struct SSkillUseInfo {
    std::uint32_t eSkillType = 0xFFFFFFFF;
    std::uint8_t byRpBonusType = 255;
    std::vector<SSkillUseTargetInfo> defSkillTargetList;
};

// A region crossing: kind, world and two ground-plane points.
struct sCOL_RGN_DATA {
    std::uint32_t eColCheckType = 2;
    std::uint32_t worldIdx = 0xFFFFFFFF;
    float fBeginX = FLT_MAX;
    float fBeginZ = FLT_MAX;
    float fEndX = FLT_MAX;
    float fEndZ = FLT_MAX;
};

struct SRB_DATA {
    std::uint32_t uiRBData = 0;
};

struct SMobTargetInfo {
    std::uint32_t hTarget = 0xFFFFFFFF;
};

// A running exception timer, keyed by its start action's container and action ids.
struct sEXCEPTION_TIMER {
    std::uint8_t tcId = 255;
    std::uint8_t taId = 255;
    std::uint32_t uiLastUpdateTime = 0;
    // 0xFFFFFFFF: a one-shot timer that has fired.
    std::uint32_t uiRemainTime = 0;
    CVyrTSActETimerS* pAct = nullptr;
};

// A running exception group: where it stands and how many client-side
// actions it still waits for.
struct sEXCEPTION_GROUP {
    CQelTSGroup* pGroup = nullptr;
    CQelTSCont* pCurCont = nullptr;
    std::int32_t nActRef = 0;
};
