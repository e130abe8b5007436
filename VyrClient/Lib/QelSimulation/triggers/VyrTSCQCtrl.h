// The client's controller of one running quest: the quest information its
// register action gave, the state word the quest window and indicator show,
// the time-limit notices, and the restore from the server's progress record.
// The server decides every move of the quest.
#pragma once

#include <cstdint>

#include "VyrShared/VyrTrigger/VyrTSQCtrl.h"
#include "VyrShared/VyrTrigger/VyrTSQuestDefine.h"

class CVyrTSActRegQInfo;
class CVyrTSCQAgency;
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

    // Called by the agency right after it made the controller.
    void Build() {}
    void Update() override;
    // The game clock's avatar time; 0 without a game clock.
    std::uint32_t GetCurTime() override;
    // Only groups 21 to 30 are a quest's client exception groups.
    bool IfInterestingDoExceptionGroup(std::uint8_t groupId) const override { return groupId >= 21 && groupId <= 30; }
    void ChangeTSState(std::uint32_t changed) override;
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

protected:
    CVyrTSCQAgency* Agency() const;
    // Takes the register action's eight words and its rewards.
    void TakeQuestInfo(const CVyrTSActRegQInfo& action);
    // Sets or clears bits and tells the state change.
    void SetBits(std::uint32_t set, std::uint32_t clear, std::uint32_t changed);
    bool HasFollowUpQuest() const;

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
};
