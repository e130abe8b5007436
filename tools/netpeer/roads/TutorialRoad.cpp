// The servers' acts on the demo's tutorial road, once the game entry has asked for the tutorial: its
// queue's notice, its world under the tutorial's rule, and the quest giver alone there.
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/DemoWorld.h"

namespace vyr::netpeer {

void DemoRoadPeer::TutorialEntry(EntryStep step, EntryParts& parts)
{
    if (!m_bTutorial)
        return;
    switch (step) {
    case EntryStep::Company:
        // The tutorial is the avatar's alone: only the quest giver its quest sends it to stands there.
        parts.bodies->push_back(NpcCreate(kDemoQuestGiver, kDemoQuestGiverRow));
        parts.taken = true;
        break;
    case EntryStep::Quests:
        // The tutorial's avatar has taken no quest yet.
        parts.taken = true;
        break;
    case EntryStep::GameEntry:
        // The tutorial's queue is empty: its notice comes first, and the entry goes on at once.
        parts.bodies->insert(parts.bodies->begin(), TutorialWaitNfy(0));
        break;
    case EntryStep::World:
        // The tutorial's world is the demo world under the tutorial's rule.
        parts.rule = kTutorialRule;
        break;
    default: break;
    }
}

} // namespace vyr::netpeer
