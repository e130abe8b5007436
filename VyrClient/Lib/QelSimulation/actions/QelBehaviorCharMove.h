// The base of the behaviours that move a character: its own queue of path
// nodes, and the animation pace that follows the actor's speed against its
// default speed.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBehaviorBase.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "engine/types/RwV3d.h"

#include <cstdint>

class CQelBehaviorCharMove : public CQelBehaviorBase
{
public:
    // Sets the animation speed for the current move.
    virtual void UpdateAnimSpeed();
    // The backward speed for the backward keys, the forward run speed for the others.
    virtual float GetMoveSpeed(std::uint8_t directionKey);
    virtual bool IsMoveSyncEmpty() const;
    // Another's move corrections queue up on the actor, marked with its direction key.
    int HandleEvents(RWS::CMsg& msg) override;

    // A request holds at most kMaxPathNodes nodes; one beyond a full list is dropped.
    void AddPathNode(RwV3d node);
    // The oldest node; false, and the argument untouched, when none is left.
    bool PopPathNode(RwV3d& node);
    void ClearPathNodes() { m_byPathNodeHead = m_byPathNodeCount = 0; }
    // Whether the avatar's own direction move (not a turn on the spot) is reported to the server.
    bool IsMoveSyncSend() const;

protected:
    // The nodes in a ring of their own, so that starting a move asks the heap for nothing.
    RwV3d m_aPathNode[kMaxPathNodes]{};
    std::uint8_t m_byPathNodeHead = 0;
    std::uint8_t m_byPathNodeCount = 0;
    float m_fAnimSpeedRatio = 1.0f;
};
