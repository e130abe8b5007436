// Log lines that repeat: of one cause, the first is written and the rest
// within a second only counted; the next line written after that second
// carries the count of those left out. The transport's refusals and the log
// file both go through it, so a flood of one fault writes a line a second.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

class CVyrRepeatedLog
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Clock = std::function<TimePoint()>;

    static constexpr std::chrono::seconds kPeriod{1};
    // Causes kept apart; past them, new ones share one count until a
    // second has passed and the causes that went quiet can be dropped.
    static constexpr std::size_t kMaxCauses = 4096;

    explicit CVyrRepeatedLog(Clock clock = {});

    // Forgets every cause.
    void SetClock(Clock clock);
    void Clear();
    // True when this line of the cause is to be written; then 'skipped' is how
    // many of the cause were left out since the last one written.
    bool Admit(std::string_view cause, unsigned& skipped);

private:
    struct SCause {
        TimePoint last;
        unsigned skipped = 0;
    };
    // Looked up by the caller's view, so a line asks without a copy.
    struct SHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    void MakeRoom(TimePoint now);

    Clock m_clock;
    std::unordered_map<std::string, SCause, SHash, std::equal_to<>> m_causes;
    TimePoint m_lastSweep{};
};
