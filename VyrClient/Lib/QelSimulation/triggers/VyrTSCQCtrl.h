// The client's controller of one running quest: the quest information its
// register action gave, the state word the quest window and indicator show,
// the time-limit notices, the restore from the server's progress record,
// its map marks and client timings. It walks the quest container by
// container, but the server decides every move: a step only asks (a
// confirm-step request or a dialog), and the server's reply moves it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "VyrShared/VyrTrigger/VyrTSQCtrl.h"
#include "VyrShared/VyrTrigger/VyrTSQuestDefine.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActRegCTiming.h"

class CVyrTSActETimerE;
class CVyrTSActETimerS;
class CVyrTSActExcCGroup;
class CVyrTSActHint;
class CVyrTSActInQJV;
class CVyrTSActNPCConv;
class CVyrTSActObjConv;
class CVyrTSActOPCam;
class CVyrTSActOpenWindow;
class CVyrTSActPCConv;
class CVyrTSActRegCTiming;
class CVyrTSActRegQInfo;
class CVyrTSActSToCEvt;
class CVyrTSActTSState;
class CVyrTSActTWaitTS;
class CVyrTSActTelTrevik;
class CVyrTSCQAgency;
class CVyrTSContEnd;
class CVyrTSContNarration;
class CVyrTSContProposal;
class CVyrTSContReward;
class CVyrTSContUnifiedNarration;
class CVyrTSContUsrSel;
struct sCQRUN_PARAM;
struct sQUEST_INFO;
struct sREWARD_INFO;

class CVyrTSCQCtrl : public CVyrTSQCtrl
{
public:
    static const CQelTSRTTI s_RTTI;
    // Game events are refused while any of these is set.
    static constexpr std::uint32_t kBlockEvents = 0x004C0003;
    static constexpr std::uint32_t kGoalReached = 0x00010000;
    static constexpr std::uint32_t kGoalNotMet = 0x00200000;
    static constexpr std::uint32_t kSvrEvtComplete = 0x00800000;
    static constexpr std::uint32_t kRewardAccepted = 0x01000000;

    ~CVyrTSCQCtrl() override;
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }

    // Called by the agency right after it made the controller: indexes the
    // quest's receive-server-event containers.
    void Build();
    void Update() override;
    void UpdateTSStep() override;
    // The game clock's avatar time; 0 without a game clock.
    std::uint32_t GetCurTime() override;
    // Only groups 21 to 30 are a quest's client exception groups.
    bool IfInterestingDoExceptionGroup(std::uint8_t groupId) const override { return groupId >= 21 && groupId <= 30; }
    void ChangeTSState(std::uint32_t changed) override;
    std::uint8_t GetTSKind() const override { return 0; }
    void LoadQuestProgressInfo_V0(const sPROGRESS_QUEST_INFO::uDATA& data) override;

    // The title is the trigger's until the quest information is registered.
    std::uint32_t GetTitle() const;
    std::uint32_t GetArea() const { return m_uiArea; }
    std::uint32_t GetGoal() const { return m_uiGoal; }
    std::uint32_t GetGrade() const { return m_uiGrade; }
    std::uint32_t GetGradeType() const { return m_uiGradeType; }
    eQUEST_SORT_TYPE GetSortType() const { return static_cast<eQUEST_SORT_TYPE>(m_uiSortType); }
    std::uint32_t GetSort() const { return m_uiSort; }
    std::uint32_t GetContents() const { return m_uiContents; }
    const sREWARD_INFO* GetDefRwd() const { return m_pDefRwd; }
    const sREWARD_INFO* GetSelRwd() const { return m_pSelRwd; }
    std::uint32_t GetRewardExp() const { return m_uiRewardExp; }
    std::uint32_t GetRewardKelto() const { return m_uiRewardKelto; }
    bool IsQuestInfoRegistered() const { return GetRegQInfoContId() != 255 && GetRegQInfoActId() != 255; }

    // The time limit as the quest UI reads it: all bits set without one, an expired one 0.
    std::uint32_t GetTimeLimitForUI() const;
    // The server event's data type, or all bits set without a server event.
    eSTOC_EVT_DATA_TYPE GetSvrEvtTypeForUI() const;

    void SetQuestShare(bool shared) { m_bQuestShare = shared; }
    bool IsQuestShare() const { return m_bQuestShare; }

    // Give-up request and reply; the reply finishes the quest whatever its result.
    void UT_GiveUpQuest();
    void GU_Avatar_TS_GiveUp_Quest(std::uint16_t resultCode);
    // Type 0 sets and 1 clears the server's state bits; nothing goes back to the server.
    void GU_TS_Update_State(std::uint8_t updateType, std::uint16_t stateBits, std::uint32_t param);

    void RegNPCCameraStopEvt() { m_bCameraHold = true; }
    void UnregNPCCameraStopEvt();
    void SetTransCameraCtrlRight(std::uint32_t right) { m_uiCameraRight = right; }
    bool IsCameraHold() const { return m_bCameraHold; }
    // 1 when the NPC facing should stay from this container on, 2 when it may end.
    int CheckUnregNPCCameraStop(CQelTSCont* from, bool evaluate);

    // One handler per container type: the run result (0x10000000 for a
    // missing link) and the container it would go to. Without `act` they
    // only evaluate and send or show nothing.
    unsigned int Cont_GCond(CQelTSCont* cont, bool act, std::uint8_t& next);
    unsigned int Cont_Start(CQelTSCont* cont, bool act, std::uint8_t& next);
    unsigned int Cont_GAct(CQelTSCont* cont, bool act, std::uint8_t& next);
    unsigned int Cont_Reward(CQelTSCont* cont, bool act, std::uint8_t& next);
    unsigned int Cont_End(CQelTSCont* cont, bool act, std::uint8_t& next);
    unsigned int Cont_UserSel(CQelTSCont* cont, bool act, std::uint8_t& next);
    unsigned int Cont_Narration(CQelTSCont* cont, bool act, std::uint8_t& next);
    unsigned int Cont_Proposal(CQelTSCont* cont, bool act, std::uint8_t& next);
    unsigned int Cont_Switch(CQelTSCont* cont, bool act, std::uint8_t& next);
    unsigned int Cont_UnifiedNarration(CQelTSCont* cont, bool act, std::uint8_t& next);
    void UpdateClearState();
    // Never while the quest has no server event; other data types never complete.
    bool IsCompletedServerEvt() const;
    // Whether a server event's data is complete; none for a data type without a rule.
    static std::optional<bool> CompletionOf(eSTOC_EVT_DATA_TYPE type, const uSTOC_EVT_DATA& data);
    void UG_Avatar_TS_Confirm_Step(std::uint8_t current, std::uint8_t next, const std::uint32_t* params,
                                   std::uint8_t eventType, std::uint32_t eventData);
    void SkipContainer(std::uint8_t containerId);
    void GU_Avatar_TS_Confirm_Step(std::uint16_t resultCode, std::uint8_t current, std::uint8_t next);

    // The player's answers, logged under this controller's source; an answer
    // for another container than the current one came late.
    void UT_ShowProposalDialog(const sTS_KEY& key, bool accepted);
    void UT_ShowRewardDialog(const sTS_KEY& key, int selectedReward, bool cancelled);
    void UT_ShowUserSelectionDialog(const sTS_KEY& key, std::uint8_t chosenContainer, bool cancelled);
    void UT_ShowNarrationDialog(const sTS_KEY& key, bool cancelled);
    void UT_ShowUnifiedNarrationDialog(const sTS_KEY& key, bool cancelled);

    bool HasEventNPCInProgressQuest(std::uint32_t npcIndex) const { return m_mapEventNPC.count(npcIndex) != 0; }
    // The NPCs of the click-NPC events in group 0's start and general-condition containers.
    void BuildEventNPCInProgressQuest(std::map<std::uint32_t, std::uint32_t>& npcs) const;

    // Game events that may advance the current container; refused while
    // the quest waits or has failed.
    void UT_ClickNPC(std::uint32_t npcIndex);
    void UT_ClickObject(std::uint32_t objectIndex);
    void UT_CollisionObject(std::uint32_t objectIndex);
    void UT_ItemUse(std::uint32_t itemIndex, const std::vector<SItemUseTargetInfo>* targets);
    void UT_ItemGet(std::uint32_t itemIndex);
    void UT_ItemEquip(std::uint32_t itemIndex);
    void UT_ScoutUse(std::uint32_t itemIndex, const SGaugelUseTargetInfo* target);
    void UT_RcvSvrEvt(std::uint32_t serverEventId);
    void UT_SkillUse(std::uint32_t skillIndex, const SSkillUseInfo* use);
    void UT_ColRgn(const sCOL_RGN_DATA* region);
    void UT_RB(std::uint32_t id, const SRB_DATA* data);
    void UT_ClickMob(std::uint32_t monsterGroupIndex, const SMobTargetInfo* target);
    void UT_BindStone() { RunGameEvent(eEVENT_GEN_TYPE_BIND_STONE); }
    void UT_SearchQuest() { RunGameEvent(eEVENT_GEN_TYPE_SEARCH_QUEST); }
    void UT_ItemUpgrade() { RunGameEvent(eEVENT_GEN_TYPE_ITEM_UPGRADE); }
    void UT_Teleport() { RunGameEvent(eEVENT_GEN_TYPE_TELEPORT); }
    void UT_Tolvar() { RunGameEvent(eEVENT_GEN_TYPE_TOLVAR); }
    void UT_SlotMachine() { RunGameEvent(eEVENT_GEN_TYPE_SLOT_MACHINE); }
    void UT_QuiboMix() { RunGameEvent(eEVENT_GEN_TYPE_QUIBO_MIX); }
    void UT_PrivateShop() { RunGameEvent(eEVENT_GEN_TYPE_PRIVATE_SHOP); }
    void UT_FreeBattle() { RunGameEvent(eEVENT_GEN_TYPE_FREE_BATTLE); }
    void UT_ItemIdentity() { RunGameEvent(eEVENT_GEN_TYPE_ITEM_IDENTITY); }
    void UT_UseMail() { RunGameEvent(eEVENT_GEN_TYPE_USE_MAIL); }
    void UT_Party() { RunGameEvent(eEVENT_GEN_TYPE_PARTY); }
    void UT_ClickSideIcon() { RunGameEvent(eEVENT_GEN_TYPE_CLICK_SIDE_ICON); }
    void UT_LevelCheck() { RunGameEvent(eEVENT_GEN_TYPE_LEVEL_CHECK); }
    void UT_Quest() { RunGameEvent(eEVENT_GEN_TYPE_QUEST); }
    void UT_DialogOpen() { RunGameEvent(eEVENT_GEN_TYPE_DIALOG_OPEN); }
    // The entry point of the kind, for the agency's event table.
    void UT_GameEvent(eEVENT_GEN_TYPE kind, std::uint32_t target, const void* data);

    // Server events unlock the receive-server-event containers that wait for them.
    void AttachSvrEventID(std::uint32_t serverEventId);

    // The receiver's hooks while it performs a confirmed container's actions,
    // and their completions.
    void TU_ServerEvent(sTS_KEY& key, CVyrTSActSToCEvt* action);
    void UT_ServerEvent(const sTS_KEY& key) { ReleaseSync(key); }
    void TU_ShowNPCConv(sTS_KEY& key, CVyrTSActNPCConv* action);
    void UT_ShowNPCConv(const sTS_KEY& key);
    void TU_RegisterQuestInfo(sTS_KEY& key, CVyrTSActRegQInfo* action);
    void UT_RegisterQuestInfo(const sTS_KEY& key) { ReleaseSync(key); }
    void TU_CameraDirection(sTS_KEY& key, CVyrTSActOPCam* action);
    void UT_CameraDirection(const sTS_KEY& key) { ReleaseSync(key); }
    void TU_ShowObjConv(sTS_KEY& key, CVyrTSActObjConv* action);
    void UT_ShowObjConv(const sTS_KEY& key);
    void TU_Hint(sTS_KEY& key, CVyrTSActHint* action);
    void UT_Hint(const sTS_KEY& key) { ReleaseSync(key); }
    void TU_Open_Window(sTS_KEY& key, CVyrTSActOpenWindow* action);
    void UT_Open_Window(const sTS_KEY& key) { ReleaseSync(key); }
    void TU_TelTrevik(sTS_KEY& key, CVyrTSActTelTrevik* action);
    void UT_TelTrevik(const sTS_KEY& key, std::uint8_t choice, int cancelled);
    void TU_RegCTiming(sTS_KEY& key, CVyrTSActRegCTiming* action);
    void UT_RegCTiming(const sTS_KEY& key) { ReleaseSync(key); }
    void TU_ExcCGroup(sTS_KEY& key, CVyrTSActExcCGroup* action);
    void TU_PC_ConvNfy(sTS_KEY& key, CVyrTSActPCConv* action);

    // The map marks of the quest, refreshed after every step.
    struct sQUEST_MARK_INFO {
        std::uint32_t uiTargetType;
        std::uint32_t uiWorld;
        std::uint32_t uiTarget;
        float x, y, z;
        std::uint32_t uiTitle;
    };
    using QUEST_MARK_MAP = std::multimap<sQuestMark_Key, sQUEST_MARK_INFO>;
    void UpdateQuestMark();
    void RegisterQuestMark_Eventer(const sQuestMark_Key& key, std::uint32_t targetType, std::uint32_t world,
                                   std::uint32_t target, std::uint32_t title, float x, float y, float z);
    void RegisterQuestMark_Position(const sQuestMark_Key& key, std::uint32_t targetType, std::uint32_t world,
                                    std::uint32_t tooltip, float x, float y, float z);
    void UnregisterQuestMark(const sQuestMark_Key& key);
    const QUEST_MARK_MAP& GetQuestMarks() const { return m_mapQuestMark; }

    // Client timings: moments the server never sees; each registered one that
    // comes plays the quest's mini narration once.
    struct sC_TIMING_DATA {
        std::uint32_t uiFirst = 0xFFFFFFFF;
        std::uint32_t uiSecond = 0xFFFFFFFF;
        float fMinX = 0, fMinZ = 0, fMaxX = 0, fMaxZ = 0;
    };
    void AddClientTimingData(eREG_C_TIMING type, const sC_TIMING_DATA* data);
    void SetTimingExecutionData(eREG_C_TIMING_EXCUTE_TYPE type, std::uint32_t data);
    void ClearAllClientTimingData();
    bool HasClientTiming(eREG_C_TIMING type) const { return m_mapClientTiming.count(type) != 0; }
    void MatchTimingData_MobClick(std::uint32_t index);
    void MatchTimingData_NpcClick(std::uint32_t index);
    void MatchTimingData_ObjClick(std::uint32_t world, std::uint32_t object);
    void MatchTimingData_EnterRgn(std::uint32_t world, float x, float z);
    void MatchTimingData_GetQItem(std::uint32_t index);
    void MatchTimingData_QTitleClick() { MatchTiming(eREG_C_TIMING_QUEST_TITLE_CLICK, nullptr); }
    void MatchTimingData_AcceptClick() { MatchTiming(eREG_C_TIMING_ACCEPT_CLICK, nullptr); }
    void MatchTimingData_SuccessQuest() { MatchTiming(eREG_C_TIMING_SUCCESS_QUEST, nullptr); }
    void MatchTimingData_PreReward() { MatchTiming(eREG_C_TIMING_PRE_REWARD, nullptr); }
    void MatchTimingData_PostReward() { MatchTiming(eREG_C_TIMING_POST_REWARD, nullptr); }

    // The server's notices about the quest's server-to-client event.
    void GU_Avatar_TS_SToC_Event_Start_NFY(std::uint8_t containerId, std::uint8_t actionId);
    void GU_Avatar_TS_SToC_Event_End_NFY(std::uint8_t containerId, std::uint8_t actionId);
    void GU_Avatar_TS_SToC_Event_Update_NFY(std::uint8_t containerId, std::uint8_t actionId, std::uint8_t slot,
                                            std::uint8_t type, const uSTOC_EVT_UPDATE_DATA& data);

protected:
    CVyrTSCQAgency* Agency() const;
    // Takes the register action's eight words and its rewards.
    void TakeQuestInfo(const CVyrTSActRegQInfo& action);
    // Sets or clears bits and tells the state change.
    void SetBits(std::uint32_t set, std::uint32_t clear, std::uint32_t changed);
    bool HasFollowUpQuest() const;
    // The follow-up quest's id, or 0xFFFF.
    std::uint16_t FollowUpQuestId() const;
    // Runs a container of group 0 with this controller's run parameter.
    unsigned int RunCont(CQelTSCont* cont, sCQRUN_PARAM& param);
    unsigned int RunCont(CQelTSCont* cont);
    // Sets the waiting bit and asks the server to move from the current container.
    void ConfirmStep(std::uint8_t next, const std::uint32_t* params = nullptr) override;
    void SetError();
    void RegisterQuestInfo(const CVyrTSActRegQInfo& action, const sTS_KEY& key);
    // The key of a dialog of this container.
    sTS_KEY DialogKey(const CQelTSCont& cont) const;
    void RunGameEvent(eEVENT_GEN_TYPE kind, std::uint32_t eventData = 0xFFFFFFFF);
    template <class FILL>
    void RunGameEvent(eEVENT_GEN_TYPE kind, std::uint32_t eventData, bool holdsCamera, FILL fill);
    void TellProgress();
    unsigned int StepLinkOrFail(CQelTSCont* cont, std::uint8_t link, bool act, const std::uint32_t* params = nullptr);
    unsigned int RunHandler(CQelTSCont* cont, bool act, std::uint8_t& next);
    template <class SHOW>
    unsigned int AskPlayer(CQelTSCont* cont, bool act, std::uint8_t& next, SHOW show);
    bool ConfirmedFrom(CQelTSCont* from, std::uint8_t next);
    static std::uint32_t TargetNpcTriggerId();
    const sQUEST_INFO* FollowUpAtTarget(std::uint32_t npcTrigger) const;
    void OfferFollowUpQuest();
    bool FollowUpKeepsFacing(const CVyrTSContEnd& end);
    // The server event attached to the current container, or all bits set.
    std::uint32_t AttachedSvrEvent() const;
    // Restore step 7: a quest restored inside a dialog container leaves it.
    void LeaveRestoredDialog();
    void UpdateRegionTiming();
    void AddEventMarks(CQelTSCont& cont);
    void AddPositionMarks();
    void AddVisitMarks();
    void RemoveStaleMarks();
    bool IsMarked(const sQuestMark_Key& key) const { return m_mapQuestMark.count(key) != 0; }
    // An entry of the type that `matches` the moment (none for the types without data) fires the narration.
    template <class MATCH>
    void MatchTiming(eREG_C_TIMING type, MATCH matches);
    void MatchTiming(eREG_C_TIMING type, std::nullptr_t);

private:
    std::uint32_t m_uiTitle = 0xFFFFFFFF;
    std::uint32_t m_uiArea = 0xFFFFFFFF;
    std::uint32_t m_uiGoal = 0xFFFFFFFF;
    std::uint32_t m_uiGrade = 0xFFFFFFFF;
    std::uint32_t m_uiGradeType = 0xFFFFFFFF;
    std::uint32_t m_uiSortType = 0xFFFFFFFF;
    std::uint32_t m_uiSort = 0xFFFFFFFF;
    std::uint32_t m_uiContents = 0xFFFFFFFF;
    const sREWARD_INFO* m_pDefRwd = nullptr;
    const sREWARD_INFO* m_pSelRwd = nullptr;
    std::uint32_t m_uiRewardKelto = 0;
    std::uint32_t m_uiRewardExp = 0;
    std::int32_t m_nShownSeconds = 0;
    bool m_bQuestShare = false;
    bool m_bCameraHold = false;
    std::uint32_t m_uiCameraRight = 0;
    std::map<std::uint32_t, std::uint32_t> m_mapEventNPC;
    std::multimap<std::uint32_t, sTS_KEY> m_mapSvrEvtIndex;
    struct sATTACHED_SVR_EVT {
        std::uint32_t uiEventId;
        sTS_KEY sKey;
    };
    std::map<std::uint8_t, sATTACHED_SVR_EVT> m_mapAttachedSvrEvt;
    QUEST_MARK_MAP m_mapQuestMark;
    std::map<eREG_C_TIMING, std::optional<sC_TIMING_DATA>> m_mapClientTiming;
    std::uint32_t m_uiTimingExecType = 255;
    std::uint32_t m_uiTimingExecData = 0xFFFFFFFF;
};
