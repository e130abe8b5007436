// The demo's trigger archives: the quest, player and object archives under
// "ts", each holding a trigger for every type of the game's catalogue.
#pragma once

#include "VyrShared/VyrTrigger/VyrTSQuestDefine.h"

#include <cstdint>
#include <string>

namespace vyr_demo {

// A time-machine quest that runs against its time limit: its register action
// (action 1), its limit's timer (action 2) and its goal, five of the monster
// Grul's group felled (action 3, the server's event), stand in container 1 of
// group 0; its reward, experience and kolda, stands in container 4, which the
// register action names.
constexpr unsigned short kQuestTimed = 1201;
constexpr std::uint32_t kTitleQuestTimed = 71201;
constexpr std::uint32_t kGoalQuestTimed = 81201;
constexpr std::uint32_t kHistoryQuestTimed = 51201;
// Its message, which NPC 1 says in the NPC menu once the quest is picked there (container 3).
constexpr std::uint32_t kTextQuestTimed = 91201;
constexpr std::uint32_t kNpcQuestTimed = 1;
constexpr std::uint32_t kPartyMonsterDemo = 1;
constexpr std::uint32_t kMonstersQuestTimed = 5;
constexpr std::uint32_t kExperienceQuestTimed = 300, kKoldaQuestTimed = 120;
constexpr std::uint8_t kContainerGoal = 1, kActionGoal = 3;
// Another id keeps the script, with title 70000 + id, goal 80000 + id, story 50000 + id and message 90000 + id.
std::string ScriptQuestTimed(unsigned short tid);
// The server's progress record of that quest (or another of the same script): waiting at container 2, registered
// in container 1, its limit holding the milliseconds left.
sPROGRESS_QUEST_INFO LogQuestTimed(std::uint32_t leftMs, std::uint8_t version = 0,
                                                unsigned short tid = kQuestTimed);

// A first quest that starts as the avatar enters the demo world within 20
// units of its middle, registers, finds its goal met and ends cleared.
constexpr unsigned short kQuestFirstSteps = 1202;
constexpr std::uint32_t kTitleQuestFirstSteps = 71202;
std::string ScriptFirstSteps();

// A quest the server's event 9002 offers: accepted, it registers and asks at
// once for its hand-in, a default reward of experience and a choice between
// money and a lucky draw; its texts stand in the quest text table.
constexpr unsigned short kQuestErrand = 1203;
constexpr std::uint32_t kEventErrand = 9002;
constexpr std::uint32_t kTitleErrand = 71203, kGoalErrand = 81203, kTextErrand = 91203, kCategoryErrand = 61203;
std::string ScriptErrand();

// A player trigger that the server's event 9001 starts as the door by the
// house opens: a line for the player and a mark in its script state, then its end.
constexpr unsigned short kTriggerDoor = 1000;
constexpr std::uint32_t kEventDoor = 9001;
constexpr std::uint32_t kTextDoor = 71000;
// What the door says when the server has it call the player (the shop road), in the NPC menu.
constexpr std::uint32_t kDoorCallText = 71001;
// The camp's broadcast after the chat: the server's notice about the coming storm.
constexpr std::uint32_t kTextBroadcast = 71300;
std::string ScriptTriggerDoor();

// The tutorial's quest, which the tutorial's timeline orders at its first step: it registers at once and
// waits for the avatar at the quest giver (NPC 1); its texts stand in the quest text table.
constexpr unsigned short kTutorialQuest = 1204;
constexpr std::uint32_t kTutorialQuestTitle = 71204, kTutorialQuestGoal = 81204;
std::string TutorialQuestScript();
// The tutorial's timeline (script\tl.lua): its first group orders that quest; the second waits for the
// quest's completion; the third has the quest giver broadcast his praise for four seconds.
constexpr std::uint32_t kTutorialPraise = 71205;
std::string TutorialTimeline();
bool WriteTutorialTimeline(const std::string& folder);

bool WriteTriggersDemo(const std::string& dataFolder);

} // namespace vyr_demo
