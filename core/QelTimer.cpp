// The application timer. Smoothing pays a frame-time spike out over 40 frames
// so that motion does not jump.
#include "core/QelTimer.h"

#include <chrono>

namespace vyr_time_detail {

// Supplies the steady clock, a frame-count clock that now_ns can use in its place, and an
// application timer with stop, start and smoothing. The timer keeps its state in one global record
// and reads time through a replaceable function pointer, which starts as the steady clock.
// UpdateTimer is the per-frame step: it takes application time, then elapsed time, which moves the
// last-read mark, then the frame rate. With smoothing on, elapsed time also passes through
// SmoothElapsed, which delays part of a long frame without losing it.
std::int64_t real_ns()
{
    using clock = std::chrono::steady_clock;
    static const clock::time_point origin = clock::now();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(clock::now() - origin).count();
}

std::uint32_t num = 0;
std::uint32_t den = 1;
std::uint64_t frames = 0;
bool pausa = false;

std::int64_t now_ns()
{
    // A zero num selects the real clock, and the test on den also keeps the division below valid.
    // With num 1 and den 30, 90 frames give 3,000,000,000 ns.
    if (num == 0 || den == 0)
        return real_ns();
    // A 128-bit product, so frames × num never overflows.
    unsigned __int128 ns = static_cast<unsigned __int128>(frames) * num * 1'000'000'000u / den;
    return static_cast<std::int64_t>(ns);
}

std::uint32_t clock_ms()
{
    return static_cast<std::uint32_t>(now_ns() / 1'000'000 + 3'600'000);
}

} // namespace vyr_time_detail

namespace qeltimer_detail {

// A nonzero stopTime freezes the timer at that moment. The debt is time held back from earlier
// frames, and the step is the share of it added to each frame while spreading.
struct TimerState {
    std::int64_t baseTime = 0;
    std::int64_t lastTime = 0;
    std::int64_t stopTime = 0;
    bool running = false;
    bool smoothing = false;
    float sampleSum = 0.0f;
    std::int32_t sampleCount = 0;
    float average = 0.0f;
    float debt = 0.0f;
    float step = 0.0f;
    bool spreading = false;
    std::int32_t frameCount = 0;
    float lastRateTime = 0.0f;
};

TimerState g_timer;
std::int64_t (*g_clock)() = vyr_time_detail::real_ns;

constexpr std::int64_t kAdvanceNs = 100'000'000;
constexpr std::int32_t kSamplesPerAverage = 200;
constexpr float kSampleLimit = 0.1f;
constexpr float kLongFrame = 1.0f;
constexpr float kSpikeRatio = 1.1f;
constexpr float kSpreadFrames = 40.0f;

double Seconds(std::int64_t ns)
{
    return double(ns) / 1e9;
}

} // namespace qeltimer_detail

float CQelTimer::m_fAppTime = 0.0f;
float CQelTimer::m_fElapsedTime = 0.0f;
float CQelTimer::m_fFps = 0.0f;

float CQelTimer::DXUtil_Timer(TIMER_COMMAND command)
{
    using namespace qeltimer_detail;
    TimerState& t = g_timer;
    std::int64_t now = g_clock();
    if (t.stopTime != 0 && command != TIMER_START && command != TIMER_GETABSOLUTETIME)
        now = t.stopTime;

    switch (command) {
    case TIMER_RESET:
        t.baseTime = t.lastTime = now;
        t.stopTime = 0;
        t.running = true;
        return 0.0f;
    case TIMER_START:
        // Moves the base on by the length of the stop: stopped at 5 s and started at 8 s, it
        // shifts by 3 s and application time continues from 5 s. On a fresh timer the base becomes
        // now.
        if (!t.running)
            t.baseTime += now - t.stopTime;
        t.stopTime = 0;
        t.lastTime = now;
        t.running = true;
        return 0.0f;
    case TIMER_STOP:
        // A second stop must not move the moment at which time was frozen.
        if (t.running) {
            t.stopTime = now;
            t.lastTime = now;
            t.running = false;
        }
        return 0.0f;
    case TIMER_ADVANCE: t.stopTime += kAdvanceNs; return 0.0f;
    case TIMER_GETABSOLUTETIME: return float(Seconds(now));
    case TIMER_GETAPPTIME: return float(Seconds(now - t.baseTime));
    case TIMER_GETELAPSEDTIME:
        // Reading moves the mark, so a second read in the same frame gets only the time since the
        // first.
        m_fElapsedTime = float(Seconds(now - t.lastTime));
        t.lastTime = now;
        if (t.smoothing)
            m_fElapsedTime = SmoothElapsed(m_fElapsedTime);
        return m_fElapsedTime;
    }
    return -1.0f;
}

float CQelTimer::SmoothElapsed(float elapsed)
{
    using namespace qeltimer_detail;
    TimerState& t = g_timer;
    // Frames of 0.1 s or more stay out of the average. Every 200 samples the old average and the
    // new mean are weighted equally: 0.016 s and 0.020 s give 0.018 s.
    if (elapsed < kSampleLimit) {
        t.sampleSum += elapsed;
        if (++t.sampleCount == kSamplesPerAverage) {
            t.average = t.average > 0.0001f ? (t.average * kSamplesPerAverage + t.sampleSum) / (2 * kSamplesPerAverage)
                                            : t.sampleSum / kSamplesPerAverage;
            t.sampleSum = 0.0f;
            t.sampleCount = 0;
        }
    }
    // A frame longer than a second is not spread; it is returned whole together with any debt.
    if (elapsed > kLongFrame) {
        const float result = elapsed + t.debt;
        t.debt = t.step = 0.0f;
        t.spreading = false;
        return result;
    }
    float owed = 0.0f;
    float base = elapsed;
    // With an average of 0.020 s, a 0.060 s frame owes 0.040 s, so the step is 0.001 s and the
    // result 0.021 s. A further spike adds to the debt and sets a new step. Before the first
    // average exists, nothing is spread.
    if (t.average >= 0.001f && elapsed / t.average > kSpikeRatio) {
        owed = t.debt + elapsed - t.average;
        t.step = owed / kSpreadFrames;
        t.spreading = true;
        base = t.average;
    } else {
        if (!t.spreading)
            return elapsed;
        owed = t.debt;
    }
    // When no more than one step is owed, the rest is paid in full and spreading ends.
    if (owed > t.step) {
        t.debt = owed - t.step;
        return base + t.step;
    }
    t.debt = t.step = 0.0f;
    t.spreading = false;
    return base + owed;
}

void CQelTimer::StartTimer()
{
    DXUtil_Timer(TIMER_START);
}

void CQelTimer::UpdateTimer()
{
    using namespace qeltimer_detail;
    m_fAppTime = float(Seconds(g_clock() - g_timer.baseTime));
    m_fElapsedTime = DXUtil_Timer(TIMER_GETELAPSEDTIME);
    UpdateFrame(m_fFps);
}

void CQelTimer::UpdateFrame(float& fps)
{
    using namespace qeltimer_detail;
    TimerState& t = g_timer;
    ++t.frameCount;
    const float now = float(Seconds(g_clock()));
    // The rate changes only after more than a second, divided by the real span: 90 frames in 1.5 s
    // give 60.
    if (now - t.lastRateTime > 1.0f) {
        fps = float(t.frameCount) / (now - t.lastRateTime);
        t.lastRateTime = now;
        t.frameCount = 0;
    }
}

void CQelTimer::ActiveInterpolation(bool active)
{
    using namespace qeltimer_detail;
    g_timer.smoothing = active;
    // Switching off drops the unpaid debt but keeps the average and its samples.
    if (!active) {
        g_timer.spreading = false;
        g_timer.debt = g_timer.step = 0.0f;
    }
}

std::int64_t CQelTimer::GetClockNs()
{
    return qeltimer_detail::g_clock();
}

std::uint32_t CQelTimer::GetClockMs()
{
    return static_cast<std::uint32_t>(GetClockNs() / 1'000'000);
}

void CQelTimer::SetClock(std::int64_t (*clock)())
{
    qeltimer_detail::g_clock = clock ? clock : vyr_time_detail::real_ns;
}

void CQelTimer::Reset()
{
    qeltimer_detail::g_timer = {};
    m_fAppTime = m_fElapsedTime = m_fFps = 0.0f;
}
