// The quest agency: the record of cleared quests, and the running quests
// rebuilt from the server's progress records when the avatar enters.
#pragma once

#include <memory>

#include "VyrShared/VyrTrigger/VyrTSDefine.h"
#include "VyrShared/VyrTrigger/VyrTSQuestDefine.h"
#include "VyrShared/VyrTrigger/VyrTSTAgency.h"

class CVyrTSCompleteQInfo;

class CVyrTSQAgency : public CVyrTSTAgency
{
public:
    static const CQelTSRTTI s_RTTI;

    CVyrTSQAgency();
    ~CVyrTSQAgency() override;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    CVyrTSTCtrl* MakeTriggerController(CQelTSTrigger* trigger) override;

    void LoadCompletedQInfo(const sCOMPLETE_QUEST_INFO& info);
    void LoadQuestProgressInfo_V0(CQelTSTrigger* trigger, const sPROGRESS_QUEST_INFO& info);
    CVyrTSCompleteQInfo* GetCompletedQInfo() const { return m_pCompleteQInfo.get(); }

    // A mark belongs to a running trigger's quest when the quest ids agree.
    static bool IsSameKeyTSKeyWithQMKey(const sTS_KEY& tsKey, const sQuestMark_Key& qmKey);

private:
    std::unique_ptr<CVyrTSCompleteQInfo> m_pCompleteQInfo;
};
