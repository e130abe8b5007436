// Payload records of the chat's messages.
#pragma once
#include <cstdint>

// The texts are copied in, cut to their room and always terminated.
struct SVyrEventSayMessage {
    std::uint8_t byMsgType; // 7 = system line
    std::uint32_t uiSerial; // -1 none
    wchar_t pwcUserName[17];
    wchar_t pwcMessage[257];
    std::uint8_t byChannel; // 255 by default
};

struct SVyrEventChatGuiMode {
    std::int32_t bMode;
};

struct SVyrEventServerCharDialog {
    std::uint32_t uiSerial;
    std::uint8_t byDialogType;
    std::uint32_t uiValue;
    std::int32_t iValue;
    std::uint16_t wTextLen;
    const wchar_t* pwcText;
    bool operator==(const SVyrEventServerCharDialog&) const = default;
};
