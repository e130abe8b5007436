/*
 * Holds the completed-quest record and rebuilds running quests from saved progress. For a running
 * quest it makes a controller for the trigger, checks its class, attaches it under the trigger's
 * id and then lets it restore its own state from the record.
 */
#include "VyrShared/VyrTrigger/VyrTSQAgency.h"

#include <cstdio>

#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "VyrShared/VyrTrigger/VyrTSCompleteQInfo.h"
#include "VyrShared/VyrTrigger/VyrTSQCtrl.h"

constinit const CQelTSRTTI CVyrTSQAgency::s_RTTI("CVyrTSQAgency", &CVyrTSTAgency::s_RTTI);

CVyrTSQAgency::CVyrTSQAgency() : m_pCompleteQInfo(std::make_unique<CVyrTSCompleteQInfo>()) {}

CVyrTSQAgency::~CVyrTSQAgency() = default;

// Names the class that LoadQuestProgressInfo_V0 expects back; the two must agree, or each restore
// ends in the mismatch message.
CVyrTSTCtrl* CVyrTSQAgency::MakeTriggerController(CQelTSTrigger* trigger)
{
    return MakeController("CVyrTSQCtrl", trigger);
}

void CVyrTSQAgency::LoadCompletedQInfo(const sCOMPLETE_QUEST_INFO& info)
{
    if (!m_pCompleteQInfo) {
        std::printf("Can not save the completed quest info. [%s]\n", QelTSLocation().c_str());
        return;
    }
    m_pCompleteQInfo->SetCompletedQInfo(info);
}

void CVyrTSQAgency::LoadQuestProgressInfo_V0(CQelTSTrigger* trigger, const sPROGRESS_QUEST_INFO& info)
{
    // Read first so that the messages can name the quest even when the trigger is null.
    const int tid = info.tId;
    if (!trigger) {
        std::printf("The parameter \"pTrigger\" Must not be NULL. Info[%d]. [%s]\n", tid, QelTSLocation().c_str());
        return;
    }
    CVyrTSTCtrl* ctrl = MakeTriggerController(trigger);
    if (!ctrl || !ctrl->IsDerivedClass("CVyrTSQCtrl")) {
        std::printf("Trigger info mismatch. Info[%d,%s]. [%s]\n", tid, ctrl ? ctrl->GetClassName() : "NULL",
                    QelTSLocation().c_str());
        // Departure [wrong-kind-controller-returned]: a controller of another kind would be lost;
        // it goes back to the factory instead of being left made and unattached.
        if (ctrl)
            DeleteController(ctrl);
        return;
    }
    AttachProgressTrigger(trigger->GetID(), ctrl);
    // The cast relies on the IsDerivedClass check above.
    static_cast<CVyrTSQCtrl*>(ctrl)->LoadQuestProgressInfo_V0(info.uData);
}

bool CVyrTSQAgency::IsSameKeyTSKeyWithQMKey(const sTS_KEY& tsKey, const sQuestMark_Key& qmKey)
{
    // Only the ids count; nothing else in either key is compared.
    return tsKey.tID == qmKey.tID;
}
