// Written by tools/includes/generate.py from VyrClient/Lib/QelSimulation/core/QelSLEventList.h:
// edit the list and run it again.
// The Battle messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
// Ties each event object to the type of its payload at compile time. The primary template has no
// body, so asking for the payload of an event without a specialization stops the build. The key is
// a reference to the event object itself, not its id value, so every event has its own entry. The
// payload structs are forward-declared first; then each event gets an extern declaration and a
// specialization whose `type` is its struct, or void. The extern has to come before the
// specialization, which names the object.
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

// Forward declarations are enough, since an alias may name an incomplete type, and they spare
// users of this header the payload definitions. Code that fills a payload, reads its fields or
// takes its size needs the full definition, for most of these from QelSLBattleEventDef.h.
struct SQelEventActionMapItemUse;
struct SQelEventActionMapQZBUse;
struct SQelEventActionMapSocialUse;
struct SQelEventAfterEffectRemainTimeNfy;
struct SQelEventBattleDungeonLimitTime;
struct SQelEventBattleDungeonStateUpdate;
struct SQelEventBind;
struct SQelEventBusMove;
struct SQelEventCameraObserver;
struct SQelEventDynamicObjectUpdateState;
struct SQelEventHelpHint;
struct SQelEventMobDie;
struct SQelEventPartyCreate;
struct SQelEventPartyLeaderChange;
struct SQelEventPartyMemberAdd;
struct SQelEventPartyMemberDel;
struct SQelEventPartyMemberLocation;
struct SQelEventPartySelectState;
struct SQelEventPartySelectStateInit;
struct SQelEventPartyUpdate;
struct SQelEventPartyUpdateValue;
struct SQelEventQuestMark;
struct SQelEventSobAdjustMovePosition;
struct SQelEventSobAirAccel;
struct SQelEventSobAirJump;
struct SQelEventSobAttack;
struct SQelEventSobAttackMode;
struct SQelEventSobAttacked;
struct SQelEventSobBattleNotification;
struct SQelEventSobDash;
struct SQelEventSobDirectionFloat;
struct SQelEventSobFainting;
struct SQelEventSobFightingMode;
struct SQelEventSobFollowMove;
struct SQelEventSobGuardCrush;
struct SQelEventSobHit;
struct SQelEventSobInfoUpdate;
struct SQelEventSobJump;
struct SQelEventSobJumpDirection;
struct SQelEventSobJumpEnd;
struct SQelEventSobMove;
struct SQelEventSobMovePatternSync;
struct SQelEventSobMoveStop;
struct SQelEventSobOnBus;
struct SQelEventSobSecondDestMove;
struct SQelEventSobServerUpdateAspect;
struct SQelEventSobServerUpdateCondition;
struct SQelEventSobServerUpdateState;
struct SQelEventSobSit;
struct SQelEventSobSpecialAttack;
struct SQelEventSobSplineMove;
struct SQelEventSobStanding;
struct SQelEventSobStateTransition;
struct SQelEventSobVehicleEngine;
struct SQelEventSobVehicleStart;
struct SQelEventSobVehicleStunt;
struct SQelEventTObjectUpdateState;
struct SQelEventTSColTriggerObject;
struct SQelEventTitleEffect;

// The extern only declares the event; the program needs exactly one definition of it in a source
// file. The payload is 20 bytes: four 4-byte fields, then the slot byte at offset 16 and three
// bytes of padding.
extern RWS::CEventId g_EventActionMapQZBUse;
// The qualified name allows the specialization at global scope, which encloses RWS. It has to be
// visible before the first code that uses this event's payload type.
template <>
struct RWS::SPayloadOf<g_EventActionMapQZBUse> {
    using type = SQelEventActionMapQZBUse;
};
// The cast time is one byte of whole seconds, so 1.5 seconds cannot be carried and 255 is the
// most. It sits at offset 18, and one byte of padding brings the payload to its asserted 20.
extern RWS::CEventId g_EventActionMapItemUse;
template <>
struct RWS::SPayloadOf<g_EventActionMapItemUse> {
    using type = SQelEventActionMapItemUse;
};
extern RWS::CEventId g_EventActionMapSocialUse;
template <>
struct RWS::SPayloadOf<g_EventActionMapSocialUse> {
    using type = SQelEventActionMapSocialUse;
};
// A void `type` says that the event names no payload struct. Generic code has to branch on it,
// with std::is_void for instance, before it forms a reference or an object of the type, because
// neither exists for void.
extern RWS::CEventId g_EventActionMapPrivateShopOpen;
template <>
struct RWS::SPayloadOf<g_EventActionMapPrivateShopOpen> {
    using type = void;
};
// The asserted 64 bytes hold only with 8-byte pointers: the node count is at offset 52, the path
// pointer is aligned to 56 and ends at 64. The struct holds just the pointer to the path nodes, so
// a handler reads no more than byPathNodeNum of them and copies those it keeps.
extern RWS::CEventId g_EventSobMove;
template <>
struct RWS::SPayloadOf<g_EventSobMove> {
    using type = SQelEventSobMove;
};
// The form flag at offset 4 is followed by three bytes of padding; the three positions then start
// at 8, 20 and 32 and the time stamp at 44, which gives the asserted 48.
extern RWS::CEventId g_EventSobSecondDestMove;
template <>
struct RWS::SPayloadOf<g_EventSobSecondDestMove> {
    using type = SQelEventSobSecondDestMove;
};
// The spline's name travels as a bare pointer, so its text must stay alive for as long as a
// handler reads it.
extern RWS::CEventId g_EventSobSplineMove;
template <>
struct RWS::SPayloadOf<g_EventSobSplineMove> {
    using type = SQelEventSobSplineMove;
};
extern RWS::CEventId g_EventSobDash;
template <>
struct RWS::SPayloadOf<g_EventSobDash> {
    using type = SQelEventSobDash;
};
// Has the same layout as the payload of g_EventSobStanding, a serial, a place and a direction, but
// a type of its own, so the two cannot be swapped by mistake where the type is checked.
extern RWS::CEventId g_EventSobMoveStop;
template <>
struct RWS::SPayloadOf<g_EventSobMoveStop> {
    using type = SQelEventSobMoveStop;
};
extern RWS::CEventId g_EventSobDirectionFloat;
template <>
struct RWS::SPayloadOf<g_EventSobDirectionFloat> {
    using type = SQelEventSobDirectionFloat;
};
// Two single bytes each cost four here: the form flag at offset 8 and the reason at 28 are padded
// up to the next 4-byte field, for 36 bytes in all.
extern RWS::CEventId g_EventSobFollowMove;
template <>
struct RWS::SPayloadOf<g_EventSobFollowMove> {
    using type = SQelEventSobFollowMove;
};
extern RWS::CEventId g_EventSobStanding;
template <>
struct RWS::SPayloadOf<g_EventSobStanding> {
    using type = SQelEventSobStanding;
};
extern RWS::CEventId g_EventSobFightingMode;
template <>
struct RWS::SPayloadOf<g_EventSobFightingMode> {
    using type = SQelEventSobFightingMode;
};
// The serials run attacker, sync, defender. All three are plain 32-bit numbers, so a wrong order
// in a brace initializer still compiles.
extern RWS::CEventId g_EventSobAttack;
template <>
struct RWS::SPayloadOf<g_EventSobAttack> {
    using type = SQelEventSobAttack;
};
// The two type bytes share one word, at offsets 12 and 13; the source's table id follows at 16,
// the result at 20 and the damage at 24, for 28 bytes.
extern RWS::CEventId g_EventSobSpecialAttack;
template <>
struct RWS::SPayloadOf<g_EventSobSpecialAttack> {
    using type = SQelEventSobSpecialAttack;
};
extern RWS::CEventId g_EventSobBattleNotification;
template <>
struct RWS::SPayloadOf<g_EventSobBattleNotification> {
    using type = SQelEventSobBattleNotification;
};
// The defender comes first here and in the payload of g_EventSobHit, the reverse of
// g_EventSobAttack, where the attacker leads.
extern RWS::CEventId g_EventSobAttacked;
template <>
struct RWS::SPayloadOf<g_EventSobAttacked> {
    using type = SQelEventSobAttacked;
};
// The hit record is held by value, so a copy of the payload carries its own SHitStuff.
extern RWS::CEventId g_EventSobHit;
template <>
struct RWS::SPayloadOf<g_EventSobHit> {
    using type = SQelEventSobHit;
};
extern RWS::CEventId g_EventSobAttackMode;
template <>
struct RWS::SPayloadOf<g_EventSobAttackMode> {
    using type = SQelEventSobAttackMode;
};
// Carries two directions, the facing one at offset 8 and the jump's at 20. The payload of
// g_EventSobJumpDirection has only the jump's, right after the serial, and adds a time stamp.
extern RWS::CEventId g_EventSobJump;
template <>
struct RWS::SPayloadOf<g_EventSobJump> {
    using type = SQelEventSobJump;
};
extern RWS::CEventId g_EventSobJumpDirection;
template <>
struct RWS::SPayloadOf<g_EventSobJumpDirection> {
    using type = SQelEventSobJumpDirection;
};
extern RWS::CEventId g_EventSobJumpEnd;
template <>
struct RWS::SPayloadOf<g_EventSobJumpEnd> {
    using type = SQelEventSobJumpEnd;
};
extern RWS::CEventId g_EventSobSit;
template <>
struct RWS::SPayloadOf<g_EventSobSit> {
    using type = SQelEventSobSit;
};
extern RWS::CEventId g_EventSobItemAdd;
template <>
struct RWS::SPayloadOf<g_EventSobItemAdd> {
    using type = void;
};
// The state byte comes first here and no serial is given; in the payload of
// g_EventPartySelectState the serial leads and the state follows.
extern RWS::CEventId g_EventPartySelectStateInit;
template <>
struct RWS::SPayloadOf<g_EventPartySelectStateInit> {
    using type = SQelEventPartySelectStateInit;
};
extern RWS::CEventId g_EventPartySelectState;
template <>
struct RWS::SPayloadOf<g_EventPartySelectState> {
    using type = SQelEventPartySelectState;
};
// The three values are an array at offset 4, after the state byte and its padding, so valid
// indexes are 0 to 2.
extern RWS::CEventId g_EventBattleDungeonStateUpdate;
template <>
struct RWS::SPayloadOf<g_EventBattleDungeonStateUpdate> {
    using type = SQelEventBattleDungeonStateUpdate;
};
extern RWS::CEventId g_EventBattleDungeonStageClear;
template <>
struct RWS::SPayloadOf<g_EventBattleDungeonStageClear> {
    using type = void;
};
extern RWS::CEventId g_EventBattleDungeonLimitTime;
template <>
struct RWS::SPayloadOf<g_EventBattleDungeonLimitTime> {
    using type = SQelEventBattleDungeonLimitTime;
};
extern RWS::CEventId g_EventBattleDungeonFail;
template <>
struct RWS::SPayloadOf<g_EventBattleDungeonFail> {
    using type = void;
};
extern RWS::CEventId g_EventBattleDungeonRewardFinish;
template <>
struct RWS::SPayloadOf<g_EventBattleDungeonRewardFinish> {
    using type = void;
};
extern RWS::CEventId g_EventSobStateTransition;
template <>
struct RWS::SPayloadOf<g_EventSobStateTransition> {
    using type = SQelEventSobStateTransition;
};
// Points to the state record and does not hold it. Copying the payload copies the pointer alone,
// so a handler that needs the state later has to copy the record itself.
extern RWS::CEventId g_EventSobServerUpdateState;
template <>
struct RWS::SPayloadOf<g_EventSobServerUpdateState> {
    using type = SQelEventSobServerUpdateState;
};
// The condition is 64 bits wide. Put into a 32-bit variable it would lose bits 32 to 63, so a
// condition at bit 40 would look unset.
extern RWS::CEventId g_EventSobServerUpdateCondition;
template <>
struct RWS::SPayloadOf<g_EventSobServerUpdateCondition> {
    using type = SQelEventSobServerUpdateCondition;
};
// Unlike the full state, the aspect is held by value and stays valid in a copy of the payload.
extern RWS::CEventId g_EventSobServerUpdateAspect;
template <>
struct RWS::SPayloadOf<g_EventSobServerUpdateAspect> {
    using type = SQelEventSobServerUpdateAspect;
};
extern RWS::CEventId g_EventSobFainting;
template <>
struct RWS::SPayloadOf<g_EventSobFainting> {
    using type = SQelEventSobFainting;
};
extern RWS::CEventId g_EventSobInfoUpdate;
template <>
struct RWS::SPayloadOf<g_EventSobInfoUpdate> {
    using type = SQelEventSobInfoUpdate;
};
// A handler tests the serial for 0xFFFFFFFF before it looks a member up, since that value means
// the whole party and names no one.
extern RWS::CEventId g_EventPartyUpdate;
template <>
struct RWS::SPayloadOf<g_EventPartyUpdate> {
    using type = SQelEventPartyUpdate;
};
// A handler that shows the name after the delivery has to copy the text, not the pointer.
extern RWS::CEventId g_EventPartyCreate;
template <>
struct RWS::SPayloadOf<g_EventPartyCreate> {
    using type = SQelEventPartyCreate;
};
extern RWS::CEventId g_EventPartyLeave;
template <>
struct RWS::SPayloadOf<g_EventPartyLeave> {
    using type = void;
};
// LP is a signed 32-bit value but EP only 16 bits, so 65535 is the highest EP it can carry; 65536
// would arrive as 0. The world's table id comes before the world id.
extern RWS::CEventId g_EventPartyMemberAdd;
template <>
struct RWS::SPayloadOf<g_EventPartyMemberAdd> {
    using type = SQelEventPartyMemberAdd;
};
extern RWS::CEventId g_EventPartyMemberDel;
template <>
struct RWS::SPayloadOf<g_EventPartyMemberDel> {
    using type = SQelEventPartyMemberDel;
};
extern RWS::CEventId g_EventPartyLeaderChange;
template <>
struct RWS::SPayloadOf<g_EventPartyLeaderChange> {
    using type = SQelEventPartyLeaderChange;
};
extern RWS::CEventId g_EventPartyUpdateValue;
template <>
struct RWS::SPayloadOf<g_EventPartyUpdateValue> {
    using type = SQelEventPartyUpdateValue;
};
// The world id comes before the table id, the opposite of g_EventPartyMemberAdd. Both are 32-bit,
// so a field list copied from one to the other compiles with the two swapped.
extern RWS::CEventId g_EventPartyMemberLocation;
template <>
struct RWS::SPayloadOf<g_EventPartyMemberLocation> {
    using type = SQelEventPartyMemberLocation;
};
// One 32-bit word, so at most 32 hints; a value of 5 has bits 0 and 2 set and marks two hints as
// shown.
extern RWS::CEventId g_EventHelpHint;
template <>
struct RWS::SPayloadOf<g_EventHelpHint> {
    using type = SQelEventHelpHint;
};
extern RWS::CEventId g_EventBind;
template <>
struct RWS::SPayloadOf<g_EventBind> {
    using type = SQelEventBind;
};
extern RWS::CEventId g_EventBindNotify;
template <>
struct RWS::SPayloadOf<g_EventBindNotify> {
    using type = void;
};
extern RWS::CEventId g_EventTSColTriggerObject;
template <>
struct RWS::SPayloadOf<g_EventTSColTriggerObject> {
    using type = SQelEventTSColTriggerObject;
};
extern RWS::CEventId g_EventTSBindStone;
template <>
struct RWS::SPayloadOf<g_EventTSBindStone> {
    using type = void;
};
extern RWS::CEventId g_EventTSItemUpgrade;
template <>
struct RWS::SPayloadOf<g_EventTSItemUpgrade> {
    using type = void;
};
extern RWS::CEventId g_EventTSTeleport;
template <>
struct RWS::SPayloadOf<g_EventTSTeleport> {
    using type = void;
};
extern RWS::CEventId g_EventTSSlotMachine;
template <>
struct RWS::SPayloadOf<g_EventTSSlotMachine> {
    using type = void;
};
extern RWS::CEventId g_EventTSQuiboMix;
template <>
struct RWS::SPayloadOf<g_EventTSQuiboMix> {
    using type = void;
};
extern RWS::CEventId g_EventTSPrivateShop;
template <>
struct RWS::SPayloadOf<g_EventTSPrivateShop> {
    using type = void;
};
extern RWS::CEventId g_EventTSFreeBattle;
template <>
struct RWS::SPayloadOf<g_EventTSFreeBattle> {
    using type = void;
};
extern RWS::CEventId g_EventTSItemIdentity;
template <>
struct RWS::SPayloadOf<g_EventTSItemIdentity> {
    using type = void;
};
extern RWS::CEventId g_EventTSUseMail;
template <>
struct RWS::SPayloadOf<g_EventTSUseMail> {
    using type = void;
};
extern RWS::CEventId g_EventTSParty;
template <>
struct RWS::SPayloadOf<g_EventTSParty> {
    using type = void;
};
extern RWS::CEventId g_EventQuestDirectForward;
template <>
struct RWS::SPayloadOf<g_EventQuestDirectForward> {
    using type = void;
};
extern RWS::CEventId g_EventQuestDirectEcho;
template <>
struct RWS::SPayloadOf<g_EventQuestDirectEcho> {
    using type = void;
};
// Types 1 to 4 set a mark; 0, 5 or anything higher takes it away. The mark's data is an untyped
// pointer, so the sender and the handler have to agree on what it points to.
extern RWS::CEventId g_EventQuestMark;
template <>
struct RWS::SPayloadOf<g_EventQuestMark> {
    using type = SQelEventQuestMark;
};
extern RWS::CEventId g_EventTObjectUpdateState;
template <>
struct RWS::SPayloadOf<g_EventTObjectUpdateState> {
    using type = SQelEventTObjectUpdateState;
};
extern RWS::CEventId g_EventAfterEffectRemainTimeNfy;
template <>
struct RWS::SPayloadOf<g_EventAfterEffectRemainTimeNfy> {
    using type = SQelEventAfterEffectRemainTimeNfy;
};
// The on or off flag stands between the two serials, the rider's before it and the bus's after it.
extern RWS::CEventId g_EventSobOnBus;
template <>
struct RWS::SPayloadOf<g_EventSobOnBus> {
    using type = SQelEventSobOnBus;
};
extern RWS::CEventId g_EventSobVehicleStart;
template <>
struct RWS::SPayloadOf<g_EventSobVehicleStart> {
    using type = SQelEventSobVehicleStart;
};
// The message type decides how to read the payload: with 2 fuel was put in and the value concerns
// the fuel item. Types 3 and 4 are not among the listed ones.
extern RWS::CEventId g_EventSobVehicleEngine;
template <>
struct RWS::SPayloadOf<g_EventSobVehicleEngine> {
    using type = SQelEventSobVehicleEngine;
};
extern RWS::CEventId g_EventSobVehicleStunt;
template <>
struct RWS::SPayloadOf<g_EventSobVehicleStunt> {
    using type = SQelEventSobVehicleStunt;
};
// The position and direction may be read only with kind 0; kinds 1 and 2 leave both pointers null,
// so the kind has to be tested first. Kind 2 concerns every bus and not the one in the serial.
extern RWS::CEventId g_EventBusMove;
template <>
struct RWS::SPayloadOf<g_EventBusMove> {
    using type = SQelEventBusMove;
};
// The type is tested before the index: 0 picks a fixed viewpoint by that index, 1 the script's
// camera.
extern RWS::CEventId g_EventCameraObserver;
template <>
struct RWS::SPayloadOf<g_EventCameraObserver> {
    using type = SQelEventCameraObserver;
};
extern RWS::CEventId g_EventActionFuncBasicAttack;
template <>
struct RWS::SPayloadOf<g_EventActionFuncBasicAttack> {
    using type = void;
};
extern RWS::CEventId g_EventActionFuncAssist;
template <>
struct RWS::SPayloadOf<g_EventActionFuncAssist> {
    using type = void;
};
extern RWS::CEventId g_EventActionFuncGetItem;
template <>
struct RWS::SPayloadOf<g_EventActionFuncGetItem> {
    using type = void;
};
extern RWS::CEventId g_EventActionFuncSitAndStand;
template <>
struct RWS::SPayloadOf<g_EventActionFuncSitAndStand> {
    using type = void;
};
extern RWS::CEventId g_EventESCinNarrationMode;
template <>
struct RWS::SPayloadOf<g_EventESCinNarrationMode> {
    using type = void;
};
// The struct's name does not follow the event's here, so look the payload up in this table and do
// not derive it from the event name. Both text pointers are null when the effect goes, so bCreate
// is checked before they are read.
extern RWS::CEventId g_EventSobEventTitleEffect;
template <>
struct RWS::SPayloadOf<g_EventSobEventTitleEffect> {
    using type = SQelEventTitleEffect;
};
extern RWS::CEventId g_EventSobGuardCrush;
template <>
struct RWS::SPayloadOf<g_EventSobGuardCrush> {
    using type = SQelEventSobGuardCrush;
};
extern RWS::CEventId g_EventSobMovePatternSync;
template <>
struct RWS::SPayloadOf<g_EventSobMovePatternSync> {
    using type = SQelEventSobMovePatternSync;
};
extern RWS::CEventId g_EventSobAirJump;
template <>
struct RWS::SPayloadOf<g_EventSobAirJump> {
    using type = SQelEventSobAirJump;
};
extern RWS::CEventId g_EventSobAirAccel;
template <>
struct RWS::SPayloadOf<g_EventSobAirAccel> {
    using type = SQelEventSobAirAccel;
};
extern RWS::CEventId g_EventDynamicObjectUpdateState;
template <>
struct RWS::SPayloadOf<g_EventDynamicObjectUpdateState> {
    using type = SQelEventDynamicObjectUpdateState;
};
// One serial is all it carries.
extern RWS::CEventId g_EventMobDie;
template <>
struct RWS::SPayloadOf<g_EventMobDie> {
    using type = SQelEventMobDie;
};
// From here to the end every event maps to void except g_EventSobAdjustMovePosition. To give one a
// payload, change the event list and run the generator; an edit made here is lost on its next run.
extern RWS::CEventId g_EventFormatSysStringMsg;
template <>
struct RWS::SPayloadOf<g_EventFormatSysStringMsg> {
    using type = void;
};
extern RWS::CEventId g_EventCameraDTClear;
template <>
struct RWS::SPayloadOf<g_EventCameraDTClear> {
    using type = void;
};
extern RWS::CEventId g_EventCameraDTSplineNode;
template <>
struct RWS::SPayloadOf<g_EventCameraDTSplineNode> {
    using type = void;
};
extern RWS::CEventId g_EventCameraKnockDownMatrix;
template <>
struct RWS::SPayloadOf<g_EventCameraKnockDownMatrix> {
    using type = void;
};
extern RWS::CEventId g_EventCameraFPS;
template <>
struct RWS::SPayloadOf<g_EventCameraFPS> {
    using type = void;
};
extern RWS::CEventId g_EventOskaruMarking;
template <>
struct RWS::SPayloadOf<g_EventOskaruMarking> {
    using type = void;
};
extern RWS::CEventId g_EventSobPetSkillInfo;
template <>
struct RWS::SPayloadOf<g_EventSobPetSkillInfo> {
    using type = void;
};
extern RWS::CEventId g_EventSobMoveSync;
template <>
struct RWS::SPayloadOf<g_EventSobMoveSync> {
    using type = void;
};
// Just the serial and the place, with neither direction nor time stamp, and a handler works out
// the correction from x and z.
extern RWS::CEventId g_EventSobAdjustMovePosition;
template <>
struct RWS::SPayloadOf<g_EventSobAdjustMovePosition> {
    using type = SQelEventSobAdjustMovePosition;
};
extern RWS::CEventId g_EventSobAdjustMove;
template <>
struct RWS::SPayloadOf<g_EventSobAdjustMove> {
    using type = void;
};
extern RWS::CEventId g_EventSobPushingNfy;
template <>
struct RWS::SPayloadOf<g_EventSobPushingNfy> {
    using type = void;
};
extern RWS::CEventId g_EventSobPetBeginAttack;
template <>
struct RWS::SPayloadOf<g_EventSobPetBeginAttack> {
    using type = void;
};
extern RWS::CEventId g_EventSobAttackFollow;
template <>
struct RWS::SPayloadOf<g_EventSobAttackFollow> {
    using type = void;
};
extern RWS::CEventId g_EventShowQuestPosMark;
template <>
struct RWS::SPayloadOf<g_EventShowQuestPosMark> {
    using type = void;
};
extern RWS::CEventId g_EventReloadTS;
template <>
struct RWS::SPayloadOf<g_EventReloadTS> {
    using type = void;
};
extern RWS::CEventId g_EventTSSearchQuest;
template <>
struct RWS::SPayloadOf<g_EventTSSearchQuest> {
    using type = void;
};
extern RWS::CEventId g_EventTSTolvar;
template <>
struct RWS::SPayloadOf<g_EventTSTolvar> {
    using type = void;
};
extern RWS::CEventId g_EventTSClickSideIcon;
template <>
struct RWS::SPayloadOf<g_EventTSClickSideIcon> {
    using type = void;
};
extern RWS::CEventId g_EventTSLevelCheck;
template <>
struct RWS::SPayloadOf<g_EventTSLevelCheck> {
    using type = void;
};
extern RWS::CEventId g_EventTSQuest;
template <>
struct RWS::SPayloadOf<g_EventTSQuest> {
    using type = void;
};
extern RWS::CEventId g_EventTSDialogOpen;
template <>
struct RWS::SPayloadOf<g_EventTSDialogOpen> {
    using type = void;
};
// The specializations of void events are still separate types, although their `type` is the same,
// so code that must tell such events apart goes by the event object and not by the payload type.
extern RWS::CEventId g_EventPortalInfoRes;
template <>
struct RWS::SPayloadOf<g_EventPortalInfoRes> {
    using type = void;
};
extern RWS::CEventId g_EventSobOnVehicle;
template <>
struct RWS::SPayloadOf<g_EventSobOnVehicle> {
    using type = void;
};
extern RWS::CEventId g_EventSobRideOnOffVehicle;
template <>
struct RWS::SPayloadOf<g_EventSobRideOnOffVehicle> {
    using type = void;
};
extern RWS::CEventId g_EventTLMinimap;
template <>
struct RWS::SPayloadOf<g_EventTLMinimap> {
    using type = void;
};
extern RWS::CEventId g_EventTolvarJoinInfoRes;
template <>
struct RWS::SPayloadOf<g_EventTolvarJoinInfoRes> {
    using type = void;
};
extern RWS::CEventId g_EventGameServerChangeIn;
template <>
struct RWS::SPayloadOf<g_EventGameServerChangeIn> {
    using type = void;
};
// An event can be specialized once only: a second entry for it, here or in another header seen by
// the same source file, is a redefinition and does not compile.
extern RWS::CEventId g_EventChangeNickName;
template <>
struct RWS::SPayloadOf<g_EventChangeNickName> {
    using type = void;
};
