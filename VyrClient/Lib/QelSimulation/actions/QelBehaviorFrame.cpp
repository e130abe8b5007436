/*
 * Runs a queue of owned behaviours in which only the front child is entered, updated and sent
 * events. A finished child is exited, deleted and removed before the next one enters.
 */
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorFrame.h"

QEL_DEFINE_FREELIST(CQelBehaviorFrame)

CQelBehaviorFrame::~CQelBehaviorFrame()
{
    // Remaining children are deleted without Exit, so they must release what they hold in their
    // destructors.
    for (CQelBehaviorBase* child : m_listChild)
        delete child;
    m_listChild.clear();
}

void CQelBehaviorFrame::Enter()
{
    if (!m_listChild.empty())
        m_listChild.front()->Enter();
    CQelBehaviorBase::Enter();
}

void CQelBehaviorFrame::Update(float elapsed)
{
    // A frame without children finishes at its first Update.
    if (m_listChild.empty()) {
        m_bFinish = 1;
        return;
    }
    CQelBehaviorBase* child = m_listChild.front();
    child->Update(elapsed);
    if (!child->IsFinish())
        return;
    child->Exit();
    delete child;
    m_listChild.pop_front();
    // The next child enters now but gets its first Update in the next frame.
    if (m_listChild.empty())
        m_bFinish = 1;
    else
        m_listChild.front()->Enter();
}

int CQelBehaviorFrame::HandleEvents(RWS::CMsg& msg)
{
    return m_listChild.empty() ? 1 : m_listChild.front()->HandleEvents(msg);
}

void CQelBehaviorFrame::Dump(CQelDumpTarget& target)
{
    if (!m_listChild.empty())
        m_listChild.front()->Dump(target);
}

void CQelBehaviorFrame::SetActor(const CQelSobActor* actor)
{
    // Reaches only children already added; one added later does not get the actor from this call.
    for (CQelBehaviorBase* child : m_listChild)
        child->SetActor(actor);
    CQelBehaviorBase::SetActor(actor);
}
