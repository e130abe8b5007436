// What a simulation message asks of a character, written into its
// behaviour data just before the state that carries it out begins. Each
// takes the actor and the message's payload.
#pragma once
#include <cstdint>

class CQelFSMStateBase;
class CQelSobActor;
struct SQelEventInputChangeHeading;
struct SQelEventKeyboardMove;
struct SQelEventSobFollowMove;
struct SQelEventSobStanding;
struct SQelEventSobJump;
struct SQelEventSobMove;
struct SQelEventSobMoveStop;
struct SQelEventSobSecondDestMove;
struct SQelEventSobDash;
struct SQelEventTerrainClick;

void FSMEvent_CharActActionMapJump(CQelSobActor* actor, std::uint32_t moveFlags, const CQelFSMStateBase* state);
void FSMEvent_CharActTerrainClick(CQelSobActor* actor, const SQelEventTerrainClick* click);
void FSMEvent_CharActKeyboardMove(CQelSobActor* actor, const SQelEventKeyboardMove* move);
void FSMEvent_CharActKeyboardMoveStop(CQelSobActor* actor);
void FSMEvent_CharActInputChangeHeading(CQelSobActor* actor, const SQelEventInputChangeHeading* heading);
void FSMEvent_CharActSobMove(CQelSobActor* actor, const SQelEventSobMove* move);
void FSMEvent_CharActSobSecondDestMove(CQelSobActor* actor, const SQelEventSobSecondDestMove* move);
void FSMEvent_CharActSobDash(CQelSobActor* actor, const SQelEventSobDash* dash);
void FSMEvent_CharActSobFollowMove(CQelSobActor* actor, const SQelEventSobFollowMove* follow);
void FSMEvent_CharActSobMoveStop(CQelSobActor* actor, const SQelEventSobMoveStop* stop);
void FSMEvent_CharActStanding(CQelSobActor* actor, const SQelEventSobStanding* standing);
void FSMEvent_CharActJump(CQelSobActor* actor, const SQelEventSobJump* jump);
void FSMEvent_CharActSit(CQelSobActor* actor);
void FSMEvent_CharActFainting(CQelSobActor* actor);

// The jump key while a jump is under way and a key is pressed, and when the turning stops.
std::uint8_t JumpKeyMapping(std::uint8_t currentKey, std::uint8_t pressedKey);
std::uint8_t JumpKeyStopMapping(std::uint8_t key);
// Directions with a turn folded onto the four plain ones; others unchanged.
std::uint8_t FoldMoveDirection(std::uint8_t direction);
