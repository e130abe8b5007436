// The tutorial timeline's cursor.
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLController.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLSyncGroup.h"
#include "core/RwsMsg.h"

bool CVyrTLController::MoveToNextGroup()
{
    // Leaving the last of three groups makes the index 3; the list is then emptied, which is what
    // keeps Update from starting over at group 0.
    if (++m_Current >= m_Groups.size()) {
        m_Groups.clear();
        m_Current = kNone;
        return false;
    }
    m_Groups[m_Current]->Enter();
    return true;
}

void CVyrTLController::Update(float dt)
{
    if (m_Groups.empty())
        return;
    // The first call only enters group 0; its own updates begin with the next call.
    if (m_Current == kNone) {
        m_Current = 0;
        m_Groups[0]->Enter();
        return;
    }
    CVyrTLSyncGroup* group = m_Groups[m_Current];
    if (!group->IsFinish()) {
        group->Update(dt);
        return;
    }
    // The finished group leaves before the next one enters, both within this call.
    group->Leave();
    MoveToNextGroup();
}

void CVyrTLController::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventTLEnableSkip) {
        if (msg.pData)
            m_bEnableSkip = static_cast<const SQelEventTLEnableSkip*>(msg.pData)->bEnable;
        // The skip switch is used up here and does not reach the groups.
        return;
    }
    if (m_Current != kNone)
        m_Groups[m_Current]->HandleEvents(msg);
}

void CVyrTLController::Skip()
{
    if (!m_bEnableSkip || m_Current == kNone)
        return;
    // A group that forbids skipping as it enters holds the skip there.
    m_bSkipping = true;
    // Starts with the group now playing, which has already entered and so only needs its leave.
    do {
        m_Groups[m_Current]->Leave();
    } while (MoveToNextGroup() && m_bEnableSkip);
    m_bSkipping = false;
}
