// CMailSystemMsg: each kind's text formatted with typed arguments, and the
// texts of replies and returns.
#include "VyrClient/Client/Main/ui/mail/CMailSystemMsg.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLMailEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "shared/text/VyrText.h"
#include "shared/text/VyrTextFormat.h"

#include <algorithm>
#include <cstdio>
#include <cstddef>
#include <cstring>
#include <cwchar>

namespace cmailsystemmsg_detail {

// Turns a message kind or a mail record into display text. SayText and Box look their key up in
// the class's tables; Say posts its line to the chat, and Box raises an alarm whose key comes back
// with the player's answer. The Mod functions write into a caller's buffer instead, reading the
// sender, and for replies the coded content, out of the mail record. Nothing here keeps state
// between calls.
constexpr std::uint32_t kNoItem = 0xFFFFFFFF;
constexpr std::size_t kChatMost = 256;

std::wstring Format(const char* key, std::span<const SVyrFormatArg> args)
{
    std::wstring out;
    VyrFormatText(DisplayText(key), args, out);
    return out;
}

// Cuts the text to fit and ends it with a zero: with size 129, a text of 200 characters leaves the
// first 128 and the terminator in out[128]. A null buffer or a zero size writes nothing, which
// also keeps size - 1 from wrapping round.
void Copy(wchar_t* out, unsigned int size, const std::wstring& text)
{
    if (!out || size == 0)
        return;
    const std::size_t n = std::min<std::size_t>(text.size(), size - 1);
    std::copy_n(text.begin(), n, out);
    out[n] = L'\0';
}

} // namespace cmailsystemmsg_detail

namespace msd = cmailsystemmsg_detail;

std::wstring CMailSystemMsg::SayText(int kind, std::span<const SVyrFormatArg> args)
{
    const char* key = SayKey(kind);
    return key ? msd::Format(key, args) : std::wstring();
}

void CMailSystemMsg::Say(int kind, std::span<const SVyrFormatArg> args)
{
    std::wstring text = SayText(kind, args);
    // The cut comes before the call so that the 16-bit length passed on matches the text that goes
    // with it.
    if (text.size() > msd::kChatMost)
        text.resize(msd::kChatMost);
    CVyrEventGenerator::SayMessage(7, L"", static_cast<std::uint16_t>(text.size()), text.c_str(), 0xFFFFFFFF, 255);
}

void CMailSystemMsg::Box(int kind, std::span<const SVyrFormatArg> args)
{
    const char* key = BoxKey(kind);
    if (!key)
        return;
    std::string name = key;
    CAlarmManager::GetInstance()->vFormattedAlarmMessage(name, 0, 0.0f, nullptr, args);
}

std::wstring CMailSystemMsg::SenderName(const sMAIL_PROFILE& mail)
{
    return vyr_text::a_wstring(mail.wszFromName, QEL_MAX_MAIL_SENDER_UNITS);
}

std::wstring CMailSystemMsg::Content(const sMAIL_PROFILE& mail)
{
    return vyr_text::a_wstring(mail.wszText, QEL_MAX_MAIL_TEXT_UNITS);
}

// A null mail leaves the buffer as it was, so the caller has to hand in one that already holds a
// valid string.
void CMailSystemMsg::ModReturnMsg(wchar_t* out, unsigned int size, const sMAIL_PROFILE* mail)
{
    if (!mail)
        return;
    const std::wstring sender = SenderName(*mail);
    const SVyrFormatArg args[] = {SVyrFormatArg(sender)};
    msd::Copy(out, size, msd::Format("DST_MAILSYSTEM_MSG_RETRUN_MAIL", args));
}

void CMailSystemMsg::ModReplyMsg(wchar_t* out, unsigned int size, const sMAIL_PROFILE* mail)
{
    if (!mail)
        return;
    unsigned int kind = 0, item = msd::kNoItem, amount = 0;
    // Scanning stops at the first mismatch and the rest keep their defaults. "T:5I:1200Z:3000"
    // gives kind 5, item 1200 and amount 3000; content of another shape leaves kind at 0, which
    // ends in the default case below.
    std::swscanf(Content(*mail).c_str(), L"T:%uI:%uZ:%u", &kind, &item, &amount);
    const std::wstring sender = SenderName(*mail);
    const std::wstring itemName =
        item == msd::kNoItem ? DisplayText("DST_MAILSYSTEM_NOT_IDENTIFICATION") : GetItemName(item);
    const std::wstring kolda = Logic_FormatKold(amount);
    std::wstring text;
    switch (kind) {
    case 2: {
        const SVyrFormatArg args[] = {SVyrFormatArg(sender), SVyrFormatArg(itemName)};
        text = msd::Format("DST_MAILSYSTEM_MSG_REPLY_MAIL_ITEM", args);
        break;
    }
    case 3: {
        const SVyrFormatArg args[] = {SVyrFormatArg(sender), SVyrFormatArg(kolda)};
        text = msd::Format("DST_MAILSYSTEM_MSG_REPLY_MAIL_KOLDA", args);
        break;
    }
    case 4:
    case 5: {
        const SVyrFormatArg args[] = {SVyrFormatArg(sender), SVyrFormatArg(itemName), SVyrFormatArg(kolda)};
        text = msd::Format(kind == 4 ? "DST_MAILSYSTEM_MSG_REPLY_MAIL_ITEM_KOLDA"
                                     : "DST_MAILSYSTEM_MSG_REPLY_MAIL_ITEM_KOLDA_REQ",
                           args);
        break;
    }
    case 6: {
        const SVyrFormatArg args[] = {SVyrFormatArg(sender), SVyrFormatArg(kolda)};
        text = msd::Format("DST_MAILSYSTEM_MSG_REPLY_MAIL_KOLDA_REQ", args);
        break;
    }
    // Returns before the copy, so the buffer keeps what the caller put there.
    default: return;
    }
    msd::Copy(out, size, text);
}

std::wstring CMailSystemMsg::GetItemName(unsigned int tblidx)
{
    // An item without a name becomes a single space, so the wstring is never built from a null
    // pointer.
    const wchar_t* name = Logic_GetItemName(tblidx);
    return name ? name : L" ";
}

std::wstring CMailSystemMsg::GetItemName(const sMAIL_PROFILE* mail, int longForm)
{
    if (!mail)
        return {};
    // Tested before the table lookup, so the real name of an unidentified item is not given away.
    if (mail->sItemProfile.bNeedToIdentify == 1)
        return DisplayText(longForm ? "DST_MAILSYSTEM_NOT_IDENTIFICATION_ITEM" : "DST_MAILSYSTEM_NOT_IDENTIFICATION");
    return GetItemName(mail->sItemProfile.tblidx);
}
