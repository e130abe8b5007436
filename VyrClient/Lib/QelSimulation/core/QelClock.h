// The avatar's game clock: counts only the time spent unpaused.
#pragma once
#include <cstdint>

class CQelClock
{
public:
    // Milliseconds since the process started, plus an hour, so that the game
    // clock never starts at zero.
    static std::uint32_t Tick();

    void SetPause_AvatarTime(bool pause, std::uint32_t time);
    void Update(std::uint32_t time);
    std::uint32_t GetAvatarTime() const { return m_uiCurTime + m_uiAccumulate - m_uiBaseTime; }
    bool IsPause() const { return m_bPause; }

private:
    bool m_bPause = false;
    std::uint32_t m_uiBaseTime = 0;
    std::uint32_t m_uiCurTime = 0;
    std::uint32_t m_uiAccumulate = 0;
};
