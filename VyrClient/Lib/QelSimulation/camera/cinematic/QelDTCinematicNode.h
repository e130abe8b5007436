// One step of a cinematic scene: entered when its chain starts, updated
// every tick until it reports finished, exited and deleted when its chain
// ends or the scene is cleared.
#pragma once
#include "presentation/core/QelCinematicEcho.h"

#include <cstdint>

class CQelDTCinematicNode
{
public:
    CQelDTCinematicNode();
    virtual ~CQelDTCinematicNode() = default;
    CQelDTCinematicNode(const CQelDTCinematicNode&) = delete;
    CQelDTCinematicNode& operator=(const CQelDTCinematicNode&) = delete;

    virtual void Enter() {}
    virtual void Exit() {}
    virtual void Update(float) {}
    // The camera or flash work the node handed out has ended.
    virtual void InteractiveDirectFinish() { m_bFinish = 1; }
    virtual void Break() {}

    std::int32_t IsFinish() const { return m_bFinish; }
    std::uint32_t GetNodeId() const { return m_uiNodeId; }
    // What the camera or flash work tells back when it ends.
    SQelCinematicEcho GetEcho() const;

protected:
    void Finish() { m_bFinish = 1; }
    // The delay rule: true on the first call on which the elapsed sum reaches the delay.
    static bool DelayPassed(float& elapsed, float time, float delay)
    {
        elapsed += time;
        return elapsed >= delay;
    }

    std::int32_t m_bFinish = 0;

private:
    std::uint32_t m_uiNodeId;
};
