// The controller of one running trigger: where it stands in group 0, its
// state bits, the game event under test and what holds it back (a time wait,
// actions waiting for the client side). Stepping is the client layer's.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSController.h"
#include "VyrShared/VyrTrigger/VyrTSDefine.h"

class CQelTSCont;
class CVyrTSActETimerE;
class CVyrTSActETimerS;
class CVyrTSActInQJV;
class CVyrTSActTSState;
class CVyrTSActTWaitTS;
class CVyrTSTAgency;

class CVyrTSTCtrl : public CQelTSController
{
public:
    static const CQelTSRTTI s_RTTI;

    CVyrTSTCtrl();
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }

    // The base knows no step: both put the controller in the error state.
    virtual void Update();
    virtual std::uint32_t GetCurTime();
    virtual void UpdateTSStep();
    virtual bool IfInterestingDoExceptionGroup(std::uint8_t groupId) const { return true; }
    virtual void UpdateTimeWait();
    virtual void MoveTSP(CQelTSCont* from, CQelTSCont* to, bool record);
    virtual void ChangeTSState(std::uint32_t changed) {}
    virtual void AttachUpdateExceptionGroup(std::uint8_t groupId);
    virtual void UpdateExceptionGroup();
    virtual void AutoDetachedUpdateExceptionGroup(CQelTSGroup* group) {}
    virtual void BeginExceptionAction(const sTS_KEY& key) {}
    virtual void EndExceptionAction(const sTS_KEY& key) {}
    virtual void AddUpdateExceptionGroupActRef(std::uint8_t groupId);
    virtual void ReleaseUpdateExceptionGroupActRef(std::uint8_t groupId);
    // The trigger system's kind in keys and packets: 0 quests, 1 player triggers.
    virtual std::uint8_t GetTSKind() const { return 0xFF; }
    // Asks the server to move from the current container; the client layers send it.
    virtual void ConfirmStep(std::uint8_t next, const std::uint32_t* params = nullptr) {}

    // The player's answers to a dialog container; one for another container
    // than the current one came late, and a missing link is an error.
    void UT_ShowProposalDialog(const sTS_KEY& key, bool accepted);
    void UT_ShowUserSelectionDialog(const sTS_KEY& key, std::uint8_t chosenContainer, bool cancelled);
    void UT_ShowNarrationDialog(const sTS_KEY& key, bool cancelled);
    void UT_ShowUnifiedNarrationDialog(const sTS_KEY& key, bool cancelled);

    // The receiver's local actions while it performs a confirmed container.
    void TG_Avatar_TS_ExceptTimerStartNfy(sTS_KEY& key, CVyrTSActETimerS* action);
    void TG_Avatar_TS_ExceptTimerEndNfy(sTS_KEY& key, CVyrTSActETimerE* action);
    void TG_WaitTSNfy(sTS_KEY& key, CVyrTSActTWaitTS* action);
    void TG_InQJVNfy(sTS_KEY& key, CVyrTSActInQJV* action);
    // Only the failure bit is the client's to set or clear.
    void TG_TSStateNfy(sTS_KEY& key, CVyrTSActTSState* action);

    void SetParent(CVyrTSTAgency* agency) { m_pParent = agency; }
    CVyrTSTAgency* GetParent() const { return m_pParent; }
    std::uint32_t GetCurState() const { return m_uiCurState; }
    void SetCurState(std::uint32_t state) { m_uiCurState = state; }
    CQelTSCont* GetCurCont() const { return m_pCurCont; }

    void SetEventGenType(eEVENT_GEN_TYPE type) { m_eEventGenType = type; }
    eEVENT_GEN_TYPE GetEventGenType() const { return m_eEventGenType; }
    void SetEventGenId(std::uint32_t id) { m_uiEventGenId = id; }
    std::uint32_t GetEventGenId() const { return m_uiEventGenId; }
    void SetEventGenItemTargetInfo(const std::vector<SItemUseTargetInfo>* targets);
    const std::vector<SItemUseTargetInfo>& GetEventGenItemTargetInfo() const { return m_vecItemTarget; }
    void SetEventGenGaugelUseTargetInfo(const SGaugelUseTargetInfo* target);
    const SGaugelUseTargetInfo& GetEventGenGaugelUseTargetInfo() const { return m_sGaugelTarget; }
    void SetEventGenSkillUseInfo(const SSkillUseInfo* skill);
    const SSkillUseInfo& GetEventGenSkillUseInfo() const { return m_sSkillUse; }
    void SetEventGenColRgnInfo(const sCOL_RGN_DATA* region);
    const sCOL_RGN_DATA& GetEventGenColRgnInfo() const { return m_sColRgn; }
    void SetEventGenRBData(const SRB_DATA* data) { m_uiRBData = data ? data->uiRBData : 0; }
    std::uint32_t GetEventGenRBData() const { return m_uiRBData; }
    void SetEventGenMobTargetData(const SMobTargetInfo* target)
    {
        m_uiMobTarget = target ? target->hTarget : 0xFFFFFFFF;
    }
    std::uint32_t GetEventGenMobTargetData() const { return m_uiMobTarget; }
    void ClearAllEventGenInfo();
    // The event under test, by kind: the id and the kind's own data.
    void SetEventGen(eEVENT_GEN_TYPE kind, std::uint32_t id, const void* data);

    void SetEventData(std::uint8_t type, std::uint32_t data);
    std::uint8_t GetEventType() const { return m_byEventType; }
    std::uint32_t GetEventData() const { return m_uiEventData; }
    void InitEventData() { SetEventData(255, 0xFFFFFFFF); }

    bool CanProgressClickNPC(std::uint32_t npcIdx);
    bool CanProgressClickObject(std::uint32_t objectIdx);
    bool CanProgressCollisionObject(std::uint32_t objectIdx);
    bool CanProgressItemUse(std::uint32_t itemIdx, const std::vector<SItemUseTargetInfo>* targets);
    bool CanProgressItemGet(std::uint32_t itemIdx);
    bool CanProgressItemEquip(std::uint32_t itemIdx);
    bool CanProgressScoutUse(std::uint32_t itemIdx, const SGaugelUseTargetInfo* target);
    bool CanProgressRcvSvrEvt(std::uint32_t eventId);
    bool CanProgressSkillUse(std::uint32_t skillIdx, const SSkillUseInfo* skill);
    bool CanProgressColRgn(const sCOL_RGN_DATA* region);
    bool CanProgressRB(std::uint32_t rbIdx, const SRB_DATA* data);
    bool CanProgressClickMob(std::uint32_t mobGroupIdx, const SMobTargetInfo* target);
    bool CanProgressBindStone() { return CanProgressWithout(eEVENT_GEN_TYPE_BIND_STONE); }
    bool CanProgressSearchQuest() { return CanProgressWithout(eEVENT_GEN_TYPE_SEARCH_QUEST); }
    bool CanProgressItemUpgrade() { return CanProgressWithout(eEVENT_GEN_TYPE_ITEM_UPGRADE); }
    bool CanProgressTeleport() { return CanProgressWithout(eEVENT_GEN_TYPE_TELEPORT); }
    bool CanProgressTolvar() { return CanProgressWithout(eEVENT_GEN_TYPE_TOLVAR); }
    bool CanProgressSlotMachine() { return CanProgressWithout(eEVENT_GEN_TYPE_SLOT_MACHINE); }
    bool CanProgressQuiboMix() { return CanProgressWithout(eEVENT_GEN_TYPE_QUIBO_MIX); }
    bool CanProgressPrivateShop() { return CanProgressWithout(eEVENT_GEN_TYPE_PRIVATE_SHOP); }
    bool CanProgressFreeBattle() { return CanProgressWithout(eEVENT_GEN_TYPE_FREE_BATTLE); }
    bool CanProgressItemIdentity() { return CanProgressWithout(eEVENT_GEN_TYPE_ITEM_IDENTITY); }
    bool CanProgressUseMail() { return CanProgressWithout(eEVENT_GEN_TYPE_USE_MAIL); }
    bool CanProgressParty() { return CanProgressWithout(eEVENT_GEN_TYPE_PARTY); }
    bool CanProgressFLink() { return CanProgressWithout(eEVENT_GEN_TYPE_FLINK); }
    bool CanProgressClickSideIcon() { return CanProgressWithout(eEVENT_GEN_TYPE_CLICK_SIDE_ICON); }
    bool CanProgressLevelCheck() { return CanProgressWithout(eEVENT_GEN_TYPE_LEVEL_CHECK); }
    bool CanProgressQuest() { return CanProgressWithout(eEVENT_GEN_TYPE_QUEST); }
    bool CanProgressDialogOpen() { return CanProgressWithout(eEVENT_GEN_TYPE_DIALOG_OPEN); }
    // The check of the kind, with the kind's own data; false for a kind without one.
    bool CanProgress(eEVENT_GEN_TYPE kind, std::uint32_t id, const void* data);

    void StartTimeWait(std::uint32_t ms);
    bool IsTimeWait() const { return m_uiWaitDuration != 0; }
    std::uint32_t GetWaitDuration() const { return m_uiWaitDuration; }

    void AddContSyncQueue(std::uint8_t containerId, std::uint8_t actionId);
    void DelContSyncQueue(std::uint8_t containerId, std::uint8_t actionId);
    bool IsContSyncQueueEmpty() const { return m_setContSyncQueue.empty(); }

    void AttachExceptionTimer(std::uint8_t containerId, std::uint8_t actionId, std::uint32_t lastUpdateTime,
                              std::uint32_t remainTime);
    void DetachExceptionTimer(std::uint8_t containerId, std::uint8_t actionId);
    // Counts the timers down and fires them, then advances the exception groups.
    void UpdateExceptionTimer();
    // The first timer that is a time limit, or none.
    const sEXCEPTION_TIMER* GetTimeLimitInfo() const;
    const std::map<std::uint32_t, sEXCEPTION_TIMER>& GetExceptionTimers() const { return m_mapExceptionTimer; }
    const std::map<std::uint8_t, sEXCEPTION_GROUP>& GetExceptionGroups() const { return m_mapExceptionGroup; }

    void SetQJV(eQJV_ID id, std::uint32_t value) { m_arQJV[id] = value; }
    std::uint32_t GetQJV(eQJV_ID id) const { return m_arQJV[id]; }

protected:
    void SetCurCont(CQelTSCont* cont) { m_pCurCont = cont; }
    // Group 0's container of the id, or none.
    CQelTSCont* MainCont(std::uint8_t containerId) const;
    // A user-interface action holds the step until its acknowledgement.
    void HoldSync(sTS_KEY& key);
    void ReleaseSync(const sTS_KEY& key);
    // The container a dialog answer names; none for a late answer, and the
    // error when it is not of that type. Their log lines name the caller's
    // place, so a controller's own answers are told under its own source.
    // The four dialog answers' steps, told under the place given: a controller that answers for itself
    // passes its own, so its lines name its source.
    void AnswerProposal(const sTS_KEY& key, bool accepted, const char* file, const char* function, int line);
    void AnswerUserSelection(const sTS_KEY& key, std::uint8_t chosenContainer, bool cancelled, const char* file,
                             const char* function, int line);
    void AnswerNarration(const sTS_KEY& key, std::uint32_t type, bool cancelled, const char* file, const char* function,
                         int line);
    CQelTSCont* AnsweredCont(const sTS_KEY& key, std::uint32_t type, const char* file = __builtin_FILE(),
                             const char* function = __builtin_FUNCTION(), int line = __builtin_LINE());
    void StepToLink(const CQelTSCont& cont, std::uint8_t link, const std::uint32_t* params = nullptr,
                    const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
                    int line = __builtin_LINE());
    // The error bit and its report.
    void SetErrorState();
    // The bound trigger's id for messages; 0xFFFF without one.
    int TriggerId() const;

private:
    static std::uint16_t SyncKey(std::uint8_t containerId, std::uint8_t actionId)
    {
        return static_cast<std::uint16_t>(containerId + 256 * actionId);
    }
    bool IsProgressBlocked() const;
    // Steps 1 to 8 of every check; `fill` stores the kind's details.
    template <class FILL>
    bool CanProgressWith(eEVENT_GEN_TYPE type, FILL fill);
    bool CanProgressWithId(eEVENT_GEN_TYPE type, std::uint32_t id);
    bool CanProgressWithout(eEVENT_GEN_TYPE type);
    void FireExceptionTimer(const sEXCEPTION_TIMER& timer);
    // Runs the group's current container once and moves it along its link.
    void StepExceptionGroup(std::uint8_t groupId, sEXCEPTION_GROUP& group);

    CVyrTSTAgency* m_pParent = nullptr;
    std::uint32_t m_uiCurState = 0;
    CQelTSCont* m_pCurCont = nullptr;
    std::map<std::uint32_t, sEXCEPTION_TIMER> m_mapExceptionTimer;
    std::array<std::uint32_t, eQJV_ID_MAX> m_arQJV;
    std::set<std::uint16_t> m_setContSyncQueue;
    std::uint32_t m_uiWaitDuration = 0;
    std::uint32_t m_uiWaitStart = 0;
    std::uint8_t m_byEventType = 255;
    std::uint32_t m_uiEventData = 0xFFFFFFFF;

    eEVENT_GEN_TYPE m_eEventGenType = eEVENT_GEN_TYPE_INVALID;
    std::uint32_t m_uiEventGenId = 0xFFFFFFFF;
    SGaugelUseTargetInfo m_sGaugelTarget;
    SSkillUseInfo m_sSkillUse;
    std::vector<SItemUseTargetInfo> m_vecItemTarget;
    sCOL_RGN_DATA m_sColRgn;
    std::uint32_t m_uiRBData = 0;
    std::uint32_t m_uiMobTarget = 0xFFFFFFFF;
    std::map<std::uint8_t, sEXCEPTION_GROUP> m_mapExceptionGroup;
};
