// The dice dialogs' pages and their dice movie, written as flat colours where
// their components are expected.
#pragma once

#include <string>

namespace vyr_dialogs_tools {

class DiceScriptWriter
{
public:
    // "Dice.srf", "ActionDice.frm" (the action and select-winner dice) and
    // "ItemDice.frm" (the party inventory dice with its item slot and gauge).
    static bool WriteDicePages(const std::string& folder);
    // The movie "Dice_play.swf": a die standing still, its "roll" part that
    // spins and asks for the number once, and its "play" and "click" parts
    // that settle and end the movie.
    static bool WriteDiceMovie(const std::string& folder);
    static bool WriteDiceSet(const std::string& folder) { return WriteDicePages(folder) && WriteDiceMovie(folder); }

    // The movie's side and where its parts begin.
    static constexpr int kMovieSide = 64;
    static constexpr int kRollFrame = 1, kAskFrame = 6, kSettleFrame = 11, kLastFrame = 14;
};

} // namespace vyr_dialogs_tools
