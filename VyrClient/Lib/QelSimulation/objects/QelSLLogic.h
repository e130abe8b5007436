// The layer's rule functions: actor points and values, speeds and factors,
// state queries and the small utilities. They never throw and answer a
// fixed none value when an object or its attribute is missing. Declared
// here below every sub-folder that asks them; defined in rules/, above them all.
#pragma once
#include <string>
#include "engine/types/RwV3d.h"

#include <cstddef>
#include <cstdint>
#include <span>

class CQelSob;
class CQelSobActor;
class CQelPLEntity;
class CQelSobPlayer;
struct RwCamera;

// Points and values.
void Logic_SetLp(CQelSob* sob, unsigned int lp);
void Logic_SetLp(CQelSob* sob, unsigned int lp, unsigned int maxLp);
void Logic_SetLpPlusMinus(CQelSob* sob, int delta);
unsigned int Logic_GetLp(CQelSob* sob);
unsigned int Logic_GetMaxLp(CQelSob* sob);
void Logic_SetEp(CQelSob* sob, unsigned int ep, unsigned int maxEp);
unsigned int Logic_GetEp(CQelSob* sob);
unsigned int Logic_GetMaxEp(CQelSob* sob);
// AP held to its maximum; raises the set-AP message, not an update.
void Logic_SetAp(CQelSob* sob, int ap, int maxAp);
void Logic_SetLevel(CQelSob* sob, unsigned char level);
unsigned char Logic_GetLevel(CQelSob* sob);
unsigned int Logic_GetMaxRp(CQelSob* sob);
void Logic_SetRp(CQelSob* sob, unsigned int rp);
void Logic_SetRp(CQelSob* sob, unsigned int rp, unsigned int maxRp);
unsigned int Logic_GetRp(CQelSob* sob);
void Logic_SetRpStock(CQelSob* sob, unsigned int stock);
void Logic_SetRpStockMax(CQelSob* sob, unsigned int stock);
unsigned int Logic_GetRpStock(CQelSob* sob);
unsigned int Logic_GetMaxRpStock(CQelSob* sob);
void Logic_SetExp(CQelSob* sob, unsigned int exp);
unsigned int Logic_GetExp(CQelSob* sob);
void Logic_SetMaxExp(CQelSob* sob, unsigned int exp);
unsigned int Logic_GetMaxExp(CQelSob* sob);
unsigned char Logic_GetPlayerRace(CQelSob* sob);
unsigned char Logic_GetPlayerClass(CQelSob* sob);
void Logic_SetReputation(CQelSob* sob, unsigned int reputation);
unsigned int Logic_GetReputation(CQelSob* sob);
bool Logic_IsChild(CQelSobActor* actor);
const wchar_t* Logic_GetName(CQelSob* sob);
unsigned char Logic_ConverClasstoRace(unsigned char classId);
bool Logic_IsFirstClass(CQelSobPlayer* player);
// Colours the player's uniform item (or its interface character's) from
// palette entry `index`; false while its equipment loads, unless forced, and
// when the uniform item or its presentation is missing.
bool Logic_SetDogiItemColor(CQelSobPlayer* player, unsigned char index, bool fromUiCharacter, bool evenWhileLoading);
// The uniform palette index of the avatar or player with that serial: the
// overriding index unless it is 255, else the player's own; 255 otherwise.
unsigned char Logic_GetSobPlayerDogiColor(unsigned int handle);
// The head name of a character, trigger or dynamic object through its proxy:
// name, guild and title, coloured by party, free battle or monster level.
void Logic_SetHeadNameColor(CQelSob* sob);
// An NPC's nickname and its colour for its proxy; other objects are left alone.
void Logic_SetNickNameColor(CQelSob* sob);
void Logic_SetKolda(unsigned int money);
unsigned int Logic_GetKolda();
void Logic_SetQmxCash(unsigned int cash);
unsigned int Logic_GetQmxCash();
void Logic_SetSp(unsigned int sp);
unsigned int Logic_GetSp();
void Logic_SetTrevikPoint(unsigned int points);
unsigned int Logic_GetTrevikPoint();
void Logic_SetZinTor(unsigned int points);
unsigned int Logic_GetZinTor();

// Speeds and factors.
void Logic_SetSpeed(CQelSobActor* actor, float walk, float run);
float Logic_GetDefaultFrontWalkSpeed(CQelSobActor* actor);
float Logic_GetFrontWalkSpeed(CQelSobActor* actor);
float Logic_GetDefaultFrontRunSpeed(CQelSobActor* actor);
float Logic_GetFrontRunSpeed(CQelSobActor* actor);
// Where the camera's frame stands; (1, 1, 1) for a camera without one.
const RwV3d* Logic_GetCameraPos(const RwCamera* camera);

// What a height query found: whether the water surface was chosen, the
// height to stand at, the terrain's and the water's.
struct _SWorldHeightStuff {
    std::int32_t bWaterAttr = 0;
    float fFinialHeight = 0.0f;
    float fTerrainHeight = 0.0f;
    float fWaterHeight = 0.0f;
};
// Whether an actor that respects water swims at the position: the water is
// deeper there than its swimming depth (then it stands at water less depth).
bool Logic_IsSwimmingActor(CQelSobActor* actor, const RwV3d* position, _SWorldHeightStuff& out);
// The ground, or the water surface above it, under a point; false without ground there.
bool Logic_GetWorldHeight(const RwV3d* position, _SWorldHeightStuff& out, RwV3d* normal);
// The height the actor stands at: its own height while tossed, afloat at its swimming depth where it
// respects water deeper than that; the actor is lit by the world there. False without ground.
bool Logic_GetWorldHeight(CQelSobActor* actor, const RwV3d* position, _SWorldHeightStuff& out, RwV3d* normal);
// Water less the actor's swimming depth, or the terrain where the water lies below it.
float Logic_GetSwimmingHeight(CQelSobActor* actor, const RwV3d* position);
// Tints the actor by the world's light at the point, in shadow where the ground is shadowed.
void Logic_ProcWorldLight(CQelSobActor* actor, RwV3d position);
// Whether water that deep at the point makes the actor swim there.
bool Logic_IsSwimming(CQelSobActor* actor, const RwV3d* position, float terrainHeight, float waterHeight);
// Whether the actor may move from one point to the other: the world must be there, the world's play
// rules allow it and the ground is not closed (attribute bit 0x10).
bool Logic_IsMoveWorldArea(CQelSobActor* actor, RwV3d from, RwV3d to);
// The ground under a point and the heading tilted by the slope over `distance`
// ahead, its climb and descent held to the limits (degrees). A character
// samples from its head down; a vehicle takes the water surface where it is
// higher than the ground. Nothing is written for a null actor.
void Logic_GetWorldSlop(CQelSobActor* actor, const RwV3d& position, const RwV3d& direction, float distance,
                        RwV3d& outPosition, RwV3d& outDirection, float upLimit, float downLimit);
void Logic_GetWorldSlopForVehicle(CQelSobActor* vehicle, const RwV3d& position, const RwV3d& direction, float distance,
                                  RwV3d& outPosition, RwV3d& outDirection, float upLimit, float downLimit);
float Logic_GetDefaultBackSpeed(CQelSobActor* actor);
float Logic_GetBackSpeed(CQelSobActor* actor);
float Logic_GetFrontFlySpeed(CQelSobActor* actor);
float Logic_GetFlyDashSpeed(CQelSobActor* actor);
float Logic_GetFlyAccelSpeed(CQelSobActor* actor);
void Logic_SetAttackAnimSpeed(CQelSobActor* actor, float speed);
float Logic_GetAttackAnimSpeed(CQelSobActor* actor);
float Logic_GetRunAnimSpeed(CQelSobActor* actor);
struct sSKILL_TBLDAT;
struct sSYSTEM_EFFECT_TBLDAT;
// The skill animation percentage as a factor; the record does not change it.
float Logic_GetSkillAnimSpeed(CQelSobActor* actor, sSKILL_TBLDAT* skill);
bool Logic_IsGroundFlyActor(CQelSobActor* actor);
float Logic_GetGroundFlyHeight(CQelSobActor* actor);
bool Logic_IsActorWalkMove(CQelSobActor* actor, unsigned char moveType);
float Logic_GetCastingTimeFactor(CQelSobActor* actor);
float Logic_GetCoolingTimeFactor(CQelSobActor* actor);
float Logic_GetKeepingTimeFactor(CQelSobActor* actor);
float Logic_GetDOTValueFactor(CQelSobActor* actor);
float Logic_GetDOTTimeFactor(CQelSobActor* actor);
float Logic_GetRequiredEPFactor(CQelSobActor* actor);
float Logic_GetDashSpeed(CQelSobActor* actor);
float Logic_GetDashAnimSpeed(CQelSobActor* actor);
float Logic_GetMaxDashDistanceForward(CQelSobActor* actor);
float Logic_GetMaxDashDistanceBackLeftRight(CQelSobActor* actor);
float Logic_GetRadius(CQelSobActor* actor);
float Logic_GetAttackRange(CQelSobActor* attacker, unsigned int targetHandle);
// How near the avatar must come to talk to or use the object.
float Logic_GetCommunityRange(CQelSobActor* actor);
float Logic_GetSkillUseRange(const sSKILL_TBLDAT* skill);
// The avatar's own copy of the skill decides; 0 for other actors.
float Logic_GetSkillApplyRange(CQelSobActor* actor, unsigned int skillTableId);
float Logic_GetCurrentCastingTime(CQelSobActor* actor);
float Logic_GetMaxCastingTime(CQelSobActor* actor);
float Logic_GetRange(RwV3d& a, RwV3d& b);

// State queries.
unsigned char Logic_GetServerState(CQelSobActor* actor);
std::uint64_t Logic_IsCondition(CQelSobActor* actor, std::uint64_t mask);
bool Logic_IsVehicleDriver(CQelSobActor* actor);
// An NPC whose table record carries the bus function.
bool Logic_IsBus(CQelSobActor* actor);
bool Logic_IsTransformGreatVurevo(CQelSobActor* actor);
bool Logic_IsTransformSpinAttack(CQelSobActor* actor);
bool Logic_IsTransformRollingAttack(CQelSobActor* actor);
unsigned int Logic_GetActorStateId(CQelSobActor* actor);
unsigned int Logic_GetActorStateFlags(CQelSobActor* actor);
bool Logic_IsActorBattleMode(CQelSobActor* actor);
bool Logic_CanSkillUse(CQelSobActor* actor);
bool Logic_IsCoolTimeUpdate(CQelSobActor* actor);
bool Logic_CanTranslateIdleState(CQelSobActor* actor);
unsigned int Logic_GetActorTargetSerialId(CQelSobActor* actor);
bool Logic_IsDirectMode(CQelSobActor* actor);
bool Logic_IsClickDisable();
bool Logic_IsVURBoarding(CQelSobActor* actor);
bool Logic_IsAirMode(CQelSobActor* actor);
void Logic_SetAutoRun(int on);

// Skill records and their system effects.
sSKILL_TBLDAT* Logic_GetSkillDataFromTable(unsigned int skillId);
// The system effect record of an id, or null.
const sSYSTEM_EFFECT_TBLDAT* Logic_GetSystemEffectDataFromTable(unsigned int effectId);
bool Logic_IsSkillSystemEffectCode(unsigned int skillId, unsigned int code);
unsigned int Logic_IsTransformSkill(unsigned int skillId);
bool Logic_IsCastingTargetSkill(unsigned int skillId);
bool Logic_IsStrongCastSkill(unsigned int skillId);
bool Logic_IsSkillUseAfterAttack(unsigned int handle);
bool Logic_IsMasterSkill(unsigned int handle);
// The flash on a user starting a skill (of that skill object), 0.9 of its
// height up; the special one for the last skill of an upgrade chain.
CQelPLEntity* Logic_SkillUseVisualEffect(CQelSobActor* actor, unsigned int skill);
// The attack-selection mark on the object, shown by its proxy alone.
void Logic_VisualAttackSelect(unsigned int handle);
// For the avatar only: the skill in the slot visits (effect code 62).
bool Logic_IsNotFollowMoveSkill(CQelSobActor* actor, unsigned char slot);
void Logic_SetSkillExp(unsigned int slot, unsigned short exp);

void Logic_SetSkillReqFlag(int pending);
bool Logic_IsSkillReqFlag();
void Logic_UpdateSkillResTimeOut(float elapsed);

// Small rules.
bool Logic_IsDevUser();
bool Logic_IsUIDevInfoVisible();
unsigned long Logic_CalcLimitMemory(unsigned long bytes);
unsigned int Logic_GetLimitMemory();
// Bit n of the array: n may not exceed count, nor lie beyond the array.
void Logic_SetFlags(std::span<char> bytes, unsigned int n, unsigned int count);
void Logic_UnsetFlags(std::span<char> bytes, unsigned int n, unsigned int count);
bool Logic_IsExistFlag(std::span<const char> bytes, unsigned int n, unsigned int count);
bool Logic_IsUsableIndex(unsigned int index, unsigned int limit);
bool Logic_IsUsableIndex(unsigned int index, unsigned int limit, unsigned int excluded);
// A walk of `distance` in a random level direction, asked of the server and shown at once.
bool Logic_RandomMove(CQelSobActor* actor, float distance);
bool Logic_IsMovePatternApply(CQelSobActor* actor);
void Logic_GetMovePatternSync(unsigned int handle, unsigned char patternId);
void Logic_SetActorAnimation(unsigned int handle, unsigned int animationId, int loop);
bool Logic_IsCreateHitEffect();
enum EAttackType {
    ATTACK_TYPE_PHYSICAL = 0,
    ATTACK_TYPE_ENERGY = 1,
};
const char* Logic_GetVisualHitMark(CQelSobActor* target, EAttackType type, int critical, int power);
float Logic_GetQuestNpcDistanceFromAvatar(CQelSob* sob);

// Targets, enemies and reach.
// False for null or while conditions 0, 4, 5 or 18 hold.
bool Logic_CanAttacked(CQelSobActor* actor);
// False for null, while condition 6 holds or when the object refuses targeting.
bool Logic_CanTargetted(CQelSobActor* actor);
// Object flag bits 16 and 17: a talk partner, an operable trigger object.
bool Logic_IsCommunityActor(CQelSobActor* actor);
bool Logic_IsOperationTriggerActor(CQelSobActor* actor);
// False when either is null or `a` is a vehicle; else within `range`, or less than 1 beyond it.
bool Logic_CanActorCommunity(CQelSobActor* a, CQelSobActor* b, float range);
// The conversation the target offers begins: an NPC, a trigger or dynamic object,
// a private shop, or an item on the ground to pick up.
void Logic_BeginActorCommunity(CQelSobActor* avatar, CQelSobActor* target);
// The world's play rules say who is whose enemy; they answer here (false
// while no rule is linked).
using EnemyTargetRule = bool (*)(CQelSobActor* actor, unsigned int serial);
void Logic_LinkEnemyTargetRule(EnemyTargetRule rule);
bool Logic_IsEnemyTarget(CQelSobActor* actor, unsigned int serial);
// The play rules on using a skill on a target (true while none is linked),
// with the result code of a refusal.
using SkillUseRule = bool (*)(unsigned int target, unsigned int& resultCode);
void Logic_LinkSkillUseRule(SkillUseRule rule);
bool Logic_CanUseSkillInWorld(unsigned int target, unsigned int& resultCode);
// A running tutorial's say on the avatar's skills (true while none runs).
using TutorialAttackRule = bool (*)(unsigned int kind);
void Logic_LinkTutorialAttackRule(TutorialAttackRule rule);
bool Logic_CanAttackInTutorial();
// The handle belongs to a member of the avatar's party.
bool Logic_IsMyPartyMember(unsigned int handle);
// Both exist and lie within `range` of each other (3-D).
bool Logic_InFollowRange(CQelSobActor* a, CQelSobActor* b, float range);
bool Logic_InFollowRange(CQelSobActor* actor, const RwV3d& position, float range);
struct sNPC_TBLDAT;
// The table record of the NPC with that serial, or null.
sNPC_TBLDAT* Logic_GetNPCDataFromSob(unsigned int handle);
// An NPC that a wish-item set summons (some set's Djinn NPC); it plays no idle variations.
// An NPC that a wish set summons (a djinn of the wish-collectible table).
bool Logic_IsWishgemNPC(unsigned int npcTableId);
bool Logic_IsWishgemNPCActor(unsigned int handle);
// The wish collection's summoning ends when its creature leaves; the world's
// play concepts answer here (nothing while none is linked).
using WishSummonEndRule = void (*)();
void Logic_LinkWishSummonEndRule(WishSummonEndRule rule);
void Logic_EndWishSummon();
// Whether a world play concept is active; the world's play concepts answer here (false while none is linked).
using PlayConceptRule = bool (*)(unsigned int playConcept);
void Logic_LinkPlayConceptRule(PlayConceptRule rule);
bool Logic_IsActivePlayConcept(unsigned int playConcept);
// The trigger ids of an NPC (its record's index) and of a trigger object; 0xFFFFFFFF without one.
unsigned int Logic_GetNPCTriggerId(CQelSob* sob);
unsigned int Logic_GetTriggerObjectId(CQelSob* sob);
// NPCs and trigger objects take part in triggers.
bool Logic_IsTriggerActive(CQelSob* sob);
// The direction play a trigger object's record names; 0xFFFFFFFF without one.
unsigned int Logic_GetDirectIdTriggerActor(CQelSobActor* actor);
// Quests below 7000 are the normal ones.
bool Logic_IsNormalQuest(unsigned short questId);
// An NPC whose record offers the gamble.
bool Logic_IsGambleActor(CQelSobActor* actor);
struct sMERCHANT_TBLDAT;
sMERCHANT_TBLDAT* Logic_GetMerchantDataFromTable(unsigned int tblidx);
// The object's name is on the avatar's black list.
bool Logic_IsBlackList(unsigned int handle);
struct sQelDojoInfo;
// The avatar's record of the dojo a dojo NPC keeps; null without object, record or avatar.
sQelDojoInfo* Logic_GetDojoInfo(unsigned int npcHandle);
// A seal's owner as the avatar sees it.
enum eVYR_TEAM : int { VYR_TEAM_MY = 0, VYR_TEAM_ENEMY = 1, VYR_TEAM_NONE = 2 };
// The side of an object's scramble state type (1 or 2): the avatar's team or
// the other; no team for other types or without an avatar.
eVYR_TEAM Logic_GetScrambleTeam(unsigned char stateType);
// No other shop within 3 units and no NPC or trigger object within its size
// of the avatar; a refusal raises its message.
bool Logic_IsCanCreatePrivateShop();
struct sMOB_BRIEF;
struct sNPC_BRIEF;
struct sCHARSTATE;
// An NPC the client makes itself: its brief from the NPC table, a spawn state at a place.
void Logic_MakeMobBrief(sMOB_BRIEF* brief, unsigned int tableId);
void Logic_MakeMobSpawnState(sCHARSTATE* state, RwV3d position, RwV3d direction);
void Logic_MakeNPCBrief(sNPC_BRIEF* brief, unsigned int tableId);
void Logic_MakeNPCSpawnState(sCHARSTATE* state, RwV3d position, RwV3d direction);
// The client names NPC jobs from its language files; the simulation asks through this link (null without one).
using QelNPCJobNameFn = const wchar_t* (*)(unsigned char job);
void LinkCallback_GetNPCJobName(QelNPCJobNameFn callback);
const wchar_t* Logic_GetSLNPCJobName(unsigned char job);
// The avatar's serial; 0xFFFFFFFF without an avatar.
unsigned int Logic_GetAvatarHandle();
CQelSobActor* Logic_GetAvatarActor();
// The avatar's target changed its state: told when the handle is the target; always.
void Logic_AvatarTargetStateChange(unsigned int handle);
void Logic_AvatarStateChange();
// World geometry between the avatar's eyes and the object's middle (within 25).
bool Logic_isEnemyTargetOcclusion(unsigned int handle);
// Whether the actor may fight the handle: the avatar and its own pet as the
// world concept says, other pets never, every other actor always.
bool Logic_IsEnemyTargetFromActor(CQelSobActor* actor, unsigned int handle);
bool Logic_IsEnemyTagetFromPetActor(CQelSobActor* pet, unsigned int handle);
// One candidate of the automatic target.
struct STargetInfo {
    CQelSobActor* pActor;
    float fDistance;
};
bool TargetInfoSorter(const STargetInfo& a, const STargetInfo& b);
// The next monster the automatic target picks: nearest first within 35,
// seen by the camera and not hidden by the world, cycling on further calls.
CQelSobActor* Logic_GetAutoTarget(CQelSobActor* from);
// The first free party share slot; when all are taken, slots in turn.
int Logic_GetShareTargetBlankSlot();
void Logic_SetTargetMarkingID(unsigned int serial);
unsigned int Logic_GetTargetMarkingID();

// Items: permissions, classification, table data and small effects.
struct sITEM_TBLDAT;
struct sITEM_PROFILE;
class CQelSobItem;
class CQelSobItemAttr;
class CQelPLItem;
struct sEmblemFactor;
bool Logic_IsCanSellItem(sITEM_TBLDAT* record);
bool Logic_IsCanSellItem(CQelSobItemAttr* attr);
bool Logic_IsCanSellItem(sITEM_PROFILE* profile);
bool Logic_IsCanDiscardItem(sITEM_TBLDAT* record);
bool Logic_IsCanDiscardItem(CQelSobItemAttr* attr);
bool Logic_IsCanDiscardItem(sITEM_PROFILE* profile);
bool Logic_IsCanUserTradeItem(sITEM_TBLDAT* record);
bool Logic_IsCanUserTradeItem(CQelSobItemAttr* attr);
bool Logic_IsCanUserTradeItem(sITEM_PROFILE* profile);
bool Logic_IsCanUserAuctionItem(CQelSobItemAttr* attr);
bool Logic_IsCanSaveWarehouse(sITEM_TBLDAT* record);
bool Logic_IsCanSaveWarehouse(CQelSobItemAttr* attr);
bool Logic_IsCanSaveWarehouse(sITEM_PROFILE* profile);
bool Logic_IsCanSaveCommonWarehouse(sITEM_TBLDAT* record);
bool Logic_IsCanSaveCommonWarehouse(CQelSobItemAttr* attr);
bool Logic_IsCanSaveCommonWarehouse(sITEM_PROFILE* profile);
bool Logic_IsTimeLimitItem(sITEM_TBLDAT* record);
bool Logic_IsTimeLimitItem(CQelSobItemAttr* attr);
bool Logic_IsTimeLimitItem(sITEM_PROFILE* profile);
bool Logic_IsCostumeItem(sITEM_TBLDAT* record);
bool Logic_IsEquipedStaffWeapon(sITEM_TBLDAT* record);
bool Logic_IsMoveableSubWeapon(sITEM_TBLDAT* record);
bool Logic_IsMoveableSubWeapon(unsigned int tableId);
bool Logic_IsWeaponChangeSubWeapon(unsigned int tableId);
bool Logic_IsActiveNotAttachSubWeapon(unsigned int tableId);
sITEM_TBLDAT* Logic_GetItemDataFromTable(unsigned int tableId);
// Whether costume-hide flags hide a presentation item, by its slot type; false for no item.
bool Logic_IsHideCostumeItem(unsigned short hideFlags, CQelPLItem* item);
// The state of an avatar's or player's transform proxy; 0 otherwise.
int Logic_IsTransform(CQelSobActor* actor);
// The uniform (slot 12) item's palette index, from the world model or the preview's equipment; 255 without one.
unsigned char Logic_GetDogiItemColor(CQelSobPlayer* player, bool fromUiCharacter);
// The emblem factor of the actor's decoration; false when any part is missing.
bool Logic_GetEmblemFactor(sEmblemFactor* out, CQelSobActor* actor);
CQelSobItemAttr* Logic_GetItemSobAttrFromSobSerial(unsigned int handle);
sITEM_TBLDAT* Logic_GetItemDataFromSob(unsigned int handle);
sITEM_TBLDAT* Logic_GetEquipedWeaponItemTableData(CQelSob* sob);
unsigned int Logic_GetEquipedSubWeaponItemSerial(CQelSob* sob);
bool Logic_ExistGaugelEffect(int effectCode);
bool Logic_IsValidGaugelEquipped(bool always);
float Logic_GetItemSystemEffectValue(sITEM_TBLDAT* record, unsigned int effectCode);
// Whether the rider may use the item where it stands: only a vehicle item is
// refused, in a zone that forbids vehicles (or off any known zone).
bool Logic_CanRideOnVehicle(unsigned int riderHandle, CQelSobItem* item);
void Logic_SetItemStack(CQelSobItem* item, unsigned char count);
void Logic_PlayItemPutDownSound(sITEM_TBLDAT* record, unsigned char place);
// 90 in air mode, 52 with a staff, otherwise 2.
unsigned int Logic_GetIdleAnimationID(CQelSob* sob);

// Room in the avatar's bags and warehouse.
unsigned int Logic_GetCountEmptySlotofBag();
void Logic_GetFirstEmptySlot_of_Bag(unsigned int& bagPlace, unsigned int& bagHandle, unsigned int& slot);
void Logic_GetFirstEmptySlot_of_Warehouse(unsigned char& place, unsigned int& bagHandle, unsigned char& slot);
// The guild warehouse's first free slot, pages 0-2 and slots 0-31 in order; 255 and 255 when all are used.
void Logic_GetFirstEmptySlot_of_GuildWarehouse(unsigned char& page, unsigned char& slot);
bool Logic_FindWarehouseItem(unsigned int itemHandle, unsigned char& place, unsigned char& slot);

// Plays an interface sound by its path below the sound folder and answers its
// handle; nothing (the invalid handle) without a sound manager.
// A sound played once at full volume, heard from 10 to 50 units; the BGM
// type ranks music (1 a local theme).
unsigned int Logic_PlaySound(int channelGroup, const char* file, const RwV3d& at, int bgmType = 1, int loop = 0);
unsigned int Logic_PlayGUISound(const char* file);
// A sound of the world at `at` (the effect group, heard from 10 to 50 units).
unsigned int Logic_PlayEffectSound(const char* file, const RwV3d& at);
// The file of the last interface sound asked for (empty before any).
const std::string& Logic_GetLastGUISound();
// The avatar's name, empty without an avatar.
const wchar_t* Logic_GetAvatarName();
// The serial of the avatar's current target; the invalid serial without one or without an avatar.
unsigned int Logic_GetAvatarTargetHandle();
// The party's shared-target slot 0-4 that holds the handle; -1 when none or without an avatar.
int Logic_isPartyShareTarget(unsigned int handle);
// The avatar leads its party; its guild says it is the master.
bool Logic_I_am_PartyLeader();
bool Logic_I_am_GuildLeader();
// The handle in a shared-target slot; 0xFFFFFFFF when empty or without an avatar.
unsigned int Logic_GetShareTargetSerial(int slot);
// Makes the handle the avatar's target (0xFFFFFFFF releases it); mode 255
// leaves an unchanged target alone. False without an avatar.
bool Logic_SobTarget(unsigned int handle, unsigned char mode);
struct sWORLD_INFO;
// The active world's information from the avatar's world record; null without the simulation.
const sWORLD_INFO* Logic_GetActiveWorldInfo();
// The ground height under a point (searched 1000 down); false without a world or ground there.
bool Logic_GetWorldHeight(const RwV3d* pos, float& height, RwV3d* normal);
// Turns the actor on the ground plane to face the point; nothing when it stands on it.
void Logic_FaceTowards(CQelSob* actor, const RwV3d& point);
// The active world's table id; 0 without the simulation.
unsigned int Logic_GetActiveWorldTableId();
// The active world's rule type; 0xFF without the simulation.
unsigned char Logic_GetActiveWorldRuleType();
// The active world's id and the offset its trigger objects are numbered from; 0 without the simulation.
unsigned int Logic_GetActiveWorldId();
unsigned int Logic_GetCurrentWorldTriggerOffsetHandle();
// Flying is allowed in the active world.
bool Logic_GetActiveWorldAllowFlight();
// The folder name of the active world's table record; empty without one.
const char* Logic_GetActiveWorldName();
// Ends facing an NPC: the recorded facing target is forgotten.
// Applies the server's packed attribute block (`count` attributes in the
// `length` bytes of `data`) to the avatar, a player or a pet. A block that
// does not hold what it announces changes nothing.
void Logic_SetStatus(CQelSob* sob, unsigned char count, const unsigned char* data, std::size_t length);
// The avatar's choice of rage points opens: against a player, or at the sand bag.
void Logic_ShowQZBRPSelectGui(CQelSobActor* actor, unsigned int targetHandle);
void Logic_ShowSandBagRPSelectGUI(CQelSobActor* actor);
// The skill information line, for a text that says something.
void Logic_SkillInfoText(const wchar_t* text, unsigned int color, unsigned char kind);

// The guild's reach into the world's objects (the avatar's emblem and head name,
// the uniform colours of the avatar and the members in sight): gives the guild
// object its links; the avatar calls it when it makes its contents.
void QelGuild_LinkWorld();
