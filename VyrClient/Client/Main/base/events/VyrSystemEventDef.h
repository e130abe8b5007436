// Payload records of the messages of the game stage as a whole.
#pragma once
#include <cstdint>

struct SVyrEventPetition {
    std::int32_t iType;
};

// Kind 0 sets the colour from the three values, kind 1 the alpha from the first.
struct SVyrEventBackboard {
    std::int32_t iKind;
    std::uint8_t byValue[3];
};

struct SVyrEventScriptLinkNotify {
    std::uint8_t byType;
    std::uint8_t byAction;
    // Departure [script-link-text-terminated]: one unit more than the link's 64, so a link that fills
    // them all still reads as a terminated text instead of running into what follows the record.
    wchar_t wszValue[65];
    bool operator==(const SVyrEventScriptLinkNotify&) const = default;
};

struct SVyrEventObserver {
    std::uint8_t byEventType;
    std::uint32_t uiParam1;
    std::uint32_t uiParam2;
    void* pExData; // left unset when posted
    bool operator==(const SVyrEventObserver&) const = default;
};
