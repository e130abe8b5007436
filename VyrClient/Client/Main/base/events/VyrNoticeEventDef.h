// Payload records of the notices' messages.
#pragma once
#include <cstdint>

// Defines the records that notices travel in, from plain text lines to flash movies.
// SVyrEventNotify holds its text itself, while the others that carry text or file names hold bare
// pointers, so copying those does not prolong the life of the strings.
struct SVyrEventNotify {
    std::int32_t iType;
    // Room for 256 wide characters and the terminating zero; a copy of the record has its own
    // text.
    wchar_t pwcText[257];
};

// Where a notice of g_EventNotify goes (its iType).
enum eNotifyType : std::int32_t { NOTIFY_ACTION = 0, NOTIFY_PUBLIC = 1 };

struct SVyrEventTimeFixedNotify {
    std::int32_t bActive;
    const char* pcKey;
    const wchar_t* pwcText;
};

struct SVyrEventNameNotify {
    const wchar_t* pwcText;
};

struct SVyrEventCautionSideNotify {
    std::int32_t bActive;
    const char* pcKey;
    const wchar_t* pwcText;
    float fLifeTime;
    // Compares pcKey and pwcText by address: equal texts in two buffers make unequal records.
    bool operator==(const SVyrEventCautionSideNotify&) const = default;
};

struct SVyrEventFlashNotify {
    std::uint8_t byProgressType;
    std::uint8_t byMessageValue;
    std::uint8_t byMessageType;
    bool operator==(const SVyrEventFlashNotify&) const = default;
};

struct SVyrEventFlashNotifyString {
    const char* pcFlashFile;       // for example "Level_Up.swf"
    const char* pcSecondFlashFile; // or none
    std::int32_t iValue;
    // File names are compared by address here too, not by their letters.
    bool operator==(const SVyrEventFlashNotifyString&) const = default;
};

struct SVyrEventFlashFinishNotify {
    std::uint8_t byProgressType;
    std::uint8_t byMessageValue;
    std::uint8_t byMessageType;
    const char* pcFlashFile;
    const char* pcSecondFlashFile;
    bool operator==(const SVyrEventFlashFinishNotify&) const = default;
};

struct SVyrEventGroupNotify {
    std::uint8_t byType;
    const wchar_t* pwcText;
    bool operator==(const SVyrEventGroupNotify&) const = default;
};
