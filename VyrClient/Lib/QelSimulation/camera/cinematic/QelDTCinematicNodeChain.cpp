// CQelDTCinematicNodeChain: a group's commands one after another, a layer's
// groups side by side.
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicNodeChain.h"

#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicNode.h"
#include "core/RwsDebugStream.h"

QEL_DEFINE_FREELIST(CQelDTCinematicNodeChain)

CQelDTCinematicNodeChain::~CQelDTCinematicNodeChain()
{
    // Frees only the node; siblings and children belong to the registry.
    Exit();
}

void CQelDTCinematicNodeChain::SetNode(CQelDTCinematicNode* node)
{
    RWS_ASSERT(m_pNode == nullptr, "CQelDTCinematicNodeChain::SetNode");
    // The first node stays; a second one is not taken over.
    if (!m_pNode)
        m_pNode = node;
}

void CQelDTCinematicNodeChain::AddSiblingChain(CQelDTCinematicNodeChain* chain)
{
    RWS_ASSERT(chain != nullptr, "CQelDTCinematicNodeChain::AddSiblingChain");
    if (chain)
        m_listSibling.push_back(chain);
}

void CQelDTCinematicNodeChain::AddChildChain(CQelDTCinematicNodeChain* chain)
{
    RWS_ASSERT(chain != nullptr, "CQelDTCinematicNodeChain::AddChildChain");
    if (chain)
        m_listChild.push_back(chain);
}

void CQelDTCinematicNodeChain::Enter()
{
    // A chain with a node enters only that node, not its lists.
    if (m_pNode) {
        m_pNode->Enter();
        return;
    }
    // Only the first child starts; Update enters each later one when its predecessor ends.
    if (!m_listChild.empty())
        m_listChild.front()->Enter();
    for (CQelDTCinematicNodeChain* sibling : m_listSibling)
        sibling->Enter();
}

void CQelDTCinematicNodeChain::Exit()
{
    if (!m_pNode)
        return;
    m_pNode->Exit();
    delete m_pNode;
    // Cleared so that the destructor's Exit after an earlier one does nothing.
    m_pNode = nullptr;
}

void CQelDTCinematicNodeChain::Update(float elapsed)
{
    if (m_pNode && !m_pNode->IsFinish())
        m_pNode->Update(elapsed);
    if (!m_listChild.empty()) {
        CQelDTCinematicNodeChain* first = m_listChild.front();
        first->Update(elapsed);
        // With ticks of 0.5, a pause of 1.0 finishes on the second tick, and an effect without
        // delay behind it is created on that same tick.
        if (first->IsFinish()) {
            first->Exit();
            // Only unlinks the chain; the registry still owns it.
            m_listChild.pop_front();
            // The next command starts on this tick and plays from the next.
            if (!m_listChild.empty())
                m_listChild.front()->Enter();
        }
    }
    for (auto it = m_listSibling.begin(); it != m_listSibling.end();) {
        (*it)->Update(elapsed);
        if ((*it)->IsFinish()) {
            (*it)->Exit();
            // Erasing invalidates the iterator, so the loop goes on from the one returned.
            it = m_listSibling.erase(it);
        } else {
            ++it;
        }
    }
}

int CQelDTCinematicNodeChain::IsFinish() const
{
    // An empty chain is finished, so an empty group does not hold up its layer.
    return (!m_pNode || m_pNode->IsFinish()) && m_listSibling.empty() && m_listChild.empty();
}
