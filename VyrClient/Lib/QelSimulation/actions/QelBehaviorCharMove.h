// The base of the behaviours that move a character: its own queue of path
// nodes, and the animation pace that follows the actor's speed against its
// default speed.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelBehaviorBase.h"
#include "engine/types/RwV3d.h"

#include <cstdint>
#include <deque>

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

    void AddPathNode(RwV3d node) { m_listPathNode.push_back(node); }
    // The oldest node; false, and the argument untouched, when none is left.
    bool PopPathNode(RwV3d& node);
    // Whether the avatar's own direction move (not a turn on the spot) is reported to the server.
    bool IsMoveSyncSend() const;

protected:
    std::deque<RwV3d> m_listPathNode;
    float m_fAnimSpeedRatio = 1.0f;
};
