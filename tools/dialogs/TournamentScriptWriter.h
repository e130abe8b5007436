// The tournament's pages: the bracket board with its bracket movies, the
// bracket match information dialog, the news board and the entry dialog.
#pragma once

#include <string>

namespace vyr_dialogs_tools {

class TournamentScriptWriter
{
public:
    static bool WriteTournamentSet(const std::string& folder);
    // "TolvarTournament.srf" and ".frm", and the movies "QVT_Tournament_Table"
    // (a 16-entrant bracket growing upwards, its first round along the foot)
    // and "QVT_SemiFinal_Tournament_Table" (the final four).
    static bool WriteBracketBoard(const std::string& folder);
    // "TolvarTournamentMatchInfo.srf" and ".frm".
    static bool WriteMatchInfo(const std::string& folder);
    // "QVTNewsGui.srf" and ".frm": title, headline, tab mark, picture, page,
    // four notice lines, the ticker and the five buttons.
    static bool WriteNewsBoard(const std::string& folder);
    // "QVTRequestGui.srf" and ".frm".
    static bool WriteEntryDialog(const std::string& folder);
    // "TolvarMinorDirection.frm" and "TolvarMajorDirection.frm", laid out for
    // 1024 x 768, with their movies: a band of its own colour each, the
    // winner's and the teams' saying when their text shows.
    static bool WriteMatchDirections(const std::string& folder);
    // "TolvarResult.srf" and "TolvarMinorResult.frm": the preliminary's result
    // movie (its parts revealed one by one) over a bar, with the narration's movie.
    static bool WriteMinorResult(const std::string& folder);
    // "TolvarResult.srf" and "TolvarResult.frm": the knock-out's and the final's result, red's side on the
    // left and blue's on the right of one panel over the bar, with the narration's movie.
    static bool WriteMatchResult(const std::string& folder);
    // "QVTMatchObserverVersusGui.srf" and ".frm": the spectator's bar, red plate left, blue right.
    static bool WriteObserverVersus(const std::string& folder);
    // The final match event's pages: "TolvarFinalDirection.frm" with the
    // final's own titles, rounds and counter; "TolvarMatchInfo.srf" and
    // "TolvarFinalMatchInfo.frm" (the side dialog); "TolvarAward.frm" with the
    // award movie that reveals its rows (semifinalists, runner-up, winner).
    static bool WriteFinalMatch(const std::string& folder);
    // "TolvarMatchInfo.srf" and "TolvarMajorMatchInfo.frm": the knock-out's side dialog, 200 x 240.
    static bool WriteMajorMatchInfo(const std::string& folder);
    // The preliminary's side dialog.
    static bool WriteMinorMatchInfo(const std::string& folder);
    // "QVTMatchIndiObBlueGui" and "QVTMatchIndiObRedGui" (".srf", ".frm"): a fighter's panel,
    // 260 x 70, its name and level over the life and energy gauges.
    static bool WriteIndividualObservers(const std::string& folder);
    // "QVTMatchTeamObBlueGui" and "QVTMatchTeamObRedGui" (".srf", ".frm"): a party fighter's row,
    // 127 x 45, its class icon, name and level over the life and energy gauges.
    static bool WriteTeamObservers(const std::string& folder);
};

} // namespace vyr_dialogs_tools
