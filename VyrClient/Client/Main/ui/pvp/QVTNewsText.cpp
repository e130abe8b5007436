/*
 * Turns the tournament's state and its settings table into the news board's strings. ReadState
 * flattens the avatar's records, or the global copy, into one SState; the text functions work from
 * what they are passed and keep nothing between calls. MatchNotice fills two lines for each
 * competition through Part, or switches to the prize layout once both have ended. PrizeText and
 * NextStepString build the prize and ticker lines separately. In the state's arrays index 0 is the
 * individual competition and 1 the team one.
 */
#include "VyrClient/Client/Main/ui/pvp/QVTNewsText.h"

#include "VyrClient/Client/Main/base/text/VyrTournamentText.h"
#include "VyrClient/Client/Main/ui/pvp/QVTText.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelTolvarInfo.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelTTolvar.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TolvarTable.h"

#include <cstring>
#include <ctime>

namespace qvt_news {

namespace {

SState FromRecords(const sTOLVAR_UPDATE_STATE_INFO& main, const sTOLVAR_UPDATE_MATCH_STATE_INFO* match,
                   const sTOLVAR_JOIN_INFO& join)
{
    SState s;
    s.byMainState = main.byState;
    // The four bytes after the state are the next step's time.
    std::memcpy(&s.nMainTime, main.abyReserved, 4);
    s.wNumber = main.wStateTag;
    for (int i = 0; i < 2; ++i) {
        s.abyMatchState[i] = match[i].byMatchState;
        // The step time sits in raw bytes, so memcpy reads it without relying on alignment or
        // breaking the aliasing rules.
        std::memcpy(&s.anMatchTime[i], match[i].abyReserved, 4);
        s.adwRemain[i] = static_cast<std::uint32_t>(match[i].nCountDown);
    }
    s.byEntryKind = join.byJoinKind;
    s.byEntryState = join.byJoinState;
    return s;
}

std::tm Local(std::int64_t when, const char* what)
{
    std::tm out{};
    const std::time_t t = static_cast<std::time_t>(when);
    if (!localtime_r(&t, &out))
        RWS_ASSERT(false, what << when);
    return out;
}

std::wstring Range(std::int64_t from, std::int64_t to)
{
    return Logic_GetQVTDateToDateString(Local(from, "SetMatchNotice - "), Local(to, "SetMatchNotice - "));
}

std::wstring WaitText(std::uint8_t state, std::int64_t from, std::int64_t to)
{
    return qvt_text::Format("DST_TOLVAR_NEWS_NOTICE_WAIT_GUIDE", {Logic_GetStringQVTMatchState(state), Range(from, to)},
                            512);
}

// One competition's pair of lines; false when its state has no lines.
bool Part(const sTOLVAR_SETTINGS& table, bool team, std::uint8_t st, std::int32_t t, SNotice& notice)
{
    const char* title = team ? "DST_TOLVAR_NEWS_NOTICE_TEAM_STATE" : "DST_TOLVAR_NEWS_NOTICE_INDI_STATE";
    const std::size_t first = team ? 2 : 0;
    const std::wstring loading = DisplayText("DST_TOLVAR_NOTICE_DATA_LOADING");
    // A step time of 0 gives the loading text instead of dates. Otherwise the period ends at `t`
    // and starts `length` seconds earlier: 1000000 with a length of 3600 gives 996400 to 1000000.
    // The subtraction is widened to 64 bits because a 32-bit int minus an unsigned length would be
    // computed unsigned and could wrap.
    auto dated = [&](std::uint32_t length, auto make) { return t == 0 ? loading : make(std::int64_t{t} - length, t); };
    std::wstring a, b;
    if (st == 0) {
        a = DisplayText(team ? "DST_TOLVAR_NEWS_NOTICE_TEAM_REGISTER" : "DST_TOLVAR_NEWS_NOTICE_INDI_REGISTER");
        b = dated(table.dwRegisterTime, [](std::int64_t x, std::int64_t y) { return Range(x, y); });
    } else if (st == 13) {
        notice.lines[first] =
            DisplayText(team ? "DST_TOLVAR_NEWS_NOTICE_TEAM_WINNER" : "DST_TOLVAR_NEWS_NOTICE_INDI_WINNER");
        // An empty string clears this line, while nullopt would keep its old text.
        notice.lines[first + 1] = std::wstring();
        (team ? notice.bAskTeamPrize : notice.bAskIndividualPrize) = true;
        // Only the individual winners leave the lines' colours as they were.
        if (team)
            notice.iNoticeType = 0;
        // Returning here skips the shared tail, which would set the colour layout and overwrite
        // both lines with the still empty `a` and `b`.
        return true;
    } else if (st > 13 || (team && (st == 3 || st == 4))) {
        // Both lines stay nullopt, so the board keeps its text there. The team competition has no
        // lines for states 3 and 4, the stage NextStepString names with the 32 message.
        return false;
    } else if (st % 2 == 0) {
        // Even states from 2 to 12 are stages being played and show a name without dates.
        a = DisplayText(title);
        b = Logic_GetStringQVTMatchState(st);
    } else {
        // Odd states are waits, timed by a setting that depends on the stage: 1 uses the minor
        // wait, 3, 5 and 7 the major one, 9 and 11 the final one. State 9 with a final wait of 600
        // shows the 600 seconds up to its step time.
        const std::uint32_t wait = st == 1   ? table.dwMinorMatchWaitTime
                                   : st <= 7 ? table.dwMajorMatchWaitTime
                                             : table.dwFinalMatchWaitTime;
        a = DisplayText(title);
        b = dated(wait, [st](std::int64_t x, std::int64_t y) { return WaitText(st, x, y); });
    }
    notice.iNoticeType = 0;
    notice.lines[first] = a;
    notice.lines[first + 1] = b;
    return true;
}

} // namespace

bool IsOpen(std::uint8_t mainState)
{
    // One open state lies in each range that MatchNotice tells apart: 3 within 0 to 4, and 8
    // within 5 to 9.
    return mainState == 3 || mainState == 8;
}

SState ReadState()
{
    if (CQelTTolvar* tolvar = Avatar_Tolvar()) {
        const sTOLVAR_UPDATE_MATCH_STATE_INFO match[2] = {tolvar->GetMatchStateInfo(0), tolvar->GetMatchStateInfo(1)};
        return FromRecords(tolvar->GetStateInfo(), match, tolvar->GetJoinInfo());
    }
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    const SQelTolvarStateBlock* kept = global ? global->GetTolvarStateBlock() : nullptr;
    // With neither source the defaults come back: main state 0 makes NextStepString return an
    // empty line, and the zero step times make MatchNotice show the loading text.
    return kept ? FromRecords(kept->sStateInfo, kept->asMatchStateInfo, kept->sJoinInfo) : SState{};
}

const sTOLVAR_SETTINGS* Table()
{
    CTableContainer* tables = API_GetTableContainer();
    auto* table = tables ? dynamic_cast<CTolvarTable*>(tables->GetTable(CTableContainer::TABLE_TOLVAR)) : nullptr;
    // Null when the container, the table or its settings are missing. MatchNotice takes a
    // reference, so callers must check first.
    return table ? table->GetSettings() : nullptr;
}

SNotice MatchNotice(const sTOLVAR_SETTINGS& table, const SState& state)
{
    SNotice notice;
    if (state.abyMatchState[0] == 13 && state.abyMatchState[1] == 13) {
        notice.iNoticeType = 1;
        notice.bAskIndividualPrize = notice.bAskTeamPrize = true;
        // Main states 0 to 4 give kind 0, 5 to 9 give kind 1, and higher ones have no next
        // opening. The opening is read from the other kind's columns: kind 1 uses the junior ones,
        // kind 0 the plain ones.
        const int kind = state.byMainState <= 4 ? 0 : state.byMainState <= 9 ? 1 : -1;
        const bool adult = kind == 1;
        const std::int64_t start =
            kind < 0 ? -1
                     : CalcTolvarNextStartTime(state.anMatchTime[0], adult ? table.byJuniorOpenTerm : table.byOpenTerm,
                                               adult ? table.byJuniorOpenDayOfWeek : table.byOpenDayOfWeek,
                                               adult ? table.byJuniorOpenHour : table.byOpenHour,
                                               adult ? table.byJuniorOpenMinute : table.byOpenMinute);
        // -1 stands for no planned date. Comparing only the low 32 bits also catches a -1 that was
        // widened from an unsigned value, 4294967295.
        const std::wstring when = kind < 0 || static_cast<std::int32_t>(start) == -1
                                      ? DisplayText("DST_TOLVAR_NEWS_NOPLAN")
                                      : std::wstring(Logic_GetQVTDateString(Local(start, "SetMatchNotice - ")));
        notice.lines[2] = qvt_text::Format("DST_TOLVAR_NEWS_NEXT_TREVIK_OPEN", {when}, 128);
        return notice;
    }
    Part(table, false, state.abyMatchState[0], state.anMatchTime[0], notice);
    Part(table, true, state.abyMatchState[1], state.anMatchTime[1], notice);
    return notice;
}

std::optional<std::wstring> PrizeText(int type, std::uint8_t matchType, const std::wstring& winner,
                                      const std::wstring& runnerUp)
{
    const bool team = matchType == 1;
    const char* w = team ? "DST_TOLVAR_NEWS_NOTICE_PRIZE_TEAM_WINNER" : "DST_TOLVAR_NEWS_NOTICE_PRIZE_WINNER";
    const char* s =
        team ? "DST_TOLVAR_NEWS_NOTICE_PRIZE_TEAM_SECOND_WINNER" : "DST_TOLVAR_NEWS_NOTICE_PRIZE_SECOND_WINNER";
    const char* n = team ? "DST_TOLVAR_NEWS_NTOCIE_NOT_PRIZE_TEAM" : "DST_TOLVAR_NEWS_NOTICE_NOT_PRIZE";
    const char* l = team ? "DST_TOLVAR_NOTICE_PARTY" : "DST_TOLVAR_NOTICE_SOLO";
    std::wstring body;
    // Without a winner the runner-up is ignored, even when one is given.
    if (winner.empty())
        body = DisplayText(n);
    else if (runnerUp.empty())
        body = qvt_text::Format(w, {winner}, 128);
    else
        body = qvt_text::Format(w, {winner}, 128) + L", " + qvt_text::Format(s, {runnerUp}, 128);
    std::wstring line;
    if (type == 0)
        line = body;
    else if (type == 1)
        line = DisplayText(l) + L" : " + body;
    else
        return std::nullopt;
    // The cut comes after the label is added, so an overlong line loses the end of the runner-up's
    // text first.
    if (line.size() > 256)
        line.resize(256);
    return line;
}

std::wstring NextStepString(const SState& state, std::uint8_t matchType, const std::wstring& previous)
{
    // No match type (255) or a closed main state clears the line, whereas a state the switch does
    // not list returns `previous`, so the ticker keeps what it had.
    if (matchType == 255 || !IsOpen(state.byMainState))
        return {};
    const int i = matchType == 0 ? 0 : 1;
    const std::uint8_t st = state.abyMatchState[i];
    const std::wstring type = Logic_GetStringQVTMatchType(matchType);
    const std::wstring remain = Logic_GetQVTRemainTimeString(state.adwRemain[i]);
    // Each stage has a wait and a play state: 3 and 4 give 32, 5 and 6 give 16, 7 and 8 give 8.
    // The switch calls this for those six only.
    auto stage = [](std::uint8_t s) {
        return DisplayText(s <= 4   ? "DST_TOLVAR_PROGRESS_MESSAGE_32"
                           : s <= 6 ? "DST_TOLVAR_PROGRESS_MESSAGE_16"
                                    : "DST_TOLVAR_PROGRESS_MESSAGE_8");
    };
    switch (st) {
    case 0: return qvt_text::Format("DST_TOLVAR_NEWS_INFO_STATE_REGISTER", {type, remain}, 256);
    case 1: return qvt_text::Format("DST_TOLVAR_NEWS_INFO_STATE_WAIT_MINOR_MATCH", {type, remain}, 256);
    case 2: return qvt_text::Format("DST_TOLVAR_NEWS_INFO_STATE_MINOR_MATCH", {type}, 256);
    case 3:
    case 5:
    case 7: return qvt_text::Format("DST_TOLVAR_NEWS_INFO_STATE_WAIT_MAJOR_MATCH", {type, stage(st), remain}, 256);
    case 4:
    case 6:
    case 8: return qvt_text::Format("DST_TOLVAR_NEWS_INFO_STATE_MAJOR_MATCH", {type, stage(st)}, 256);
    case 9: return qvt_text::Format("DST_TOLVAR_NEWS_INFO_STATE_WAIT_SEMIFINAL_MATCH", {type, remain}, 256);
    case 10: return qvt_text::Format("DST_TOLVAR_NEWS_INFO_STATE_SEMIFINAL_MATCH", {type}, 256);
    case 11: return qvt_text::Format("DST_TOLVAR_NEWS_INFO_STATE_WAIT_FINAL_MATCH", {type, remain}, 256);
    case 12: return qvt_text::Format("DST_TOLVAR_NEWS_INFO_STATE_FINAL_MATCH", {type}, 256);
    case 13: return qvt_text::Format("DST_TOLVAR_NEWS_INFO_STATE_MATCH_END", {type}, 256);
    default: return previous;
    }
}

} // namespace qvt_news
