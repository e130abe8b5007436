// Payload records of the help's messages.
#pragma once
#include <cstdint>

// Each record carries one index by value, so a receiver can keep a copy after the call.
struct SVyrEventOpenHelpWindow {
    std::uint32_t uiHelpIndex;
    bool operator==(const SVyrEventOpenHelpWindow&) const = default;
};

struct SVyrEventOpenHelpContent {
    std::uint32_t uiContentIndex;
    bool operator==(const SVyrEventOpenHelpContent&) const = default;
};
