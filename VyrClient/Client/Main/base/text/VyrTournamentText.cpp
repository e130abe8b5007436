// Tournament texts.
#include "VyrClient/Client/Main/base/text/VyrTournamentText.h"

#include "VyrClient/Client/Main/base/text/VyrTimeText.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelTTolvar.h"
#include "shared/tables/TolvarTable.h"
#include "shared/text/VyrTextFormat.h"

#include <initializer_list>

namespace vyrtournamenttext_detail {

// Builds the tournament texts by choosing a display-string key from a type, stage, join record or
// time, then fetching its text or filling its format. Formatted is the common step for texts with
// arguments, cut at the limit its caller gives, and Date builds on it for one calendar moment.
// Codes outside the known range end in a fallback text and never index past a table. Functions
// returning a pointer hold their text in a static buffer of their own, valid until the same
// function is called again; the others return a string the caller owns.
std::wstring Formatted(const char* key, std::initializer_list<SVyrFormatArg> args, std::size_t limit)
{
    std::wstring out;
    VyrFormatText(Logic_GetDisplayText(key), std::span<const SVyrFormatArg>(args.begin(), args.size()), out,
                  SVyrFormatOptions{limit});
    return out;
}

std::wstring Date(const std::tm& time)
{
    // Noon itself counts as PM, since the test is for hour 12 and later.
    const char* word =
        time.tm_hour >= 12 ? "DST_TOLVAR_NEWS_NOTICE_GUIDE_TIME_PM" : "DST_TOLVAR_NEWS_NOTICE_GUIDE_TIME_AM";
    // Hours after 12 are brought down to the twelve-hour clock: 13 becomes 1 and 23 becomes 11,
    // while 12 stays 12.
    const int hour = time.tm_hour > 12 ? time.tm_hour - 12 : time.tm_hour;
    // The argument order is fixed by the language format: month, day, AM or PM word, hour, minute.
    // tm_mon counts from 0, so one is added.
    return Formatted("DST_TOLVAR_NEWS_NOTICE_GUIDE_TIME",
                     {time.tm_mon + 1, time.tm_mday, Logic_GetDisplayText(word), hour, time.tm_min}, 127);
}

} // namespace vyrtournamenttext_detail

std::wstring Logic_GetQVTTypeString(unsigned char type)
{
    // Only a class of 0 from GetTolvarType is the child title; every other class reads as adult.
    return Logic_GetDisplayText(GetTolvarType(type) == 0 ? "DST_TOLVAR_TYPE_CHILD_TITLE"
                                                         : "DST_TOLVAR_TYPE_ADULT_TITLE");
}

std::wstring Logic_GetStringQVTMatchType(unsigned char type)
{
    if (type == 0)
        return Logic_GetDisplayText("DST_TOLVAR_NOTICE_SOLO");
    if (type == 1)
        return Logic_GetDisplayText("DST_TOLVAR_NOTICE_PARTY");
    // This fallback is fixed text, independent of the language, and covers every type above 1.
    return L"Invalid Tolvar Match Type(INDI/TEAM)";
}

std::wstring Logic_GetStringQVTMatchState(unsigned char stage)
{
    // The stage number is the index, so the null entry must stay: it keeps stage 12 on the final
    // and stage 13 on the end.
    static const char* const kKeys[] = {"DST_TOLVAR_REGISTER_INFO_TITLE",
                                        "DST_TOLVAR_MINORMATCH_INFO_TITLE_WAIT",
                                        "DST_TOLVAR_MINORMATCH_INFO_TITLE_BATTLE",
                                        "DST_TOLVAR_MAJORMATCH_INFO_TITLE_32_WAIT",
                                        "DST_TOLVAR_MAJORMATCH_INFO_TITLE_32",
                                        "DST_TOLVAR_MAJORMATCH_INFO_TITLE_16_WAIT",
                                        "DST_TOLVAR_MAJORMATCH_INFO_TITLE_16",
                                        "DST_TOLVAR_MAJORMATCH_INFO_TITLE_8_WAIT",
                                        "DST_TOLVAR_MAJORMATCH_INFO_TITLE_8",
                                        "DST_TOLVAR_MAJORMATCH_INFO_TITLE_SEMIFINAL_WAIT",
                                        "DST_TOLVAR_MAJORMATCH_INFO_TITLE_SEMIFINAL",
                                        nullptr,
                                        "DST_TOLVAR_MAJORMATCH_INFO_TITLE_FINAL",
                                        "DST_TOLVAR_MAJORMATCH_INFO_TITLE_END"};
    // A stage past the table and the empty entry at 11 both become a null key, and so share one
    // fallback text.
    const char* key = stage < std::size(kKeys) ? kKeys[stage] : nullptr;
    return key ? std::wstring(Logic_GetDisplayText(key)) : L"Invalid Tolvar Match State(REGISTER ~ END)";
}

// Picks the text by two numbers of the join record: the result chooses the row, the state chooses
// between its two columns. Result 3 with state 1 gives "DST_TOLVAR_PC_STATE_16_DROPOUT".
std::wstring Logic_GetAvatarQVTJoinState()
{
    // By the join result: entered, then knocked out (or placed) at that stage.
    static const char* const kStates[][2] = {
        {"DST_TOLVAR_PC_STATE_MINOR_APPLICANT", "DST_TOLVAR_PC_STATE_MINOR_DROPOUT"},
        {"DST_TOLVAR_PC_STATE_MINOR_ENTRY", "DST_TOLVAR_PC_STATE_MINOR_DROPOUT"},
        {"DST_TOLVAR_PC_STATE_32_ENTRY", "DST_TOLVAR_PC_STATE_32_DROPOUT"},
        {"DST_TOLVAR_PC_STATE_16_ENTRY", "DST_TOLVAR_PC_STATE_16_DROPOUT"},
        {"DST_TOLVAR_PC_STATE_8_ENTRY", "DST_TOLVAR_PC_STATE_8_DROPOUT"},
        {"DST_TOLVAR_PC_STATE_SEMIFINAL_ENTRY", "DST_TOLVAR_PC_STATE_PRIZE_WINNER"},
        {"DST_TOLVAR_PC_STATE_FINAL_ENTRY", "DST_TOLVAR_PC_STATE_SEMIFINAL_WINNER"},
        {"DST_TOLVAR_PC_STATE_FINAL_WINNER", "DST_TOLVAR_PC_STATE_FINAL_WINNER"},
    };
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    // The avatar's own tournament record is preferred. Without an avatar or that record, the
    // global state block answers instead, and without the global object there is no record at all.
    const sTOLVAR_JOIN_INFO* join = avatar && Avatar_Tolvar() ? &Avatar_Tolvar()->GetJoinInfo()
                                    : global                  ? &global->GetTolvarStateBlock()->sJoinInfo
                                                              : nullptr;
    // Stands whenever there is no join record or its numbers lie outside the table; both are
    // checked before they are used as indexes.
    const char* key = "DST_TOLVAR_PC_STATE_NONE";
    if (join && join->byJoinState <= 1 && join->byJoinResult < std::size(kStates))
        key = kStates[join->byJoinResult][join->byJoinState];
    return Logic_GetDisplayText(key);
}

const wchar_t* Logic_GetQVTRemainTimeString(unsigned int seconds)
{
    using vyrtournamenttext_detail::Formatted;
    static std::wstring text;
    const float f = static_cast<float>(seconds);
    // The first unit that fits at least once wins and its count is cut to a whole number: 90000 s
    // reads 1 day, 3599 s reads 59 minutes. Zero falls through to the seconds.
    if (f / 86400.0f >= 1.0f)
        text = Formatted("DST_TOLVAR_TIME_DAY", {static_cast<unsigned int>(f / 86400.0f)}, 255);
    else if (f / 3600.0f >= 1.0f)
        text = Formatted("DST_TOLVAR_TIME_HOUR", {static_cast<unsigned int>(f / 3600.0f)}, 255);
    else if (f / 60.0f >= 1.0f)
        text = Formatted("DST_TOLVAR_TIME_MINUTE", {static_cast<unsigned int>(f / 60.0f)}, 255);
    else
        text = Formatted("DST_TOLVAR_TIME_SECOND", {seconds}, 255);
    return text.c_str();
}

const wchar_t* Logic_GetQVTDateString(const std::tm& time)
{
    static std::wstring text;
    // The string from Date is a temporary; storing it in the static buffer is what keeps the
    // returned pointer valid.
    text = vyrtournamenttext_detail::Date(time);
    return text.c_str();
}

const wchar_t* Logic_GetQVTDateToDateString(const std::tm& from, const std::tm& to)
{
    static std::wstring text;
    // Each Date call returns a string of its own. Going through Logic_GetQVTDateString for both
    // ends would make them share one buffer and show the same date twice. The two temporaries live
    // until the whole statement ends, so the format can still read them.
    text = vyrtournamenttext_detail::Formatted(
        "DST_TOLVAR_NEWS_NOTICE_GUIDE_TIME_FULL",
        {vyrtournamenttext_detail::Date(from), vyrtournamenttext_detail::Date(to)}, 255);
    return text.c_str();
}
