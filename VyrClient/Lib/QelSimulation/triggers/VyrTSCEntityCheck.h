// What the client itself can tell of a trigger's entities, for the quest and
// the player-trigger receivers alike: whether an event entity matches the game
// event under test, whether a condition holds for the avatar, and the key an
// action hands to its controller.
#pragma once

#include <cstdint>

#include "VyrShared/VyrTrigger/VyrTSDefine.h"

class CQelTSEntity;
class CVyrTSQAgency;
class CVyrTSTCtrl;

class CVyrTSCEntityCheck
{
public:
    // Results of a run.
    static constexpr unsigned int kPass = 0;
    static constexpr unsigned int kNotNow = 1;
    static constexpr unsigned int kNever = 2;
    static constexpr unsigned int kInvalid = 0x10000000;

    static unsigned int RunEvent(CQelTSEntity& entity, const CVyrTSTCtrl& ctrl);
    // `quests` keeps the cleared and the running quests; with `outMessage` a
    // failing condition that names a message tells the player, with the quest's title.
    static unsigned int RunCondition(CQelTSEntity& entity, const CVyrTSTCtrl& ctrl, const CVyrTSQAgency* quests,
                                     bool outMessage);
    // A condition the client cannot evaluate: one line in the trigger log, and never.
    static unsigned int NotSupported(const CQelTSEntity& entity, const CVyrTSTCtrl& ctrl);
    // The action's key {0xFF, trigger, group, container, action}: the controller sets the kind.
    static sTS_KEY ActionKey(CQelTSEntity& action, const CVyrTSTCtrl& ctrl);
    // The trigger, group and container ids of the entity for a log line; 255 where there is none.
    static void Where(const CQelTSEntity& entity, const CVyrTSTCtrl& ctrl, int& triggerId, int& groupId,
                      int& containerId);
};
