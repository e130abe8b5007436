// Every word the mail windows say: chat lines, alarms and confirmation boxes,
// the text of the machine-written mails, and an attachment's name. The
// desktop and touch mail windows all speak through it, so each device words a
// mail the same way.
#pragma once
#include "shared/text/SVyrFormatArg.h"

#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <vector>

struct sMAIL_PROFILE;

class CMailSystemMsg
{
public:
    enum eMAILSYSTEM_MSG_SAY_TYPE : int {
        SAY_SEND_SUCCEED,
        SAY_ATTACH_KOLDA,
        SAY_MAIL_NOT_LOCK,
        SAY_RECEIVE_ITEM,
        SAY_RECEIVE_KOLDA,
        SAY_RECEIVE_KOLDA_REQ,
        SAY_RECEIVE_ACCEPT_MAIL,
        SAY_ATTACH_ITEM_NOT,
        SAY_COUNT
    };
    enum eMAILSYSTEM_MSG_BOX_TYPE : int {
        BOX_PLEASE_TARGETNAME,
        BOX_PLEASE_MAILCONTENT,
        BOX_SEND_BASIC,
        BOX_SEND_ITEM,
        BOX_SEND_KOLDA,
        BOX_SEND_ITEM_KOLDA,
        BOX_SEND_ITEM_KOLDA_REQ,
        BOX_SEND_KOLDA_REQ,
        BOX_AWAY_ON,
        BOX_AWAY_OFF,
        BOX_RECEIVE_ITEM_ACCEPT,
        BOX_RECEIVE_KOLDA_ACCEPT,
        BOX_RECEIVE_ITEM_KOLDA_ACCEPT,
        BOX_RECEIVE_ITEM_KOLDA_REQ_ACCEPT,
        BOX_RECEIVE_KOLDA_REQ_ACCEPT,
        BOX_DELETE,
        BOX_RETURN,
        BOX_SELECT_REQ_OR_SEND,
        BOX_MAIL_CONTENT_SLANGDER,
        BOX_COUNT
    };
    // The mail kinds the composition derives and the rows show.
    enum eMAIL_TYPE : std::uint8_t {
        MAIL_TYPE_NONE = 0,
        MAIL_TYPE_BASIC = 1,
        MAIL_TYPE_ITEM = 2,
        MAIL_TYPE_KOLDA = 3,
        MAIL_TYPE_ITEM_KOLDA = 4,
        MAIL_TYPE_ITEM_KOLDA_REQ = 5,
        MAIL_TYPE_KOLDA_REQ = 6,
    };
    static constexpr std::uint32_t kLargestKolda = 100000000;
    // The buffer the callers give the machine-written texts.
    static constexpr unsigned int kTextBuffer = 129;

    // Inline with their tables, so the demo writer writes the mail's alarms from the same keys.
    static constexpr const char* SayKey(int kind) { return kind >= 0 && kind < SAY_COUNT ? kSayKeys[kind] : nullptr; }
    static constexpr const char* BoxKey(int kind) { return kind >= 0 && kind < BOX_COUNT ? kBoxKeys[kind] : nullptr; }

    // A system line in the chat; a kind outside the table posts an empty one.
    template <class... A>
    static void MsgSay(eMAILSYSTEM_MSG_SAY_TYPE kind, const A&... args)
    {
        const std::vector<SVyrFormatArg> list{SVyrFormatArg(args)...};
        Say(kind, list);
    }
    // The kind's alarm as its definition shows it; a kind outside the table does nothing.
    template <class... A>
    static void MsgBox(eMAILSYSTEM_MSG_BOX_TYPE kind, const A&... args)
    {
        const std::vector<SVyrFormatArg> list{SVyrFormatArg(args)...};
        Box(kind, list);
    }
    static void Say(int kind, std::span<const SVyrFormatArg> args);
    static void Box(int kind, std::span<const SVyrFormatArg> args);
    static std::wstring SayText(int kind, std::span<const SVyrFormatArg> args);

    // A returned mail's text, naming its sender.
    static void ModReturnMsg(wchar_t* out, unsigned int size, const sMAIL_PROFILE* mail);
    // An automatic reply's text from its "T:%uI:%uZ:%u" content; nothing for another kind.
    static void ModReplyMsg(wchar_t* out, unsigned int size, const sMAIL_PROFILE* mail);

    static std::wstring GetItemName(unsigned int tblidx);
    // An unidentified attachment is named by the long or short not-identified text.
    static std::wstring GetItemName(const sMAIL_PROFILE* mail, int longForm);
    static std::wstring SenderName(const sMAIL_PROFILE& mail);
    static std::wstring Content(const sMAIL_PROFILE& mail);

private:
    static constexpr const char* kSayKeys[] = {
        "DST_MAILSYSTEM_MSG_SEND_SUCCEED",        "DST_MAILSYSTEM_MSG_ATTACH_KOLDA",
        "DST_MAILSYSTEM_MSG_MAIL_NOT_LOCK",       "DST_MAILSYSTEM_MSG_RECEIVE_ITEM",
        "DST_MAILSYSTEM_MSG_RECEIVE_KOLDA",       "DST_MAILSYSTEM_MSG_RECEIVE_KOLDA_REQ",
        "DST_MAILSYSTEM_MSG_RECEIVE_ACCEPT_MAIL", "DST_MAILSYSTEM_MSG_ATTACH_ITEM_NOT",
    };
    static constexpr const char* kBoxKeys[] = {
        "DST_MAILSYSTEM_MSG_PLEASE_TARGETNAME",
        "DST_MAILSYSTEM_MSG_PLEASE_MAILCONTENT",
        "DST_MAILSYSTEM_MSG_SEND_BASIC",
        "DST_MAILSYSTEM_MSG_SEND_ITEM",
        "DST_MAILSYSTEM_MSG_SEND_KOLDA",
        "DST_MAILSYSTEM_MSG_SEND_ITEM_KOLDA",
        "DST_MAILSYSTEM_MSG_SEND_ITEM_KOLDA_REQ",
        "DST_MAILSYSTEM_MSG_SEND_KOLDA_REQ",
        "DST_MAILSYSTEM_MSG_AWAY_ON",
        "DST_MAILSYSTEM_MSG_AWAY_OFF",
        "DST_MAILSYSTEM_MSG_RECEIVE_ITEM_ACCEPT",
        "DST_MAILSYSTEM_MSG_RECEIVE_KOLDA_ACCEPT",
        "DST_MAILSYSTEM_MSG_RECEIVE_ITEM_KOLDA_ACCEPT",
        "DST_MAILSYSTEM_MSG_RECEIVE_ITEM_KOLDA_REQ_ACCEPT",
        "DST_MAILSYSTEM_MSG_RECEIVE_KOLDA_REQ_ACCEPT",
        "DST_MAILSYSTEM_MSG_DELETE",
        "DST_MAILSYSTEM_MSG_RETURN",
        "DST_MAILSYSTEM_MSG_SELECT_REQ_OR_SEND",
        "DST_MAILSYSTEM_MSG_MAIL_CONTENT_SLANGDER",
    };
    static_assert(std::size(kSayKeys) == SAY_COUNT);
    static_assert(std::size(kBoxKeys) == BOX_COUNT);
};
