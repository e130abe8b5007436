#include "port/basics/VyrRepeatedLog.h"

#include <utility>

namespace {
CVyrRepeatedLog::TimePoint SteadyNow()
{
    return std::chrono::steady_clock::now();
}
// Where causes go once the table is full of live ones.
constexpr std::string_view kOverflowCause = "\x01 other causes";
} // namespace

CVyrRepeatedLog::CVyrRepeatedLog(Clock clock)
{
    SetClock(std::move(clock));
}

void CVyrRepeatedLog::SetClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock(SteadyNow);
    Clear();
}

void CVyrRepeatedLog::Clear()
{
    m_causes.clear();
    m_lastSweep = {};
}

// A cause whose second is over and that left nothing out can go: its next
// line would be written anyway.
void CVyrRepeatedLog::MakeRoom(TimePoint now)
{
    for (auto it = m_causes.begin(); it != m_causes.end();)
        it = now - it->second.last >= kPeriod && it->second.skipped == 0 ? m_causes.erase(it) : std::next(it);
}

bool CVyrRepeatedLog::Admit(std::string_view cause, unsigned& skipped)
{
    skipped = 0;
    const TimePoint now = m_clock();
    auto it = m_causes.find(cause);
    if (it == m_causes.end()) {
        // At most one sweep a second, so a flood of new causes costs no more
        // than one of old ones.
        if (m_causes.size() >= kMaxCauses && now - m_lastSweep >= kPeriod) {
            m_lastSweep = now;
            MakeRoom(now);
        }
        if (m_causes.size() >= kMaxCauses) {
            it = m_causes.find(kOverflowCause);
            if (it == m_causes.end())
                it = m_causes.emplace(std::string(kOverflowCause), SCause{now, 0}).first;
            else if (now - it->second.last < kPeriod) {
                ++it->second.skipped;
                return false;
            }
        } else {
            m_causes.emplace(std::string(cause), SCause{now, 0});
            return true;
        }
    } else if (now - it->second.last < kPeriod) {
        if (it->second.skipped < ~0u)
            ++it->second.skipped;
        return false;
    }
    skipped = it->second.skipped;
    it->second = SCause{now, 0};
    return true;
}
