// A sync group lets each finished step leave as soon as it is done.
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLSyncGroup.h"

// A child that finishes in its own Enter stays listed until the first Update removes it.
void CVyrTLSyncGroup::Enter()
{
    for (CVyrTLEntity* child : m_Children)
        child->Enter();
}

void CVyrTLSyncGroup::Update(float dt)
{
    for (std::size_t i = 0; i < m_Children.size();) {
        CVyrTLEntity* child = m_Children[i];
        child->Update(dt);
        // Leave comes before the erase, and the index stays put because the next child has moved
        // into this slot.
        if (child->IsFinish()) {
            child->Leave();
            m_Children.erase(m_Children.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void CVyrTLSyncGroup::Leave()
{
    // Finished children are already gone from the list, so none gets Leave twice.
    for (CVyrTLEntity* child : m_Children)
        child->Leave();
}

void CVyrTLSyncGroup::HandleEvents(RWS::CMsg& msg)
{
    for (CVyrTLEntity* child : m_Children)
        child->HandleEvents(msg);
}
