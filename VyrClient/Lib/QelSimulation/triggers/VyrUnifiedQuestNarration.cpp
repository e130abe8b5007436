/*
 * Steps a narration through a table of transitions and feeds its dialog requests to a queue. Build
 * loads the steps and enters begin or single, NextState moves on, and the handler of a transition
 * may pass one step from m_vecSteps to m_vecRequests. Update sends one request per call, apart
 * from the state machine, so the state can be idle again while requests still wait.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrUnifiedQuestNarration.h"

#include <algorithm>

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "core/RwsDebugStream.h"

CVyrUnifiedQuestNarration::CVyrUnifiedQuestNarration()
{
    // Indexed by the state left, then the state entered. Pairs not set here stay null, and
    // ChangeState reports them as undefined.
    m_aTransition[eUQN_STATE_IDLE][eUQN_STATE_BEGIN] = &CVyrUnifiedQuestNarration::OnIdle2Begin;
    m_aTransition[eUQN_STATE_IDLE][eUQN_STATE_SINGLE] = &CVyrUnifiedQuestNarration::OnIdle2Single;
    m_aTransition[eUQN_STATE_BEGIN][eUQN_STATE_PROGRESS] = &CVyrUnifiedQuestNarration::OnBegin2Progress;
    m_aTransition[eUQN_STATE_BEGIN][eUQN_STATE_END] = &CVyrUnifiedQuestNarration::OnBegin2End;
    m_aTransition[eUQN_STATE_PROGRESS][eUQN_STATE_PROGRESS] = &CVyrUnifiedQuestNarration::OnProgress2Process;
    m_aTransition[eUQN_STATE_PROGRESS][eUQN_STATE_END] = &CVyrUnifiedQuestNarration::OnProgress2End;
    m_aTransition[eUQN_STATE_END][eUQN_STATE_IDLE] = &CVyrUnifiedQuestNarration::OnEnd2Idle;
    m_aTransition[eUQN_STATE_SINGLE][eUQN_STATE_IDLE] = &CVyrUnifiedQuestNarration::OnSingle2Idle;
}

bool CVyrUnifiedQuestNarration::Build(const sTS_KEY& key, const sQUEST_NARRATION_TBLDAT* record)
{
    // Refused before anything is changed, so the key and steps of an earlier Build remain.
    if (!record || record->byNumber == 0)
        return false;
    m_vecSteps.clear();
    m_sKey = key;
    m_nTime = record->byTime == 255 ? -1 : record->byTime;
    // The count comes from the table and is cut to the size of asDataSet, so the copy stays inside
    // the array.
    const int steps = std::min<int>(record->byNumber, sQUEST_NARRATION_TBLDAT::kSteps);
    m_vecSteps.assign(record->asDataSet, record->asDataSet + steps);
    // Only idle has transitions to begin and single, so Build expects an idle narration. A single
    // step is queued and the state is idle again before Build returns.
    ChangeState(m_vecSteps.size() == 1 ? eUQN_STATE_SINGLE : eUQN_STATE_BEGIN);
    return true;
}

void CVyrUnifiedQuestNarration::ChangeState(eUQN_STATE state)
{
    // Both states are stored before the handler runs, because a handler may call ChangeState again
    // and that inner call takes m_eCurState as the state it leaves.
    m_ePrevState = m_eCurState;
    m_eCurState = state;
    if (HANDLER handler = m_aTransition[m_ePrevState][m_eCurState])
        (this->*handler)();
    else
        RWS_ASSERT(false, "Not defined state of unified quest narration");
}

CVyrUnifiedQuestNarration::eUQN_STATE CVyrUnifiedQuestNarration::NextState(const sTS_KEY&)
{
    switch (m_eCurState) {
    case eUQN_STATE_BEGIN:
    // The last step is kept for the end. With 3 steps, Build queues the first, the next call the
    // second as progress, and the one after that the third as end.
    case eUQN_STATE_PROGRESS: ChangeState(m_vecSteps.size() == 1 ? eUQN_STATE_END : eUQN_STATE_PROGRESS); break;
    case eUQN_STATE_END:
    case eUQN_STATE_SINGLE: ChangeState(eUQN_STATE_IDLE); break;
    default: RWS_ASSERT(false, "Not defined state of unified quest narration"); break;
    }
    // Read after any nested change, so the call that queues the end step returns idle, not end.
    return m_eCurState;
}

void CVyrUnifiedQuestNarration::Queue(std::uint32_t progState, bool many)
{
    // A begin or progress step must leave at least one behind for the end; an end or single step
    // must be the last. After the assert a step is still queued if there is one, since front() on
    // an empty vector is undefined.
    if (many ? m_vecSteps.size() < 2 : m_vecSteps.size() != 1) {
        if (many)
            RWS_ASSERT(false, "Quest narration counter must be more than one");
        else
            RWS_ASSERT(false, "Quest narration counter must be one");
        if (m_vecSteps.empty())
            return;
    }
    m_vecRequests.push_back({progState, m_vecSteps.front()});
    m_vecSteps.erase(m_vecSteps.begin());
}

void CVyrUnifiedQuestNarration::OnIdle2Single()
{
    // The number is an eNARRATION_PROGRESS_STATE, not an eUQN_STATE: single is state 4 here but is
    // sent as 3.
    Queue(3, false);
    ChangeState(eUQN_STATE_IDLE);
}

void CVyrUnifiedQuestNarration::OnBegin2End()
{
    Queue(2, false);
    ChangeState(eUQN_STATE_IDLE);
}

void CVyrUnifiedQuestNarration::OnProgress2End()
{
    Queue(2, false);
    ChangeState(eUQN_STATE_IDLE);
}

// A record without a time sends all bits set: the dialog reads that as none.
void CVyrUnifiedQuestNarration::Update()
{
    if (m_vecRequests.empty())
        return;
    // Copied, not referenced, because the erase on the next line removes the element.
    const sNARRATION_ENTITY request = m_vecRequests.front();
    m_vecRequests.erase(m_vecRequests.begin());
    const sQUEST_NARRATION_DATASET& step = request.sData;
    // A table time of 5 goes out as 5000, and 0 stays 0; only 255, held as -1, is sent as no time.
    const std::uint32_t time = m_nTime < 0 ? 0xFFFFFFFF : static_cast<std::uint32_t>(m_nTime) * 1000;
    CQelSLEventGenerator::QuestNarrationDialog_Req(m_sKey, static_cast<eNARRATION_PROGRESS_STATE>(request.uiProgState),
                                                   static_cast<eNARRATION_OWNER_TYPE>(step.byOwnerType), step.dwOwner,
                                                   static_cast<eNARRATION_OWNER_STATE>(step.byCondition),
                                                   static_cast<eNARRATION_DIALOG_DIR_TYPE>(step.byDirection),
                                                   step.dwDialog, static_cast<eNARRATION_GUI_TYPE>(step.byUiType),
                                                   time);
}
