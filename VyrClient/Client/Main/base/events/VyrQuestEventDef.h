// Payload records of the quests' messages.
#pragma once
#include <cstdint>

// A record of another subsystem the messages only carry by pointer.
struct sQUEST_INFO;

struct SVyrEventQuestMessage {
    std::uint32_t uiQuestIndex;
    std::uint32_t uiValue;
    bool operator==(const SVyrEventQuestMessage&) const = default;
};

struct SVyrEventQuestMessage2 {
    sQUEST_INFO* pQuestInfo;
    std::uint32_t uiEventType;
    std::uint32_t uiEventId;
    bool operator==(const SVyrEventQuestMessage2&) const = default;
};
