// Builders of the world-entry replies.
#include "tools/netpeer/WorldEntryPackets.h"

#include "tools/netpeer/ItemPackets.h"
#include "tools/netpeer/PacketBytes.h"

#include "VyrShared/VyrWire/packets/VyrCharUpdatePackets.h"
#include "VyrShared/VyrWire/packets/VyrCollectionEventPackets.h"
#include "VyrShared/VyrWire/packets/VyrGamePackets.h"
#include "VyrShared/VyrWire/packets/VyrMovePackets.h"
#include "VyrShared/VyrWire/packets/VyrObjectPackets.h"
#include "VyrShared/VyrWire/packets/VyrSkillPackets.h"
#include "VyrShared/VyrWire/packets/VyrTriggerObjectPackets.h"
#include "VyrShared/VyrWire/records/VyrQuestProgressRecord.h"
#include "VyrShared/VyrWire/VyrResultCode.h"
#include "VyrShared/VyrWire/records/VyrCharStateRecords.h"
#include "VyrShared/VyrWire/records/VyrPacketHeadRecords.h"
#include "shared/rules/VyrCharState.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"

#include <algorithm>
#include <cmath>

namespace vyr::netpeer {

namespace {

// A state record: its common part by its fields (its id, no aspect, its
// position and direction), then `detailBytes` zeros of detail.
Bytes StateRecord(std::uint8_t id, const float (&position)[3], const float (&direction)[3], std::size_t detailBytes)
{
    SCharStateBaseRecord base;
    base.byStateID = id;
    base.sAspectState.byAspectStateId = ASPECTSTATE_INVALID;
    std::copy_n(position, 3, base.vCurLoc.items.begin());
    std::copy_n(direction, 3, base.vCurDir.items.begin());
    Bytes state = RecordBytes(base);
    // Growing the vector only appends, so the base stays in front. With the 51-byte base, 4 detail
    // bytes give 55 in all, and 0 leaves the base alone.
    state.resize(state.size() + detailBytes, 0);
    return state;
}

// The avatar enters in state 0 whatever the description holds; only its position, direction and
// detail size are taken from there.
Bytes AvatarState(const AvatarDescription& a)
{
    return StateRecord(0, a.position, a.direction, a.stateDetailBytes);
}

} // namespace

// Two parts travel in one packet: the fixed-size profile, written into its own field, and the
// state, whose length varies and is therefore announced by a size field.
Bytes AvatarCharInfo(const AvatarDescription& a)
{
    sPC_PROFILE_RECORD profile;
    profile.tblidx = a.pcTblidx;
    profile.bIsAdult = a.adult ? 1 : 0;
    // Copies at most 16 units. A longer name is cut there, a shorter one leaves the remaining
    // units at the record's default, and no terminator is added.
    for (std::size_t i = 0; i < a.name.size() && i < 16; ++i)
        profile.awchName[i] = static_cast<std::uint16_t>(a.name[i]);
    profile.charId = a.charId;
    profile.byLevel = a.level;
    profile.dwCurLP = a.lp;
    profile.dwMaxLP = a.maxLp;
    profile.dwCurEP = a.ep;
    profile.dwMaxEP = a.maxEp;
    profile.dwMaxRP = a.maxRp;
    profile.dwExp = a.exp;
    profile.dwMaxExp = a.maxExp;
    profile.dwKolda = a.money;
    profile.wAttackSpeedRate = a.attackSpeedRate;
    profile.fAttackRange = a.attackRange;
    profile.fWalkSpeed = a.walkSpeed;
    profile.fRunSpeed = a.runSpeed;
    profile.dwHelpHintBits = a.helpHints;
    profile.byBindType = a.bindType;
    profile.bindWorldId = a.bindWorld;
    profile.bindObjectTblidx = a.bindObject;
    profile.bCanChangeClass = a.canChangeClass ? 1 : 0;
    profile.byMixLevel = a.mixLevel;
    profile.dwMixExp = a.mixExp;
    // Passed on as the number given, unlike the flags above, which are reduced to 0 or 1.
    profile.bIsGameMaster = a.gameMaster;

    sGU_AVATAR_CHAR_INFO p;
    p.handle = a.handle;
    Vyr_WriteRecord(profile, p.sPcProfile);
    const Bytes state = AvatarState(a);
    // The size is taken from the bytes just built, so it follows stateDetailBytes by itself. The
    // field has 16 bits, so base and detail together must fit in them.
    p.wCharStateSize = static_cast<std::uint16_t>(state.size());
    p.sCharState.Set(state);
    return Wire(p.Body());
}

// Serials from 0x7000 + position; the count byte may claim more or fewer than come.
Bytes AvatarItemInfo(std::uint8_t start, std::uint8_t records, int claimedCount)
{
    std::vector<ItemRecord> items(records);
    // Start 2 with 3 records gives the serials 0x7002, 0x7003 and 0x7004, so batches that cover
    // different positions never share a serial.
    for (std::size_t i = 0; i < records; ++i)
        items[i].handle = 0x7000 + static_cast<std::uint32_t>(start + i);
    // ItemProfiles yields the finished message, which is read back into the layout so that the
    // count can be replaced without touching the records.
    const Bytes profiles = ItemProfiles(start, items);
    sGU_AVATAR_ITEM_INFO p;
    p.Read(profiles.data(), static_cast<int>(profiles.size()));
    // A negative claim keeps the count that was read back. Any other is cut to 8 bits, so 300
    // would be sent as 44.
    if (claimedCount >= 0)
        p.byItemCount = static_cast<std::uint8_t>(claimedCount);
    return Wire(p.Body());
}

// Sends zero-filled records, for cases where only the count and the length matter. With 2 records
// and a claim of 5, the count byte says 5 while the bytes of two records follow.
Bytes AvatarSkillInfo(std::uint8_t records, int claimedCount)
{
    sGU_AVATAR_SKILL_INFO p;
    p.byCount = static_cast<std::uint8_t>(claimedCount < 0 ? records : claimedCount);
    p.abyRecords.Set(Bytes(std::size_t{records} * kVyrSkillInfoSize, 0));
    return Wire(p.Body());
}

Bytes AvatarSkillInfo(const std::vector<LearnedSkill>& skills)
{
    // The writer collects the records back to back, and its bytes then become the variable tail of
    // the packet. The other list builders below work the same way.
    CQelBodyWriter records;
    for (const LearnedSkill& skill : skills) {
        sSKILL_INFO record;
        record.tblidx = skill.tblidx;
        record.bySlotId = skill.slot;
        record.byRpBonusType = 255; // no RP bonus
        record.Write(records);
    }
    sGU_AVATAR_SKILL_INFO p;
    // The count is a single byte, so it matches the records only up to 255 skills.
    p.byCount = static_cast<std::uint8_t>(skills.size());
    p.abyRecords.Set(records.Bytes());
    return Wire(p.Body());
}

// Records go out in the order given, without sorting or a check for repeated slots. Each carries
// its own slot number, so the bar may have gaps.
Bytes AvatarQuickSlotInfo(const std::vector<QuickSlotRecord>& slots)
{
    CQelBodyWriter records;
    for (const QuickSlotRecord& slot : slots) {
        sQUICK_SLOT_DATA record;
        record.tblidx = slot.tblidx;
        record.bySlot = slot.slot;
        record.byType = slot.kind;
        record.hItem = slot.item;
        record.Write(records);
    }
    sGU_AVATAR_QUICK_SLOT_INFO p;
    p.byCount = static_cast<std::uint8_t>(slots.size());
    p.abyRecords.Set(records.Bytes());
    return Wire(p.Body());
}

// A version-0 record: the limit timer in the first slot, the other slots and
// the exception group unset (all bits), the server event as the quest gives
// it, the script's values 0.
Bytes AvatarQuestProgressInfo(const std::vector<QuestInProgress>& quests)
{
    CQelBodyWriter records;
    for (const QuestInProgress& q : quests) {
        SQuestProgressRecord record;
        record.byVer = 0;
        record.tId = q.questId;
        record.byReserved = 0xFF;
        record.wQState = 0;
        record.tcQuestInfo = q.cont;
        record.tcPreQuestInfo = 0;
        // All timer slots are marked unset before the first is filled. In the other order this
        // loop would overwrite the quest's remaining time.
        for (SQuestTimerRecord& slot : record.sETSlot.items)
            slot.uiRemainTime = 0xFFFFFFFF;
        // The whole first slot is replaced. A quest left at its defaults therefore sends 255, 255
        // and 0 ms here, not the all-bits mark of the other slots.
        record.sETSlot[0] = {.tcId = q.timerCont, .taId = q.timerAct, .uiRemainTime = q.remainMs};
        record.sSToCEvtData.tcId = q.eventCont;
        record.sSToCEvtData.taId = q.eventAct;
        // All four counts are copied at once; those the quest leaves alone go out as 0xFFFFFFFF.
        record.sSToCEvtData.aUserData.items = q.eventCounts;
        record.tgExcCGroup = 0xFF;
        record.tcRegQInfo = q.regCont;
        record.taRegQInfo = q.regAct;
        record.Write(records);
    }
    sGU_AVATAR_QUEST_PROGRESS_INFO p;
    p.byCount = static_cast<std::uint8_t>(quests.size());
    p.abyRecords.Set(records.Bytes());
    return Wire(p.Body());
}

// Stack counts and positions are sent as held. A count of 0 or two items in one position is not
// filtered out.
Bytes AvatarQuestInventoryInfo(const std::vector<QuestItemHeld>& items)
{
    CQelBodyWriter records;
    for (const QuestItemHeld& item : items) {
        sQUEST_INVENTORY_INFO record;
        record.tblidx = item.tblidx;
        record.byCurStackCount = item.count;
        record.byPos = item.pos;
        record.Write(records);
    }
    sGU_AVATAR_QUEST_INVENTORY_INFO p;
    p.byCount = static_cast<std::uint8_t>(items.size());
    p.abyRecords.Set(records.Bytes());
    return Wire(p.Body());
}

Bytes AvatarWorldInfo(std::uint32_t worldTblidx, std::uint8_t ruleType, std::uint32_t ruleIndex,
                      const std::vector<DojoRecord>& dojos, std::array<float, 3> position, const WorldRecordRest& rest)
{
    sGU_AVATAR_WORLD_INFO p;
    std::copy(position.begin(), position.end(), p.vCurLoc.items.begin());
    // The direction is fixed to +z; only the position can be chosen by the caller.
    p.vCurDir.items = {0.0f, 0.0f, 1.0f};
    // A world of its own record: the instance takes the record's number.
    sWORLD_RECORD world;
    // With table index 5, a worldId of 0 gives instance 5, while a worldId of 9 gives instance 9
    // of the same record.
    world.worldID = rest.worldId ? rest.worldId : worldTblidx;
    world.tblidx = worldTblidx;
    world.hTriggerObjectOffset = kTriggerObjectBase;
    world.byRuleType = ruleType;
    world.dwRuleIndex = ruleIndex;
    world.byRuleValue2 = rest.ruleValue2;
    world.byDifficulty = rest.difficulty;
    world.bCountdown = rest.countdown ? 1 : 0;
    world.byTimeQuestState = rest.timeQuestState;
    Vyr_WriteRecord(world, p.sWorldInfo);
    // Count and records both come from `dojos`, so they agree as long as there are no more than
    // 255.
    p.byDojoCount = static_cast<std::uint8_t>(dojos.size());
    CQelBodyWriter records;
    for (const DojoRecord& dojo : dojos) {
        sDOJO_BRIEF_RECORD record;
        record.dojoTblidx = dojo.id;
        record.byLevel = dojo.level;
        // No guild holds it: every emblem part is none.
        record.abyEmblem.items.fill(255);
        record.Write(records);
    }
    p.abyDojo.Set(records.Bytes());
    return Wire(p.Body());
}

Bytes AvatarInfoEnd()
{
    return Wire(sGU_AVATAR_INFO_END{}.Body());
}

Bytes TutorialWaitNfy(std::uint16_t waiting)
{
    sGU_TUTORIAL_WAIT_NFY p;
    p.wWaitingCount = waiting;
    return Wire(p.Body());
}

// The player, monster and NPC builders all end here. The state is placed directly behind the brief
// with nothing between them, so the brief must be exactly the record that `kind` calls for;
// nothing here checks it.
Bytes ObjectCreate(const ObjectPlacement& at, std::uint8_t kind, const Bytes& brief)
{
    Bytes spawn = brief;
    // No detail is added, so this suits states that consist of the common part alone.
    const Bytes state = StateRecord(at.state, at.position, at.direction, 0);
    spawn.insert(spawn.end(), state.begin(), state.end());
    sGU_OBJECT_CREATE p;
    p.handle = at.handle;
    p.byObjectType = kind;
    p.sObjectInfo.Set(spawn);
    return Wire(p);
}

// The player is an adult of level 1 with 100 of 100 LP; only the table index, name, speed and
// placement vary.
Bytes PlayerCreate(const ObjectPlacement& at, std::uint32_t pcTblidx, const std::u16string& name, float runSpeed)
{
    SPcBriefRecord brief;
    brief.tblidx = pcTblidx;
    brief.bIsAdult = 1;
    brief.awchName.Set(name);
    brief.dwCurLP = 100;
    brief.dwMaxLP = 100;
    brief.byLevel = 1;
    brief.fSpeed = runSpeed;
    for (std::size_t slot = 0; slot < brief.sItemBrief.size(); ++slot)
        brief.sItemBrief[slot].tblidx = 0xFFFFFFFF; // nothing worn
    return ObjectCreate(at, VYR_SPAWN_PC, RecordBytes(brief));
}

Bytes MonsterCreate(const ObjectPlacement& at, std::uint32_t mobTblidx, float runSpeed)
{
    SMobBriefRecord brief;
    brief.tblidx = mobTblidx;
    brief.dwCurLP = 100;
    brief.dwMaxLP = 100;
    // One speed serves for both walking and running, so the monster moves at the same rate in
    // either.
    brief.fLastWalkingSpeed = runSpeed;
    brief.fLastRunningSpeed = runSpeed;
    // If the record's layout changes size, the build stops here instead of the state behind the
    // brief moving to another offset unnoticed.
    static_assert(SMobBriefRecord::kBytes == kMobBriefBytes);
    return ObjectCreate(at, VYR_SPAWN_MOB, RecordBytes(brief));
}

// Unlike the monster's builder this sets no speeds, so they keep the record's defaults.
Bytes NpcCreate(const ObjectPlacement& at, std::uint32_t npcTblidx)
{
    SNpcBriefRecord brief;
    brief.tblidx = npcTblidx;
    brief.dwCurLP = 100;
    brief.dwMaxLP = 100;
    static_assert(SNpcBriefRecord::kBytes == kNpcBriefBytes);
    return ObjectCreate(at, VYR_SPAWN_NPC, RecordBytes(brief));
}

ObjectPlacement Ahead(std::uint32_t handle, const std::array<float, 3>& at, const std::array<float, 3>& facing,
                      float forward, float side)
{
    // Only x and z count, so looking up or down does not change the distance placed ahead.
    const float length = std::sqrt(facing[0] * facing[0] + facing[2] * facing[2]);
    // Scales the facing to length 1. A facing without a ground part would divide by zero, so it
    // falls back to north, (0, 1).
    const float fx = length > 0 ? facing[0] / length : 0, fz = length > 0 ? facing[2] / length : 1;
    // The negated facing makes the new object look back at the one it is placed before. Its state
    // stays at the placement's default.
    ObjectPlacement placed{.handle = handle, .direction = {-fx, 0, -fz}};
    // The left of (fx, fz) is (fz, -fx). From (10, 0, 10) facing +z, forward 5 and side 2 give x =
    // 10 + 0 + 2 = 12 and z = 10 + 5 - 0 = 15. Facing +x, the same values give x = 15 and z = 8.
    placed.position[0] = at[0] + fx * forward + fz * side;
    // The height is copied, so the object stands level with `at` whatever the ground is like
    // there.
    placed.position[1] = at[1];
    placed.position[2] = at[2] + fz * forward - fx * side;
    return placed;
}

Bytes ObjectDestroy(std::uint32_t handle)
{
    sGU_OBJECT_DESTROY p;
    p.handle = handle;
    return Wire(p);
}

Bytes TObjectUpdateState(std::uint32_t handle, std::uint32_t objectTblidx, std::uint8_t mainState,
                         std::uint8_t subState, std::uint32_t elapsedMs)
{
    sGU_TOBJECT_UPDATE_STATE p;
    p.handle = handle;
    p.tobjectTblidx = objectTblidx;
    p.byMainState = mainState;
    p.bySubState = subState;
    p.dwStateTime = elapsedMs;
    return Wire(p);
}

Bytes TSTriggerObjectDialogNfy(std::uint32_t handle, std::uint8_t dialogType, std::uint32_t textTblidx)
{
    sGU_TS_TRIGGER_OBJECT_DIALOG_NFY p;
    p.hTriggerObject = handle;
    p.byDialogType = dialogType;
    p.textTblidx = textTblidx;
    return Wire(p);
}

// The state update's head, the object it names, then the state record as
// given: a test's record may be shorter than its state asks, which the
// update's own layout would not write.
Bytes CharUpdateStateOf(std::uint32_t handle, const Bytes& state)
{
    SPacketSerialHead head;
    // The opcode is set by hand because these bytes are put together without the update's own
    // packet type.
    head.wOpCode = GU_UPDATE_CHAR_STATE;
    head.hSerial = handle;
    Bytes b = RecordBytes(head);
    b.insert(b.end(), state.begin(), state.end());
    return b;
}

// The detail is all zeros. A state whose detail needs real values is built as in CharDestMove and
// CharFollowMove, which append a filled record.
Bytes CharUpdateState(const ObjectPlacement& at, std::size_t detailBytes)
{
    return CharUpdateStateOf(at.handle, StateRecord(at.state, at.position, at.direction, detailBytes));
}

Bytes CharDestMove(const ObjectPlacement& from, const float (&to)[3])
{
    SDestMoveDetailRecord detail;
    detail.byMoveFlag = 1;
    detail.byDestLocCount = 1;
    std::copy_n(to, 3, detail.vFirstDestLoc.items.begin());
    // The state id is fixed here and from.state is ignored. The detail size is 0 because the
    // filled record is appended next; zeros added here would push it away from the start of the
    // detail. The direction stays that of `from` and is not turned towards `to`.
    Bytes state = StateRecord(CHARSTATE_DESTMOVE, from.position, from.direction, 0);
    const Bytes record = RecordBytes(detail);
    state.insert(state.end(), record.begin(), record.end());
    return CharUpdateStateOf(from.handle, state);
}

// Built like CharDestMove, but it names a target handle instead of a point, so no destination is
// sent. Detail fields not set here keep their defaults.
Bytes CharFollowMove(const ObjectPlacement& from, std::uint32_t target, float range)
{
    SFollowMoveDetailRecord detail;
    detail.hTarget = target;
    detail.fDistance = range;
    Bytes state = StateRecord(CHARSTATE_FOLLOWING, from.position, from.direction, 0);
    const Bytes record = RecordBytes(detail);
    state.insert(state.end(), record.begin(), record.end());
    return CharUpdateStateOf(from.handle, state);
}

Bytes CharActionAttack(const AttackBlow& blow)
{
    sGU_CHAR_ACTION_ATTACK p;
    p.hSubject = blow.attacker;
    p.hTarget = blow.target;
    p.dwSyncEventId = blow.syncId;
    // The result sits above bit 0, which stays clear, so the blow is not marked as chained. A
    // result of 3 is sent as 6; only values up to 127 fit.
    p.byAttackFlags = static_cast<std::uint8_t>(blow.result << 1);
    p.dwDamage = blow.damage;
    p.byAttackSequence = blow.sequence;
    p.byBlocking = blow.guardKind;
    return Wire(p);
}

Bytes CharSkillRes(std::uint16_t result)
{
    sGU_CHAR_SKILL_RES p;
    p.wResultCode = result;
    return Wire(p);
}

// The action is reported as successful in every case; a refusal is sent with CharSkillRes instead.
Bytes CharActionSkill(std::uint32_t caster, std::uint32_t skill, const std::vector<SkillHit>& hits)
{
    sGU_CHAR_ACTION_SKILL p;
    p.hSubject = caster;
    p.wResultCode = kVyrResultOk;
    p.tblidxSkill = skill;
    p.byRpBonusType = 255; // none
    // The first hit doubles as the appointed target, so the order of `hits` matters. Without hits
    // the target is 0xFFFFFFFF.
    p.hAppointedTarget = hits.empty() ? 0xFFFFFFFF : hits[0].target;
    for (const SkillHit& hit : hits) {
        // The target, the first effect's kind and value, no guard.
        SSkillResultRecord result;
        result.hTarget = hit.target;
        // Only the first effect is filled; the others keep the record's defaults.
        result.effect[0].eResultType = hit.kind;
        result.effect[0].fResultValue = hit.value;
        result.byBlockedAction = 255;
        const Bytes bytes = RecordBytes(result);
        WireSkillResult record;
        // The packet's list holds raw byte blocks, so the typed record is serialized and copied
        // into one. The block must be at least as large as the record, as the copy has no bound of
        // its own.
        std::copy(bytes.begin(), bytes.end(), record.bytes.begin());
        p.aSkillResult.Add(record);
    }
    return Wire(p);
}

Bytes CharSkillTargetListReq(std::uint8_t value)
{
    sGU_SKILL_TARGET_LIST_REQ p;
    p.byValue = value;
    return Wire(p);
}

Bytes BuffRegistered(std::uint32_t handle, std::uint8_t index, std::uint32_t source, std::uint8_t kind,
                     std::uint32_t keepMs, std::uint32_t remainMs)
{
    sGU_BUFF_REGISTERED p;
    p.hHandle = handle;
    p.byBuffIndex = index;
    p.tblidxSource = source;
    p.bySourceType = kind;
    // Both times are sent as given. A buff already partly run has a smaller remaining time, such
    // as 10000 and 4000, but nothing enforces that.
    p.dwKeepTime = keepMs;
    p.dwRemainTime = remainMs;
    return Wire(p);
}

// The LP is not limited to the maximum; the caller keeps the two consistent.
Bytes CharUpdateLp(std::uint32_t handle, std::uint32_t syncId, std::uint32_t lp, std::uint32_t maxLp)
{
    sGU_UPDATE_CHAR_LP p;
    p.hSubject = handle;
    p.dwSyncId = syncId;
    p.dwCurLP = lp;
    p.dwMaxLP = maxLp;
    return Wire(p);
}

Bytes CharDialog(std::uint32_t handle, const std::u16string& text)
{
    sGU_CHAR_DIALOG p;
    p.hSubject = handle;
    p.byDialogType = 0;
    p.textTblidx = 0xFFFFFFFF; // the text below, no table row
    p.byValue = 0;
    // The text is added as UTF-16 units, so a character outside the basic plane takes two of them.
    // No terminator is added here.
    for (char16_t unit : text)
        p.awchDialog.Add(unit);
    return Wire(p);
}

// The gain is not computed from its parts: to show 100 made of a base of 80 and a bonus of 20, the
// caller passes all three numbers.
Bytes CharUpdateExp(std::uint32_t handle, std::uint32_t exp, std::uint32_t gain, std::uint32_t base,
                    std::uint32_t bonus)
{
    sGU_UPDATE_CHAR_EXP p;
    p.hSubject = handle;
    p.dwCurExp = exp;
    p.dwIncreasedExp = gain;
    p.dwAcquisitionExp = base;
    p.dwBonusExp = bonus;
    return Wire(p);
}

// The levels are not compared, so an unchanged or lower level is sent just the same.
Bytes CharUpdateLevel(std::uint32_t handle, std::uint8_t before, std::uint8_t after, std::uint32_t maxExp)
{
    sGU_UPDATE_CHAR_LEVEL p;
    p.hSubject = handle;
    p.byPrevLevel = before;
    p.byCurLevel = after;
    p.dwMaxExpInThisLevel = maxExp;
    return Wire(p);
}

Bytes AvatarWorldZoneInfo(bool night)
{
    sGU_AVATAR_ZONE_INFO p;
    p.byNightEffect = night ? 1 : 0;
    return Wire(p.Body());
}

// Start and end are sent even when the season is off.
Bytes ZRXSchedule(bool season, std::int64_t start, std::int64_t end)
{
    sGU_WISHGEM_SCHEDULE_INFO p;
    p.bySeason = season ? 1 : 0;
    p.tmStart = start;
    p.tmEnd = end;
    return Wire(p.Body());
}

// Carries the same permission that AvatarCharInfo puts into the profile, here as a message of its
// own.
Bytes ChangeClassAuthorityChangedNfy(bool allowed)
{
    sGU_CHANGE_CLASS_AUTHORITY_CHANGED_NFY p;
    p.bCanChangeClass = allowed ? 1 : 0;
    return Wire(p);
}

} // namespace vyr::netpeer
