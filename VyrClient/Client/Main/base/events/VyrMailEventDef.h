// Payload records of the mail's and registration slots' messages.
#pragma once
#include <cstdint>

struct SVyrEventOpenSendMail {
    wchar_t awcTargetName[17]; // empty when none
    bool operator==(const SVyrEventOpenSendMail&) const = default;
};

struct SVyrEventReadingMail {
    std::uint32_t uiMailID;
    std::int32_t bReading;
    bool operator==(const SVyrEventReadingMail&) const = default;
};

// An item put in a slot of a mail, sealing, mix, coupon, reconstruction,
// quick-teleport or auction-house window.
struct SVyrEventRegMailAttachItem {
    std::uint32_t uiSerial;
    std::uint32_t uiPlace; // 2 = a bag
    std::uint32_t uiBagIdx;
    std::uint32_t uiSlot;
    bool operator==(const SVyrEventRegMailAttachItem&) const = default;
};

struct SVyrEventMailSlotUpdate {
    std::uint8_t byType;
    std::uint32_t uiValue1;
    std::uint32_t uiValue2;
    bool operator==(const SVyrEventMailSlotUpdate&) const = default;
};
