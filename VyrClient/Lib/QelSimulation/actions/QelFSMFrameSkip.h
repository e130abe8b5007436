// A state's place in the object manager's frame-skip schedule: characters the
// client does not move itself may skip frames, and the time of the skipped
// frames goes to the behaviours with the next frame that runs.
#pragma once

class CQelSobActor;

class CQelFSMFrameSkip
{
public:
    CQelFSMFrameSkip() = default;
    ~CQelFSMFrameSkip();
    CQelFSMFrameSkip(const CQelFSMFrameSkip&) = delete;
    CQelFSMFrameSkip& operator=(const CQelFSMFrameSkip&) = delete;

    // Takes a place unless the client moves the actor itself.
    void Take(const CQelSobActor* actor);
    // False while this frame is skipped; else the time to give the behaviours.
    bool Due(float elapsed, float& time);

private:
    int m_iHandle = -1;
    float m_fPendingTime = 0.0f;
};
