// The alarm manager's door for the logic layer, which lies below it: the
// application links the five alarm forms at start-up. Without a link the
// messages are dropped.
#pragma once
#include "shared/text/SVyrFormatArg.h"

#include <span>
#include <string>

struct sMsgBoxData;

class CVyrAlarmLink
{
public:
    struct SHooks {
        void (*pKeyAlarm)(const std::string& key, int type) = nullptr;
        void (*pTextAlarm)(const wchar_t* text, unsigned int kind) = nullptr;
        void (*pFormattedKeyAlarm)(const std::string& key, int type, std::span<const SVyrFormatArg> args) = nullptr;
        void (*pFormattedTextAlarm)(const wchar_t* format, std::span<const SVyrFormatArg> args) = nullptr;
        // A question about something: the box its definition gives, carrying the record its answer reads.
        void (*pFormattedKeyBox)(const std::string& key, int type, sMsgBoxData* data,
                                 std::span<const SVyrFormatArg> args) = nullptr;
    };

    static void Link(const SHooks& hooks);
    static void UnLink();

    static void KeyAlarm(const std::string& key, int type);
    static void TextAlarm(const wchar_t* text, unsigned int kind);
    static void FormattedKeyAlarm(const std::string& key, int type, std::span<const SVyrFormatArg> args);
    static void FormattedTextAlarm(const wchar_t* format, std::span<const SVyrFormatArg> args);
    static void FormattedKeyBox(const std::string& key, int type, sMsgBoxData* data,
                                std::span<const SVyrFormatArg> args);
};
