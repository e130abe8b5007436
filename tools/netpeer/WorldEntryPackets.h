// The game server's world-entry replies as the scripted peer sends them,
// written through their layouts (VyrShared/VyrWire/packets/VyrGamePackets.h):
//   GU_AVATAR_CHAR_INFO: the avatar's handle, its profile and its state
//     (51-byte base, then its detail);
//   GU_AVATAR_ITEM_INFO: the item profiles of ItemPackets.h, serials from 0x7000;
//   GU_AVATAR_SKILL_INFO: a count and its records;
//   GU_AVATAR_WORLD_INFO: position, direction, the world record and the dojos;
//   GU_AVATAR_INFO_END.
// The profile, the world record and the quests in progress go through their
// layouts (sPC_PROFILE_RECORD, sWORLD_RECORD, SQuestProgressRecord); the
// state, skill and quest item records are the simulation's and are filled
// byte by byte.
// State offsets: 0 u8 state id, 26 three f32 position, 38 three f32 direction.
#pragma once
#include "tools/netpeer/ScriptedPeer.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vyr::netpeer {

struct AvatarDescription {
    std::uint32_t handle = 0;
    std::uint32_t pcTblidx = 0;
    bool adult = true;
    std::u16string name;
    std::uint32_t charId = 0;
    std::uint8_t level = 1;
    std::uint32_t lp = 0, maxLp = 0, ep = 0, maxEp = 0;
    std::uint32_t maxRp = 0;
    std::uint32_t exp = 0, maxExp = 0;
    std::uint32_t money = 0;
    std::uint16_t attackSpeedRate = 0;
    float walkSpeed = 0, runSpeed = 0;
    float attackRange = 0;
    float position[3] = {0, 0, 0};
    float direction[3] = {0, 0, 1};
    std::uint16_t stateDetailBytes = 0; // appended after the 51-byte base
    std::uint32_t helpHints = 0;        // the help hints already shown
    std::uint8_t bindType = 0;
    std::uint32_t bindWorld = 0xFFFFFFFF;
    std::uint32_t bindObject = 0xFFFFFFFF;
    bool canChangeClass = false;
    std::uint8_t mixLevel = 0;
    std::uint32_t mixExp = 0;
    // The account's game-master flag (1 marks one).
    std::uint8_t gameMaster = 0;
};

Bytes AvatarCharInfo(const AvatarDescription& avatar);
// `claimedCount` overrides the count byte (a server that lies about it).
Bytes AvatarItemInfo(std::uint8_t start, std::uint8_t records, int claimedCount = -1);
Bytes AvatarSkillInfo(std::uint8_t records, int claimedCount = -1);
// The same with learned skills: each a table id and its slot, ready to use.
struct LearnedSkill {
    std::uint32_t tblidx = 0;
    std::uint8_t slot = 0;
};
Bytes AvatarSkillInfo(const std::vector<LearnedSkill>& skills);
// GU_AVATAR_QUICK_SLOT_INFO: each slot of the bar a table id (skill, combo, action), its slot, its kind
// (0 item, 1 skill, 2 combo, 3 action) and, for an item, its handle.
struct QuickSlotRecord {
    std::uint32_t tblidx = 0xFFFFFFFF;
    std::uint8_t slot = 0;
    std::uint8_t kind = 1;
    std::uint32_t item = 0xFFFFFFFF;
};
Bytes AvatarQuickSlotInfo(const std::vector<QuickSlotRecord>& slots);

// One quest the server keeps running, as its 85-byte version-0 record: at
// container `cont`, registered by the action (regCont, regAct), with one limit
// timer (timerCont, timerAct) holding the milliseconds left.
struct QuestInProgress {
    std::uint16_t questId = 0;
    std::uint8_t cont = 0;
    std::uint8_t regCont = 255;
    std::uint8_t regAct = 255;
    std::uint8_t timerCont = 255;
    std::uint8_t timerAct = 255;
    std::uint32_t remainMs = 0;
    // The server event it waits on (255: none) and the counts the server holds for it.
    std::uint8_t eventCont = 255;
    std::uint8_t eventAct = 255;
    std::array<std::uint32_t, 4> eventCounts{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
};
// GU_AVATAR_QUEST_PROGRESS_INFO: a count and the records.
Bytes AvatarQuestProgressInfo(const std::vector<QuestInProgress>& quests);
// One quest item the avatar holds: its table index, count and quest slot.
struct QuestItemHeld {
    std::uint32_t tblidx = 0;
    std::uint8_t count = 1;
    std::uint8_t pos = 0;
};
// GU_AVATAR_QUEST_INVENTORY_INFO: a count and the 6-byte records.
Bytes AvatarQuestInventoryInfo(const std::vector<QuestItemHeld>& items);
// A dojo of the world: its id and level, without an emblem.
struct DojoRecord {
    std::uint32_t id = 0;
    std::uint8_t level = 0;
};
// The handle of the world's first trigger object: the world record's trigger-object offset,
// to which each object of the world's object table adds its place in the table.
inline constexpr std::uint32_t kTriggerObjectBase = 0x100000;
// The rest of the world record: the rule's second value, the difficulty,
// the countdown flag and the time-machine quest's state.
struct WorldRecordRest {
    std::uint8_t ruleValue2 = 0;
    std::uint8_t difficulty = 0;
    bool countdown = false;
    std::uint8_t timeQuestState = 0;
    // The world instance; 0 is the record's own number. A record of the same instance loads nothing new.
    std::uint32_t worldId = 0;
};
// The avatar appears at `position`, facing north.
Bytes AvatarWorldInfo(std::uint32_t worldTblidx = 0, std::uint8_t ruleType = 0, std::uint32_t ruleIndex = 0,
                      const std::vector<DojoRecord>& dojos = {}, std::array<float, 3> position = {},
                      const WorldRecordRest& rest = {});
Bytes AvatarInfoEnd();
// The tutorial's queue: that many players wait before the avatar.
Bytes TutorialWaitNfy(std::uint16_t waiting);

// Objects in the world: where one stands and the server state it is in.
struct ObjectPlacement {
    std::uint32_t handle = 0;
    float position[3] = {0, 0, 0};
    float direction[3] = {0, 0, 1};
    std::uint8_t state = 2; // standing
};
// GU_OBJECT_CREATE: u32 handle, u8 kind, the brief, the state.
// A player's brief (kind 0) is 268 bytes: u32 PC table id at 4, u8 adult at 8,
// name at 9, LP at 81 and 85, level at 93, f32 run speed at 94. A monster's
// (kind 2) is 53: u32 monster table id at 0, LP at 4 and 10, f32 walk and run
// speeds at 16 and 20. An NPC's (kind 1) is 52: u32 NPC table id at 0, LP at
// 4 and 10.
Bytes PlayerCreate(const ObjectPlacement& at, std::uint32_t pcTblidx, const std::u16string& name, float runSpeed);
Bytes MonsterCreate(const ObjectPlacement& at, std::uint32_t mobTblidx, float runSpeed);
// One standing `forward` ahead of `at` and `side` to the left (to the right where it is negative) of one there
// facing `facing` on the ground (north without a facing), facing back: the left of one facing +z is +x.
ObjectPlacement Ahead(std::uint32_t handle, const std::array<float, 3>& at, const std::array<float, 3>& facing,
                      float forward, float side);
Bytes NpcCreate(const ObjectPlacement& at, std::uint32_t npcTblidx);
// GU_OBJECT_CREATE of an object of `kind` (eVyrSpawnKind): its brief as given, then its state record.
Bytes ObjectCreate(const ObjectPlacement& at, std::uint8_t kind, const Bytes& brief);
// GU_OBJECT_DESTROY: u32 handle.
Bytes ObjectDestroy(std::uint32_t handle);
// GU_TOBJECT_UPDATE_STATE: u32 handle, u32 object table index, u8 main state,
// u8 sub state, u32 milliseconds the state has already run.
Bytes TObjectUpdateState(std::uint32_t handle, std::uint32_t objectTblidx, std::uint8_t mainState,
                         std::uint8_t subState, std::uint32_t elapsedMs = 0);
// GU_TS_TRIGGER_OBJECT_DIALOG_NFY: u32 handle of the trigger object that speaks, u8 the way it is
// shown (0 in the NPC menu, 1 as a balloon), u32 the quest text's table index.
Bytes TSTriggerObjectDialogNfy(std::uint32_t handle, std::uint8_t dialogType, std::uint32_t textTblidx);
// GU_UPDATE_CHAR_STATE: u32 handle, the state.
// `detailBytes` follow the state's common part (fainting has one).
Bytes CharUpdateState(const ObjectPlacement& at, std::size_t detailBytes = 0);
// A destination move (state 8) from where the object stands to `to`, at
// run pace: pace 1 at detail byte 0, the node count at 15, the node at 16.
Bytes CharDestMove(const ObjectPlacement& from, const float (&to)[3]);
// A follow (state 9) of `target` from where the object stands, to within `range`: the u32 target at detail
// byte 0, the f32 range at 4, the reason 0 at 8 and the form on the ground at 9, of its 22.
Bytes CharFollowMove(const ObjectPlacement& from, std::uint32_t target, float range);
// GU_CHAR_ACTION_ATTACK (53 bytes): attacker, u32 target at 6, u32 sync
// id at 10, u8 at 14 (bit 0 chained, bits 1-7 result), u32 damage at 15, u8
// sequence at 19, f32 reflected at 20, u8 guard kind at 24, the LP and EP
// recovery record at 37.
struct AttackBlow {
    std::uint32_t attacker = 0;
    std::uint32_t target = 0;
    std::uint32_t syncId = 0xFFFFFFFF;
    std::uint8_t result = 0;
    std::uint32_t damage = 0;
    std::uint8_t sequence = 0;
    std::uint8_t guardKind = 255;
};
Bytes CharActionAttack(const AttackBlow& blow);
// GU_CHAR_SKILL_RES (4 bytes): u16 result.
Bytes CharSkillRes(std::uint16_t result);
// GU_CHAR_ACTION_SKILL: caster, u16 result at 6, u32 skill at 12, u8 RP
// bonus at 16 (255 none), u32 first target at 17, the location at 22, u8
// result count at 34 and 90 bytes a result from 35: u32 target, u8 result,
// then the first effect's u32 kind and f32 value.
struct SkillHit {
    std::uint32_t target = 0;
    std::uint32_t kind = 1;
    float value = 0;
};
Bytes CharActionSkill(std::uint32_t caster, std::uint32_t skill, const std::vector<SkillHit>& hits);
// GU_SKILL_TARGET_LIST_REQ (3 bytes): u8 echoed by the answer.
Bytes CharSkillTargetListReq(std::uint8_t value);
// GU_BUFF_REGISTERED (68 bytes): the object's handle, the buff's index at 6, its source's table index at 7
// and kind at 11 (0 skill, 1 item), keep and remaining milliseconds at 12 and 16, a zero parameter block.
Bytes BuffRegistered(std::uint32_t handle, std::uint8_t index, std::uint32_t source, std::uint8_t kind,
                     std::uint32_t keepMs, std::uint32_t remainMs);
// GU_UPDATE_CHAR_LP (18 bytes): handle, u32 sync id at 6, LP at 10, maximum LP at 14.
Bytes CharUpdateLp(std::uint32_t handle, std::uint32_t syncId, std::uint32_t lp, std::uint32_t maxLp);
// An object says a line of its own (no text table entry): the server's speech over it.
Bytes CharDialog(std::uint32_t handle, const std::u16string& text);
// GU_UPDATE_CHAR_EXP: the character's experience now, and the gain shown, its base and its bonus.
Bytes CharUpdateExp(std::uint32_t handle, std::uint32_t exp, std::uint32_t gain, std::uint32_t base,
                    std::uint32_t bonus);
// GU_UPDATE_CHAR_LEVEL: the level before and after, and the experience the new level needs.
Bytes CharUpdateLevel(std::uint32_t handle, std::uint8_t before, std::uint8_t after, std::uint32_t maxExp);
// GU_AVATAR_ZONE_INFO: the world zone's night effect, on or off.
Bytes AvatarWorldZoneInfo(bool night);
// GU_WISHGEM_SCHEDULE_INFO: the collection event's schedule: the season on or off, its first and last second.
Bytes ZRXSchedule(bool season, std::int64_t start, std::int64_t end);
// GU_CHANGE_CLASS_AUTHORITY_CHANGED_NFY: whether the avatar may now change its class.
Bytes ChangeClassAuthorityChangedNfy(bool allowed);

} // namespace vyr::netpeer
