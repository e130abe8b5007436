// A link of a cinematic scene's tree: at most one node of its own, siblings
// that run beside it and children that run one after another. The scene's
// registry owns the chains; a chain owns only its node.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <list>

class CQelDTCinematicNode;

class CQelDTCinematicNodeChain
{
    QEL_DECLARE_FREELIST_BLOCK(CQelDTCinematicNodeChain, 100)
public:
    CQelDTCinematicNodeChain() = default;
    ~CQelDTCinematicNodeChain();
    CQelDTCinematicNodeChain(const CQelDTCinematicNodeChain&) = delete;
    CQelDTCinematicNodeChain& operator=(const CQelDTCinematicNodeChain&) = delete;

    void SetNode(CQelDTCinematicNode* node);
    CQelDTCinematicNode* GetNode() const { return m_pNode; }
    void AddSiblingChain(CQelDTCinematicNodeChain* chain);
    void AddChildChain(CQelDTCinematicNodeChain* chain);

    void Enter();
    // Exits and deletes the chain's node.
    void Exit();
    void Update(float elapsed);
    int IsFinish() const;

private:
    CQelDTCinematicNode* m_pNode = nullptr;
    std::list<CQelDTCinematicNodeChain*> m_listSibling;
    std::list<CQelDTCinematicNodeChain*> m_listChild;
};
