// The application timer: application time, (smoothed) elapsed time and frame
// rate, and the monotonic clock every layer takes its time stamps from.
#pragma once

#include <cstdint>

namespace vyr_time_detail {

// Monotonic nanoseconds counted from the first call.
std::int64_t real_ns();

// The frame-count clock: while num is not 0 the time is frames × num ÷ den
// seconds, frames being advanced once per frame unless paused.
extern std::uint32_t num;
extern std::uint32_t den;
extern std::uint64_t frames;
extern bool pausa;

// Nanoseconds of the shared clock (the frame-count clock when active).
std::int64_t now_ns();
// Milliseconds of the shared clock plus 3,600,000, truncated to 32 bits.
std::uint32_t clock_ms();

} // namespace vyr_time_detail

class CQelTimer
{
public:
    enum TIMER_COMMAND {
        TIMER_RESET = 0,
        TIMER_START = 1,
        TIMER_STOP = 2,
        TIMER_ADVANCE = 3,
        TIMER_GETABSOLUTETIME = 4,
        TIMER_GETAPPTIME = 5,
        TIMER_GETELAPSEDTIME = 6,
    };

    static float DXUtil_Timer(TIMER_COMMAND command);
    static void StartTimer();
    static void UpdateTimer();
    static void UpdateFrame(float& fps);

    static float GetAppTime() { return m_fAppTime; }
    static float GetElapsedTime() { return m_fElapsedTime; }
    static float GetFps() { return m_fFps; }

    static void ActiveInterpolation(bool active);

    // The timer's clock (the injected one when set): nanoseconds, and whole milliseconds.
    static std::int64_t GetClockNs();
    static std::uint32_t GetClockMs();

    // Replaces the clock (nanoseconds); null restores the monotonic clock.
    static void SetClock(std::int64_t (*clock)());

    // Everything back to its state at program start.
    static void Reset();

    static float m_fAppTime;
    static float m_fElapsedTime;
    static float m_fFps;

private:
    static float SmoothElapsed(float elapsed);
};
