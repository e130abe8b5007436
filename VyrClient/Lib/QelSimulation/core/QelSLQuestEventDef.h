// The payloads of the quest messages: what the quest agency tells the quest
// dialogs, and the dialogs' answers. Every payload but the trigger-finished and
// skip notices begins with the quest's key.
#pragma once
#include "VyrShared/VyrTrigger/VyrTSDefine.h"
#include "VyrShared/VyrTrigger/VyrTSQuestDefine.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContReward.h"

#include <cstdint>

// Four rewards, every byte 0xFF when the quest has none of that side.
using SQelQuestRewards = sREWARD_INFO[CVyrTSContReward::REWARD_SLOTS];

// Quest state bits of the messages below.
constexpr std::uint32_t kQuestStateFailed = 0x1;
constexpr std::uint32_t kQuestStateErrorBlock = 0x2;

// A quest's state changed.
struct SQelEventUpdateQuestState_Nfy {
    sTS_KEY sTSKey;
    std::int32_t bOutStateMsg;        // 0: silent
    std::uint32_t uiUpdatedQuestFlag; // the state bits that changed
    std::uint32_t uiQuestState;       // the quest's complete state bits
    std::uint32_t uiQuestTitle;       // 0xFFFFFFFF: none
    std::int32_t eEvtInfoType;        // eSTOC_EVT_DATA_TYPE
    uSTOC_EVT_DATA uEvtInfoData;
    std::uint32_t auiEventValue[3]; // of the quest's starter or reward event
};

// The server accepted a quest's hand-in.
struct SQelEventQuestAcceptReward_Nfy {
    sTS_KEY sTSKey;
    std::uint32_t uiQuestTitle; // 0xFFFFFFFF: none
    std::int32_t bOutStateMsg;  // 0: silent
};

// A quest registered: at run time (new) or loaded from the progress records.
struct SQelEventRegQuest_Nfy {
    sTS_KEY sTSKey;
    bool bNewRegister;
    bool bQuestShare;
    std::uint32_t uiQuestAreaName;
    std::uint32_t uiQuestState;
    std::uint32_t uiQuestTitle;
    std::uint32_t uiQuestGoal;
    eQUEST_SORT_TYPE eQuestSortType;
};

// The quest's key alone: a window or indicator asked for, an indicator hidden,
// a dialog or talk answered, a share offered, a proposal accepted.
struct SQelEventQuestKey {
    sTS_KEY sTSKey;
};
using SQelEventShowQuestWindow = SQelEventQuestKey;
using SQelEventHideIndicator = SQelEventQuestKey;
using SQelEventQuestNPCDialog_Res = SQelEventQuestKey;
using SQelEventQuestObjDialog_Res = SQelEventQuestKey;
using SQelEventQuestShare_Nfy = SQelEventQuestKey;
using SQelEventQuestAcceptProposal_Nfy = SQelEventQuestKey;

struct SQelEventShowQuestWindow_Nfy {
    sTS_KEY sTSKey;
    std::uint32_t uiArea;
    std::uint32_t uiTitle;
    std::uint32_t uiSort;
    std::uint32_t uiGrade;
    eGRADE_TYPE eGradeType;
    std::uint32_t uiGoal;
    std::uint32_t uiContents;
    SQelQuestRewards sDefaultReward;
    SQelQuestRewards sPerformReward;
    std::uint32_t uiRewardExp;
    std::uint32_t uiRewardMoney;
    eSTOC_EVT_DATA_TYPE eEvtInfoType;
    uSTOC_EVT_DATA uEvtInfoData;
    std::uint32_t uiTimeLimit; // all bits set: none
    std::uint32_t uiEventType;
    std::uint32_t uiEventID;
    std::int32_t bIsEventStarter;
};

struct SQelEventUpdateQuestProgressInfo_Nfy {
    sTS_KEY sTSKey;
    eSTOC_EVT_DATA_TYPE eEvtInfoType;
    uSTOC_EVT_DATA uEvtInfoData;
    std::uint32_t uiTimeLimit; // milliseconds left; all bits set: none
};

// 0 when the player asks, 1 when the quest list registers it.
struct SQelEventShowIndicator {
    sTS_KEY sTSKey;
    std::int32_t bAuto;
};

struct SQelEventShowIndicator_Nfy {
    sTS_KEY sTSKey;
    std::uint32_t uiQState;
    std::uint32_t uiQuestTitle;
    std::uint32_t uiQuestGoal;
    eSTOC_EVT_DATA_TYPE eEvtInfoType;
    uSTOC_EVT_DATA uEvtInfoData;
    std::uint32_t uiTimeLimit;
    std::int32_t bShow;
};

// The quest agency takes it when the entry's kind is 0, the object-trigger agency when it is 1.
struct SQelEventDoQuest {
    sQUEST_INFO sQuestInfo;
    eEVENT_GEN_TYPE eEventGenType;
    std::uint32_t uiOwnerID;
    std::int32_t bTransCameraCtrlRight;
};

// Grade and grade type come before sort here, whatever order the sender takes them in.
struct SQelEventQuestProposalDialog_Req {
    sTS_KEY sTSKey;
    std::int32_t bDisplaySummary;
    std::uint32_t uiQuestTitle;
    std::uint32_t uiQuestGoal;
    std::uint32_t uiQuestGrade;
    eGRADE_TYPE eGradeType;
    std::uint32_t uiQuestSort;
    std::uint32_t uiQuestContents;
    SQelQuestRewards sDefaultReward;
    SQelQuestRewards sPerformReward;
    std::uint32_t uiRewardExp;
    std::uint32_t uiRewardMoney;
};

struct SQelEventQuestProposalDialog_Res {
    bool bResult;
    sTS_KEY sTSKey;
};

struct SQelEventQuestUserSelectDialog_Req {
    sTS_KEY sTSKey;
    std::uint32_t uiTargetType;
    std::uint32_t uiTargetTblIdx;
    std::uint32_t uiQuestTitle;
    std::uint32_t uiConv;
    std::int32_t nBranchCnt;
    sTS_BRANCH_INFO asBranchInfo;
};

struct SQelEventQuestNarrationUserSelectDialog_Req {
    sTS_KEY sTSKey;
    eUSER_SEL_PROGRESS_STATE eProgState;
    std::uint32_t uiConv;
    std::int32_t nBranchCnt;
    sTS_BRANCH_INFO asBranchInfo;
};

// The player's choice: the container chosen, or cancelled.
struct SQelEventQuestUserSelectDialog_Res {
    bool bResult;
    sTS_KEY sTSKey;
    std::uint8_t tcSelID;
};
using SQelEventQuestNarrationUserSelectDialog_Res = SQelEventQuestUserSelectDialog_Res;

struct SQelEventTSFinished {
    std::uint8_t byTSType;
    std::uint16_t tID;
};

struct SQelEventTSPCDialog_Nfy {
    std::uint32_t uiTextTblIdx;
};

using SQelEventTSTrevikTeleport_Req = SQelEventQuestKey;

// The destination chosen (255 when cancelled); cancelled 1 from the menu, 0 a choice from the server's list.
struct SQelEventTSTrevikTeleport_Res {
    sTS_KEY sTSKey;
    std::uint8_t byChoice;
    std::int32_t bCancel;
};

// A power-reading device used: its item and the measured target's kind and id.
struct SQelEventTSScoutUse {
    std::uint32_t uiItemTblidx;
    std::uint32_t uiTargetKind;
    std::uint32_t uiTargetId;
};

struct SQelEventTSRankBattle {
    std::uint32_t uiRoomTblidx;
    std::uint32_t uiCondFlags;
};

struct SQelEventTSSkipContainer {
    std::uint16_t tID;
    std::uint8_t tcID;
};

struct SQelEventQuestRewardDialog_Req {
    sTS_KEY sTSKey;
    eREWARD_CONTAINER_TYPE eRewardType;
    std::uint32_t uiLimitTime;
    std::uint32_t uiQuestTitle;
    std::uint32_t uiQuestGoal;
    std::uint32_t uiQuestGrade;
    eGRADE_TYPE eGradeType;
    std::uint32_t uiQuestSort;
    std::uint32_t uiQuestDesc;
    SQelQuestRewards sDefaultReward;
    SQelQuestRewards sPerformReward;
    std::uint32_t uiRewardExp;
    std::uint32_t uiRewardMoney;
};

struct SQelEventQuestRewardDialog_Res {
    bool bResult;
    sTS_KEY sTSKey;
    std::int32_t nSelRwdIdx;
};

struct SQelEventQuestNarrationDialog_Req {
    sTS_KEY sTSKey;
    eNARRATION_PROGRESS_STATE eProgState;
    eNARRATION_OWNER_TYPE eOwnerType;
    std::uint32_t uiOwnerIdx;
    eNARRATION_OWNER_STATE eOwnerState;
    eNARRATION_DIALOG_DIR_TYPE eDialogDirType;
    std::uint32_t uiDialog;
    eNARRATION_GUI_TYPE eGUIType;
    std::uint32_t uiMaxLifeTime; // milliseconds
};

struct SQelEventQuestNarrationDialog_Res {
    bool bResult;
    sTS_KEY sTSKey;
};

struct SQelEventQuestNPCDialog_Req {
    sTS_KEY sTSKey;
    eNPCCONV_TYPE eNPCConvType;
    std::uint32_t uiNPCIdx;
    std::uint32_t uiDesc;
};

struct SQelEventQuestObjDialog_Req {
    sTS_KEY sTSKey;
    eOBJCONV_TYPE eObjConvType;
    std::uint32_t uiWorldIdx;
    std::uint32_t uiObjIdx;
    std::uint32_t uiDesc;
};

struct SQelEventQuestAcceptGiveUp_Nfy {
    sTS_KEY sTSKey;
    std::uint32_t uiQuestTitle; // 0xFFFFFFFF: none
};

// An open-window action: window type 0 to 4, shown or not, and type 0's table index.
struct SQelEventTutorialNfy {
    std::uint32_t uiWindowType;
    std::int32_t bShow;
    std::uint32_t uiTableIdx;
};

// What a quest position mark points at.
enum eQMI_TARGET_TYPE : std::uint32_t {
    eQMI_TARGET_TYPE_NPC = 0,
    eQMI_TARGET_TYPE_OBJECT = 1,
    eQMI_TARGET_TYPE_POSITION = 2,
};

// A quest mark to show; the target is all bits set for a plain position.
struct SQelEventRegisterQuestPosMark {
    sQuestMark_Key QMKey;
    eQMI_TARGET_TYPE eTargetType;
    std::uint32_t uiWorldTblIdx;
    std::uint32_t uiTargetTblIdx;
    float fTargetPosX;
    float fTargetPosY;
    float fTargetPosZ;
    std::uint32_t uiTooltipTblIdx;
};

struct SQelEventUnregisterQuestPosMark {
    sQuestMark_Key QMKey;
};

// Shows (1) or hides (0) the marks of a trigger's quest.
struct SQelEventShowQuestPosMark {
    sTS_KEY sTSKey;
    std::int32_t bShow;
};

// A quest the avatar no longer runs: given up, unregistered by its agency, or
// a time-machine quest the server removed (by its trigger id alone).
struct SQelEventGiveUpQuest {
    sTS_KEY sTSKey;
};
using SQelEventUnregQuest_Nfy = SQelEventGiveUpQuest;
struct SQelEventTSRemovingVURQuest_Nfy {
    std::uint16_t tId;
};

class CQelTCUnit;

// The kinds of the trigger system's dialog requests.
enum eTRIGGER_DIRECT_TYPE : std::int32_t {
    eTRIGGER_DIRECT_TYPE_PROPOSAL = 1,
    eTRIGGER_DIRECT_TYPE_USER_SELECT = 2,
    eTRIGGER_DIRECT_TYPE_REWARD = 3,
    eTRIGGER_DIRECT_TYPE_NARRATION = 4,
    eTRIGGER_DIRECT_TYPE_NARRATION_USER_SELECT = 5,
};

// A dialog request as the dialogs see it: the unit their answer carries back,
// the kind, then the request as the trigger system raised it.
struct SQelEventQuestDirect_Forward {
    CQelTCUnit* pTCUnit = nullptr;
    std::int32_t eTDType = 0;
    union UEvtInfoData {
        UEvtInfoData() : sProposal() {}
        SQelEventQuestProposalDialog_Req sProposal;
        SQelEventQuestUserSelectDialog_Req sUserSelect;
        SQelEventQuestRewardDialog_Req sReward;
        SQelEventQuestNarrationDialog_Req sNarration;
        SQelEventQuestNarrationUserSelectDialog_Req sNarrationUserSelect;
    } uEvtInfoData;
};

// A dialog's answer: accepted or confirmed, the branch chosen (kinds 2 and 5)
// and the reward chosen (kind 3, -1 none).
struct SQelEventQuestDirect_Echo {
    CQelTCUnit* pTCUnit = nullptr;
    std::int32_t eTDType = 0;
    bool bResult = false;
    sTS_KEY sTSKey;
    std::uint8_t tcSelID = 255;
    std::int32_t nSelRwdIdx = -1;
};
