// Plays one record of the quest narration table as a run of narration dialog
// requests (begin, progress..., end; or single for one step), one request
// per frame, advancing as the player reads on.
#pragma once

#include <cstdint>
#include <vector>

#include "VyrShared/VyrTrigger/VyrTSDefine.h"
#include "shared/tables/QuestNarrationTable.h"

class CVyrUnifiedQuestNarration
{
public:
    enum eUQN_STATE : std::uint32_t {
        eUQN_STATE_IDLE = 0,
        eUQN_STATE_BEGIN = 1,
        eUQN_STATE_PROGRESS = 2,
        eUQN_STATE_END = 3,
        eUQN_STATE_SINGLE = 4,
        eUQN_STATE_MAX = 5,
    };
    struct sNARRATION_ENTITY {
        std::uint32_t uiProgState;
        sQUEST_NARRATION_DATASET sData;
    };

    CVyrUnifiedQuestNarration();
    // False, with nothing queued, for no record or one without steps.
    bool Build(const sTS_KEY& key, const sQUEST_NARRATION_TBLDAT* record);
    eUQN_STATE NextState(const sTS_KEY& key);
    bool IsUsing() const { return m_eCurState != eUQN_STATE_IDLE; }
    // Sends the oldest queued request.
    void Update();
    void ChangeState(eUQN_STATE state);
    const sTS_KEY& GetKey() const { return m_sKey; }
    eUQN_STATE GetState() const { return m_eCurState; }
    std::size_t QueuedRequests() const { return m_vecRequests.size(); }

private:
    using HANDLER = void (CVyrUnifiedQuestNarration::*)();
    void OnIdle2Begin() { Queue(0, true); }
    void OnIdle2Single();
    void OnBegin2Progress() { Queue(1, true); }
    void OnBegin2End();
    void OnProgress2Process() { Queue(1, true); }
    void OnProgress2End();
    void OnEnd2Idle() {}
    void OnSingle2Idle() {}
    // Moves the first step into the requests; `many` says the step must not be the last.
    void Queue(std::uint32_t progState, bool many);

    HANDLER m_aTransition[eUQN_STATE_MAX][eUQN_STATE_MAX] = {};
    eUQN_STATE m_ePrevState = eUQN_STATE_IDLE;
    eUQN_STATE m_eCurState = eUQN_STATE_IDLE;
    sTS_KEY m_sKey{};
    std::int32_t m_nTime = -1;
    std::vector<sQUEST_NARRATION_DATASET> m_vecSteps;
    std::vector<sNARRATION_ENTITY> m_vecRequests;
};
