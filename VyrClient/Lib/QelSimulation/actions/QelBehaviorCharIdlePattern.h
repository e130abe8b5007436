// A monster's idle routine from its move pattern: stand, wait half a second
// or a second, or play one of two gestures, one unit after another. The
// server moves the pattern on; so do the gestures' ends and the waits.
#pragma once
#include <cstdint>

class CQelSobActor;

class CQelBehaviorCharIdlePattern
{
public:
    enum : std::uint32_t { UNIT_STAND = 0, UNIT_WAIT = 1, UNIT_GESTURE_1 = 2, UNIT_GESTURE_2 = 3 };

    void SetActor(CQelSobActor* actor);
    void Update(float elapsed);
    // The gesture has ended (or the wait is over): the next unit plays.
    void NextUnit();
    void CurrentUnitProc();
    // The server has set the pattern's present unit.
    void SyncUnit();

    std::uint32_t GetUnitState() const { return m_uiUnitState; }
    float GetWaitTime() const { return m_fWaitTime; }

private:
    void Wait(float seconds);
    void PlayIdle(unsigned int anim, int loop);

    std::uint32_t m_uiUnitState = UNIT_WAIT;
    float m_fElapsed = 0.0f;
    float m_fWaitTime = 0.0f;
    CQelSobActor* m_pActor = nullptr;
};
