// The dialog and conversation requests that the quest and the player-trigger
// agencies raise alike on behalf of their controllers: each one event to the
// dialogs, keyed by the container or action asking.
#pragma once

#include <cstdint>
#include <memory>

#include "VyrShared/VyrTrigger/VyrTSDefine.h"

class CVyrTSActHint;
class CVyrTSActNPCConv;
class CVyrTSActObjConv;
class CVyrTSActOpenWindow;
class CVyrTSActPCConv;
class CVyrTSContNarration;
class CVyrTSContProposal;
class CVyrTSContReward;
class CVyrTSContUnifiedNarration;
class CVyrTSContUsrSel;
class CVyrUnifiedQuestNarration;

class CVyrTSCDialogRequest
{
public:
    // The quest's own words for a reward dialog; a player trigger has none.
    struct sQUEST_WORDS {
        std::uint32_t uiTitle = 0xFFFFFFFF;
        std::uint32_t uiGoal = 0xFFFFFFFF;
        std::uint32_t uiSort = 0xFFFFFFFF;
        std::uint32_t uiGrade = 0xFFFFFFFF;
        std::uint32_t uiGradeType = 0xFFFFFFFF;
    };

    // Without a reward container the dialog shows no rewards and no amounts.
    static void Proposal(const sTS_KEY& key, CVyrTSContProposal& proposal, CVyrTSContReward* reward);
    static void Reward(const sTS_KEY& key, CVyrTSContReward& reward, const sQUEST_WORDS& words);
    // At most ten branches in ascending branch id; false for a selection kind the dialogs do not know.
    static bool UserSelection(const sTS_KEY& key, CVyrTSContUsrSel& select, std::uint32_t title);
    static void Narration(const sTS_KEY& key, CVyrTSContNarration& narration);
    // Plays the container's narration record in `player`, which drops one
    // playing before; false, with no player, when the record is missing, not
    // for the player's eyes or does not build.
    static bool PlayUnifiedNarration(std::unique_ptr<CVyrUnifiedQuestNarration>& player, const sTS_KEY& key,
                                     const CVyrTSContUnifiedNarration& narration);
    static void NPCConv(const sTS_KEY& key, const CVyrTSActNPCConv& action);
    static void ObjConv(const sTS_KEY& key, const CVyrTSActObjConv& action);
    static void Hint(const CVyrTSActHint& action);
    // Window types 0 to 4; type 0 names its table entry.
    static void OpenWindow(const CVyrTSActOpenWindow& action);
    static void PCConv(const CVyrTSActPCConv& action);
};
