// The rank battle and ranking pages of the demo data: flat colours laid out
// where their windows look for their components.
#pragma once
#include <string>

namespace vyr_dialogs_tools {

class RankScriptWriter
{
public:
    // With the dojo scramble's pages.
    static bool WriteRankSet(const std::string& folder);
    // "RankingGui.srf" and ".frm": the ranking board's title, close button,
    // board choice, loading line, the PvP board's headers, paging and search,
    // and the underline, highlight and compare-arrow surfaces its rows take.
    static bool WriteRankingBoard(const std::string& folder);
    // "RBBoard.rsr", ".srf" and ".frm": the arena board's titles, its five
    // rows' place, kind buttons, apply and cancel, scroll and focus.
    static bool WriteRBBoard(const std::string& folder);
    // "RankBattleSide.srf", "RankBattleSideIcon.frm", "RankBattleSideView.frm":
    // the side icon and its view's message and close button.
    static bool WriteRankBattleSide(const std::string& folder);
    // The match: "RBDirection.frm" (the introduction's title, team and member
    // movies, the versus and the score), "RBResult.frm" (the result movie, its
    // bar, team names and boxes), "RankBattleInfo.frm" (the side dialog) and
    // their movies under flash_cuadros.
    static bool WriteRankBattleMatch(const std::string& folder);
    // "QVTGambleResult.srf" and ".frm": the capsule gamble result's slot
    // panel, guide line and close button.
    static bool WriteGambleResult(const std::string& folder);
};

} // namespace vyr_dialogs_tools
