// What a simulation message asks of a character, written into its
// behaviour data just before the state that carries it out begins. Each
// takes the actor and the message's payload.
#pragma once
#include <cstdint>

class CQelFSMStateBase;
class CQelSobActor;
struct SQelEventInputChangeHeading;
struct SQelEventKeyboardMove;
struct SQelEventSobDirectionFloat;
struct SQelEventSobFollowMove;
struct SQelEventSobStanding;
struct SQelEventSobAttack;
struct SQelEventSobTargetSelect;
struct SQelEventSobAttackSelect;
struct SAttackStuff;
struct SHitStuff;
struct SAttackDamageStuff;
struct RwV3d;
struct SQelEventSobJump;
struct SQelEventSobMove;
struct SQelEventSobMoveStop;
struct SQelEventSobSecondDestMove;
struct SQelEventSobDash;
struct SQelEventTerrainClick;
struct SQelEventActionMapSkillUse;
struct SQelEventActionMapQZBUse;
struct sCHARSTATE;
struct SQelEventSobSkillCasting;
struct SQelEventSobSkillAction;

void FSMEvent_CharActActionMapJump(CQelSobActor* actor, std::uint32_t moveFlags, const CQelFSMStateBase* state);
void FSMEvent_CharActTerrainClick(CQelSobActor* actor, const SQelEventTerrainClick* click);
void FSMEvent_CharActKeyboardMove(CQelSobActor* actor, const SQelEventKeyboardMove* move);
void FSMEvent_CharActKeyboardMoveStop(CQelSobActor* actor);
// The server's hover direction of another's jump or fall: its direction key.
void FSMEvent_CharActSobDirectionFloat(CQelSobActor* actor, const SQelEventSobDirectionFloat* floating);
void FSMEvent_CharActInputChangeHeading(CQelSobActor* actor, const SQelEventInputChangeHeading* heading);
void FSMEvent_CharActSobMove(CQelSobActor* actor, const SQelEventSobMove* move);
void FSMEvent_CharActSobSecondDestMove(CQelSobActor* actor, const SQelEventSobSecondDestMove* move);
void FSMEvent_CharActSobDash(CQelSobActor* actor, const SQelEventSobDash* dash);
void FSMEvent_CharActSobFollowMove(CQelSobActor* actor, const SQelEventSobFollowMove* follow);
void FSMEvent_CharActSobFightingFollowMove(CQelSobActor* actor, const SQelEventSobFollowMove* follow);
void FSMEvent_CharActSobSkillFollowMove(CQelSobActor* actor, const SQelEventSobFollowMove* follow);
void FSMEvent_CharActActionMapSkillUse(CQelSobActor* actor, const SQelEventActionMapSkillUse* use);
void FSMEvent_CharActActionMapQZBUse(CQelSobActor* actor, const SQelEventActionMapQZBUse* use);
void FSMEvent_CharActQZBSkillAction(CQelSobActor* actor, const sCHARSTATE* state);
void FSMEvent_CharActSkillCasting(CQelSobActor* actor, const SQelEventSobSkillCasting* casting);
// The results beyond the attack data's 32 records are dropped.
void FSMEvent_CharActSkillAction(CQelSobActor* actor, const SQelEventSobSkillAction* action);
void FSMEvent_CharActSobMoveStop(CQelSobActor* actor, const SQelEventSobMoveStop* stop);
void FSMEvent_CharActStanding(CQelSobActor* actor, const SQelEventSobStanding* standing);
void FSMEvent_CharActJump(CQelSobActor* actor, const SQelEventSobJump* jump);
void FSMEvent_CharActSit(CQelSobActor* actor);
struct SQelEventSobDirectPlay;
struct SQelEventSobAnimPlay;
struct SQelEventSobPrivateShop;
struct SQelEventPrivateShopState;
struct SQelEventSobPushingNfy;
void FSMEvent_CharActDirectPlay(CQelSobActor* actor, const SQelEventSobDirectPlay* play);
void FSMEvent_CharActAnimPlay(CQelSobActor* actor, const SQelEventSobAnimPlay* play);
void FSMEvent_CharActPrivateShop(CQelSobActor* actor, const SQelEventSobPrivateShop* shop);
// A shop name's UTF-16 units (little-endian bytes) as a wide string of at most `room` - 1 characters:
// pairs joined, stopped at the first zero unit or at a broken pair.
void FSMEvent_ShopNameFromUnits(const std::uint8_t* bytes, std::size_t units, wchar_t* out, std::size_t room);
// The shop's state; with shop data also its name (UTF-16; a broken pair ends it) and flag.
void FSMEvent_CharActPrivateShopState(CQelSobActor* actor, const SQelEventPrivateShopState* state);
void FSMEvent_CharActFainting(CQelSobActor* actor);
void FSMEvent_CharActSobTargetSelect(CQelSobActor* actor, const SQelEventSobTargetSelect* select);
void FSMEvent_CharActSobAttackSelect(CQelSobActor* actor, const SQelEventSobAttackSelect* select);
// A server attack: the control target becomes the defender and attack record 0 holds the blow.
void FSMEvent_CharActAttack(CQelSobActor* actor, const SQelEventSobAttack* attack);

// A hit on the actor: its record kept, then what the player sees of it.
void FSMEvent_CharActHit(CQelSobActor* actor, const SHitStuff* hit);
// A blow known only by its result and damage (a push): its words and number.
void FSMEvent_CharActHit(CQelSobActor* actor, std::uint8_t result, std::uint16_t damage);
void FSMEvent_CharActSobPushing(CQelSobActor* actor, const SQelEventSobPushingNfy* pushing);
// The hit's effect on the actor, in front of it towards the camera.
void HitTargetEffectDirect(CQelSobActor* actor, const SHitStuff* hit);
// The hit's words, damage number and sound; the actor learns who hurt it last.
void HitResultDirect(CQelSobActor* actor, const SHitStuff* hit);
// A draining skill's hit sends the drained share back to the attacker as a projectile.
void HitStatusStealSkillDirect(CQelSobActor* actor, const SHitStuff* hit);

// One attack record from the server's outcome; a skill whose first effect
// heals shows as healing.
namespace qelfsmcharacteventproc_detail {
// The kind of the skill's first system effect, or -1 when either table lacks it.
int FirstEffectKind(std::uint32_t skillId);
} // namespace qelfsmcharacteventproc_detail

void FillAttackStuff(SAttackStuff& record, std::uint32_t attacker, std::uint32_t defender, std::uint8_t serverResult,
                     bool chained, std::uint8_t sequence, std::uint8_t guardKind, const SAttackDamageStuff& damage,
                     const RwV3d& pushDir, std::uint8_t attackKind, std::int32_t attackFlag, std::uint32_t skillId,
                     std::uint32_t extraValue, const RwV3d& finalLoc);

// The jump key while a jump is under way and a key is pressed, and when the turning stops.
std::uint8_t JumpKeyMapping(std::uint8_t currentKey, std::uint8_t pressedKey);
std::uint8_t JumpKeyStopMapping(std::uint8_t key);
// Directions with a turn folded onto the four plain ones; others unchanged.
std::uint8_t FoldMoveDirection(std::uint8_t direction);

struct SQelEventKeyboardDashMove;
struct SQelEventMouseDashMove;
struct SQelEventAirDashMove;
struct SQelEventAirAccelMove;
struct SQelEventSobAirJump;
struct SQelEventSobSerial;
// The avatar's dashes: by key along its facing over the dash reach, or towards the clicked point.
void FSMEvent_CharActKeyboardDashMove(CQelSobActor* actor, const SQelEventKeyboardDashMove* dash);
void FSMEvent_CharActMouseDashMove(CQelSobActor* actor, const SQelEventMouseDashMove* dash);
// In the air: each answers whether its key started the move.
bool FSMEvent_CharActAirDashMove(CQelSobActor* actor, const SQelEventAirDashMove* dash);
bool FSMEvent_CharActAirAccelMove(CQelSobActor* actor, const SQelEventAirAccelMove* accel);
void FSMEvent_CharActActionMapAirJump(CQelSobActor* actor, std::uint32_t moveFlags);
void FSMEvent_CharActAirJump(CQelSobActor* actor, const SQelEventSobAirJump* jump);
// A social action by its table id, from the action map or the server.
void FSMEvent_CharActActionMapSocialUse(CQelSobActor* actor, std::uint32_t socialTblidx);
void FSMEvent_CharActSocialAction(CQelSobActor* actor, std::uint32_t socialTblidx);
void FSMEvent_CharActActionMapAutoFollow(CQelSobActor* actor, const SQelEventSobSerial* follow);
struct SQelEventSobSplineMove;
// A server spline move: the spline's name (31 characters at most) and its two values.
void FSMEvent_CharActSobSplineMove(CQelSobActor* actor, const SQelEventSobSplineMove* spline);
struct SQelEventSobAirAccel;
struct SQelEventSobItemCasting;
// True when the acceleration changes the pace: from flying, or from an air dash into acceleration.
bool FSMEvent_CharActAirAccel(CQelSobActor* actor, const SQelEventSobAirAccel* accel);
void FSMEvent_CharActItemCasting(CQelSobActor* actor, const SQelEventSobItemCasting* casting);
