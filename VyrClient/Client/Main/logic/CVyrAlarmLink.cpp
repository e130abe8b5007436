// The linked alarm forms.
#include "VyrClient/Client/Main/logic/CVyrAlarmLink.h"

namespace cvyralarmlink_detail {
// A function-local static exists as soon as anyone asks for it, even during static initialisation
// elsewhere, and starts with null hooks.
CVyrAlarmLink::SHooks& Hooks()
{
    static CVyrAlarmLink::SHooks hooks;
    return hooks;
}
} // namespace cvyralarmlink_detail

using cvyralarmlink_detail::Hooks;

// Replaces the whole set. A hook left null in the argument drops its own form and leaves the
// others working.
void CVyrAlarmLink::Link(const SHooks& hooks)
{
    Hooks() = hooks;
}

void CVyrAlarmLink::UnLink()
{
    Hooks() = SHooks{};
}

void CVyrAlarmLink::KeyAlarm(const std::string& key, int type)
{
    if (Hooks().pKeyAlarm)
        Hooks().pKeyAlarm(key, type);
}

void CVyrAlarmLink::TextAlarm(const wchar_t* text, unsigned int kind)
{
    // Null text stops here, so the hook is not called with it.
    if (Hooks().pTextAlarm && text)
        Hooks().pTextAlarm(text, kind);
}

void CVyrAlarmLink::FormattedKeyAlarm(const std::string& key, int type, std::span<const SVyrFormatArg> args)
{
    if (Hooks().pFormattedKeyAlarm)
        Hooks().pFormattedKeyAlarm(key, type, args);
}

void CVyrAlarmLink::FormattedTextAlarm(const wchar_t* format, std::span<const SVyrFormatArg> args)
{
    if (Hooks().pFormattedTextAlarm && format)
        Hooks().pFormattedTextAlarm(format, args);
}

void CVyrAlarmLink::FormattedKeyBox(const std::string& key, int type, sMsgBoxData* data,
                                    std::span<const SVyrFormatArg> args)
{
    // The data pointer is handed on unread, null included; without a hook nobody takes it.
    if (Hooks().pFormattedKeyBox)
        Hooks().pFormattedKeyBox(key, type, data, args);
}
